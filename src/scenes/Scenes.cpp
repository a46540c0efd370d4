#include "scenes/Scenes.h"

#include "ads/RunState.h"
#include "album/RunState.h"
#include "doll/RunState.h"
#include "shared/SharedCounters.h"
#include "shell/RunState.h"
#include "stations/RunState.h"

namespace scenes {

std::vector<rt::SceneDef> build_list() {
    return {{"Cover", build_cover},     {"LS", build_level_select}, {"Makeup", build_face},
            {"Makeup2", build_makeup},  {"Dressup", build_dressup}, {"Cutie", build_box}};
}

rt::GameDef game() { return {build_list(), reset_run_state}; }

void reset_run_state() {
    shared::reset_run_state();
    doll::reset_run_state();
    stations::reset_run_state();
    album::reset_run_state();
    shell::reset_run_state();
    ads::reset_run_state();
}

}  // namespace scenes
