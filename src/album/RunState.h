#pragma once
// What the album keeps for the whole process (the album as the viewer read it, the doll it shows), back at their first-use values: a new run of the game in this process starts from them, as a
// new process would.

namespace album {

void reset_run_state();

}  // namespace album
