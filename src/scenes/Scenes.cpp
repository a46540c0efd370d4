/*
 * Pairs each scene's name with its builder and bundles that list, the new-run reset and the data
 * file entries into the game's definition.
 */
#include "scenes/Scenes.h"

#include "ads/RunState.h"
#include "album/RunState.h"
#include "doll/RunState.h"
#include "shared/DataFiles.h"
#include "shared/SceneNumbers.h"
#include "shared/SharedCounters.h"
#include "shell/RunState.h"
#include "stations/RunState.h"

namespace scenes {

std::vector<rt::SceneDef> build_list() {
    using namespace scene_list;
    // Sized up front so the scene constants serve as indexes; each must stay below kCount, and an
    // unassigned slot would keep a default SceneDef.
    std::vector<rt::SceneDef> list(kCount);
    list[kCover] = {std::string(name(kCover)), build_cover};
    list[kLevelSelect] = {std::string(name(kLevelSelect)), build_level_select};
    list[kFace] = {std::string(name(kFace)), build_face};
    list[kMakeup] = {std::string(name(kMakeup)), build_makeup};
    list[kDressup] = {std::string(name(kDressup)), build_dressup};
    list[kBox] = {std::string(name(kBox)), build_box};
    return list;
}

rt::GameDef game() { return {build_list(), reset_run_state, {data_file::kAll.begin(), data_file::kAll.end()}}; }

void reset_run_state() {
    // The namespace prefix is needed: a bare call would find this function and recurse.
    shared::reset_run_state();
    doll::reset_run_state();
    stations::reset_run_state();
    album::reset_run_state();
    shell::reset_run_state();
    ads::reset_run_state();
}

}  // namespace scenes
