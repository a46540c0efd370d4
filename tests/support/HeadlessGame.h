#pragma once
// A game without a display for tests that draw real pixels: an engine with a fixed frame step, the
// SDL backend headless (offscreen video, software renderer, dummy audio) at 1080 x 1920 or a given
// size, a fresh data folder with an installed preference store, and helpers that drive it by object
// path, as a player's finger would:
//
//   testing_support::HeadlessGame game({{"Fixture", build_fixture}});
//   game.tap("Canvas/BtnNext");     // press in one frame, release in the next, then one more frame
//   game.frames(10);
//   media::Picture shot = game.screen();
//
// Link dm_sdl (and dm_store); the resources are the build's (DM_TEST_RESOURCES) unless given.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/media/Picture.h"
#include "platform/sdl/Backend.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Prefs.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/ObjectPath.h"
#include "support/TempDir.h"

namespace testing_support {

struct HeadlessOptions {
    int width = 1080, height = 1920;     // window pixels
    std::filesystem::path resources =
#ifdef DM_TEST_RESOURCES
        DM_TEST_RESOURCES;
#else
        "resources";
#endif
    int fps = 24;
    bool load_first_scene = true;        // load scene 0 at once
    bool hold_for_art = false;           // frames wait for their art across steps (see BackendOptions)
    int decode_threads = media::WorkQueue::kOnePerCore;
};

class HeadlessGame {
public:
    explicit HeadlessGame(std::vector<rt::SceneDef> scenes = {}, HeadlessOptions options = {})
        : options_(options) {
        rt::set_data_dir(dir_.path() / "data");
        rt::set_pictures_dir(dir_.path() / "pictures");
        std::filesystem::create_directories(dir_.path() / "data");
        prefs_ = std::make_unique<rt::Prefs>(dir_.path() / "data" / "prefs.json");
        rt::Prefs::install(prefs_.get());
        rt::EngineOptions eo;
        eo.resources = options.resources;
        eo.fixed_step = true;
        engine_ = std::make_unique<rt::Engine>(eo);
        engine_->set_target_fps(options.fps);
        engine_->add_tick_hook([p = prefs_.get()](double now) { p->tick(now); });
        engine_->add_shutdown_hook([p = prefs_.get()] { p->save(); });
        backend_ = std::make_unique<sdl::Backend>(
            *engine_, sdl::BackendOptions{.headless = true, .width = options.width, .height = options.height, .title = "test",
                                          .hold_for_art = options.hold_for_art, .decode_threads = options.decode_threads});
        if (!scenes.empty()) {
            engine_->set_build_list(std::move(scenes));
            if (options.load_first_scene) engine_->load_scene_now(0);
        }
    }
    ~HeadlessGame() {
        backend_.reset();
        engine_.reset();
        rt::Prefs::install(nullptr);
        prefs_.reset();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    rt::Engine& engine() { return *engine_; }
    sdl::Backend& backend() { return *backend_; }
    rt::Prefs& prefs() { return *prefs_; }
    ui::InputFeed& feed() { return backend_->feed(); }
    const TempDir& dir() const { return dir_; }

    // Runs n frames.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine_->step();
    }
    // Runs frames until the queued input is played, then one more.
    void settle() {
        while (!feed().empty()) engine_->step();
        engine_->step();
    }
    // The object at a path ("Canvas/Items/#3"), or nullptr.
    rt::Object* find(std::string_view path) const { return ui::find_object(*engine_, path); }

    // A real tap at the object's centre (press in one frame, release in the next, one frame after).
    // False when no shown object lies at the path; covered or unusable buttons are simply not clicked.
    bool tap(std::string_view path) {
        rt::Object* o = find(path);
        if (!o || !o->active()) return false;
        tap_at(o->screen_rect().centre());
        return true;
    }
    void tap_at(rt::Vec2 screen_px) {
        feed().tap(screen_px);
        settle();
    }
    // Drags from the object's centre by (dx, dy) canvas units (y up) over `steps` frames.
    bool drag(std::string_view path, float dx, float dy, int steps = 8) {
        rt::Object* o = find(path);
        if (!o || !o->active()) return false;
        float k = engine_->screen().scale();
        feed().drag(o->screen_rect().centre(), {dx * k, dy * k}, steps);
        settle();
        return true;
    }
    // The back key down for one frame, then one more frame.
    void back() {
        feed().back();
        settle();
    }
    // The screen as last drawn.
    media::Picture screen() { return media::read_screen(*engine_); }
    // One pixel of the last drawn screen, x right and y down from the top-left, as 0xRRGGBB.
    static unsigned pixel(const media::Picture& p, int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 3;
        return unsigned(p.rgb[i]) << 16 | unsigned(p.rgb[i + 1]) << 8 | unsigned(p.rgb[i + 2]);
    }

private:
    HeadlessOptions options_;
    TempDir dir_;
    std::unique_ptr<rt::Prefs> prefs_;
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<sdl::Backend> backend_;
};

}  // namespace testing_support
