#include "platform/core/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <string>

// The page's side (web/library.js).
extern "C" void dm_page_frames_started();
extern "C" void dm_page_first_frame();
extern "C" void dm_page_scene(const char* name);
extern "C" void dm_page_frame(double milliseconds);
extern "C" void dm_page_finished(int code);
#endif

namespace rt {

#ifndef __EMSCRIPTEN__

int run_frames(Engine& engine, std::function<int()> finish) {
    engine.run();
    return finish();
}

#else

namespace {
struct Loop {
    Engine& engine;
    std::function<int()> finish;
    double next_at = 0;  // milliseconds, the browser's clock
    std::string scene;   // the scene the page was last told of
};

// One call per frame of the browser's display (60 Hz or more); the game's frame runs when its turn
// at the target rate has come, and at every call when frames are stepped at a fixed rate (scripts).
void tick(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    Engine& e = loop->engine;
    const double now = emscripten_get_now();
    if (!e.fixed_step()) {
        const double period = 1000.0 / e.target_fps();
        // Half a display frame early counts as on time, so 24 fps on a 60 Hz display keeps its beat.
        if (now + 4 < loop->next_at) return;
        loop->next_at = loop->next_at + period < now ? now + period : loop->next_at + period;
    }
    if (!e.quitting()) {
        e.step();
        dm_page_frame(emscripten_get_now() - now);  // for the page's frame statistics (the bench)
    }
    if (e.frame_count() == 1) dm_page_first_frame();
    if (e.active_scene_name() != loop->scene) {
        loop->scene = e.active_scene_name();
        dm_page_scene(loop->scene.c_str());
    }
    if (!e.quitting()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<Loop> done(loop);
    dm_page_finished(done->finish());
}
}  // namespace

int run_frames(Engine& engine, std::function<int()> finish) {
    auto* loop = new Loop{engine, std::move(finish)};
    dm_page_frames_started();
    // No simulated infinite loop: the caller's stack unwinds normally, and what it made on the heap
    // lives on with the frames.
    emscripten_set_main_loop_arg(tick, loop, 0, false);
    return 0;
}

#endif

}  // namespace rt
