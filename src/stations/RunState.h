#pragma once
// What the stations keep for the whole process (their selection tables, the selected category), back at their first-use values: a new run of the game in this process starts from them, as a
// new process would.

namespace stations {

void reset_run_state();

}  // namespace stations
