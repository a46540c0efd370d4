/*
 * Clears what an earlier run left in these process-wide variables.
 */
#include "shared/SharedCounters.h"

namespace shared {

void reset_run_state() {
    ActiveAds = false;
    NrClickuri = INT32_MIN;
}

}  // namespace shared
