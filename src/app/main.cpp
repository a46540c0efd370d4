// Doll Makeover: start-up and the frame loop.
#include "platform/core/Engine.h"

int main() {
    rt::Engine engine;
    engine.set_build_list({{"Empty", {}}});
    engine.load_scene_now(0);
    engine.set_target_fps(24);
    engine.run();
}
