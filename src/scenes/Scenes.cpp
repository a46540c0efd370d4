#include "scenes/Scenes.h"

namespace scenes {

std::vector<rt::SceneDef> build_list() {
    return {{"Cover", build_cover},     {"LS", build_level_select}, {"Makeup", build_face},
            {"Makeup2", build_makeup},  {"Dressup", build_dressup}, {"Cutie", build_box}};
}

}  // namespace scenes
