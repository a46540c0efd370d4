/*
 * Empties LoadBox's album in memory and its position; the album file stays untouched.
 */
#include "album/RunState.h"

#include "album/LoadBox.h"

namespace album {

void reset_run_state() {
    LoadBox::S = {};
    LoadBox::NrCurent = 0;
}

}  // namespace album
