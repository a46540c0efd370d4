#pragma once
// The six scenes of the game, in build order: 0 "Cover", 1 "LS", 2 "Makeup", 3 "Makeup2",
// 4 "Dressup", 5 "Cutie". Each is built in code by one function.

#include <vector>

#include "platform/core/Scene.h"

namespace scenes {

std::vector<rt::SceneDef> build_list();
// The game: the build list and its new run.
rt::GameDef game();
// A new run of the game in this process: every subsystem's process-wide state at its first-use values.
void reset_run_state();

void build_cover(rt::Scene& scene);
void build_level_select(rt::Scene& scene);
void build_face(rt::Scene& scene);
void build_makeup(rt::Scene& scene);
void build_dressup(rt::Scene& scene);
void build_box(rt::Scene& scene);

}  // namespace scenes
