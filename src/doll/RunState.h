#pragma once
// What the doll keeps for the whole process (the current doll, the doll in progress's file state), back at their first-use values: a new run of the game in this process starts from them, as a
// new process would.

namespace doll {

void reset_run_state();

}  // namespace doll
