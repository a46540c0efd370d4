/*
 * Puts the three static selection tables back to their value-initialised state and the selected
 * category back to 1.
 */
#include "stations/RunState.h"

#include "stations/CutieControl.h"
#include "stations/LoadCharracter.h"
#include "stations/LoadMakeup.h"
#include "stations/SelectMenuScript.h"

namespace stations {

void reset_run_state() {
    LoadMakeup::NumarElemente = {};
    LoadCharracter::NumarElemente = {};
    CutieControl::NumarElemente = {};
    SelectMenuScript::CurrentMenu = 1;
}

}  // namespace stations
