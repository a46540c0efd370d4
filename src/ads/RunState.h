#pragma once
// What the adverts and the age gate keep for the whole process (the switches, the verdict, the close slot), back at their first-use values: a new run of the game in this process starts from them, as a
// new process would.

namespace ads {

void reset_run_state();

}  // namespace ads
