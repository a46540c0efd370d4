#pragma once
// The switch and the counter that the shell and the adverts share, kept for the whole process. The
// shell's persistent manager names them (`GeneralManager::ActiveAds`, `GeneralManager::NrClickuri`);
// they live here, below both, so that the adverts read them without the shell.

#include <climits>
#include <cstdint>

namespace shared {

inline bool ActiveAds = false;               // adverts are allowed in this build; only ever turns true
inline std::int32_t NrClickuri = INT32_MIN;  // sounded presses since the last interstitial; far below zero
                                             // until the first transition of a run lifts it

// A new run in this process: both back at their first-use values.
void reset_run_state();

}  // namespace shared
