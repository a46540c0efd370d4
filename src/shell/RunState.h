#pragma once
// What the shell keeps for the whole process (volumes, the music, the scene's name, the box finished, the parent gate's wrong answers and wait), back at their first-use values: a new run of the game in this process starts from them, as a
// new process would.

namespace shell {

void reset_run_state();

}  // namespace shell
