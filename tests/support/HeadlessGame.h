#pragma once
// A game without a display for tests that draw real pixels: an engine with a fixed frame step, the
// SDL backend headless (offscreen video, software renderer, dummy audio) at 1080 x 1920 or a given
// size, a fresh data folder with an installed preference store, wired as the program wires the game
// (`app::Launch`), and helpers that drive it by object path, as a player's finger would:
//
//   testing_support::HeadlessGame game({{"Fixture", build_fixture}});
//   game.tap("Canvas/BtnNext");     // press in one frame, release in the next, then one more frame
//   game.frames(10);
//   media::Picture shot = game.screen();
//
// Link dm_app; the resources are the build's (DM_TEST_RESOURCES) unless given.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Launch.h"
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
    std::optional<adsdk::NetworkOptions> ads;  // the simulated advertising network, installed; none by default
    bool hold_for_art = false;           // frames wait for their art across steps (see sdl::BackendOptions)
    int decode_threads = media::WorkQueue::kOnePerCore;
};

class HeadlessGame {
public:
    // A game of fixture scenes: no new run of the game's own state.
    explicit HeadlessGame(std::vector<rt::SceneDef> scenes = {}, HeadlessOptions options = {})
        : HeadlessGame(rt::GameDef{std::move(scenes), {}}, options) {}
    // A game with its new run (`scenes::game()`): started as the program starts it.
    explicit HeadlessGame(rt::GameDef game, HeadlessOptions options) : options_(options) {
        rt::set_data_dir(dir_.path() / "data");
        rt::set_pictures_dir(dir_.path() / "pictures");
        std::filesystem::create_directories(dir_.path() / "data");
        app::LaunchDef def;
        def.resources = options.resources;
        def.prefs_file = dir_.path() / "data" / "prefs.json";
        def.headless = true;
        def.width = options.width;
        def.height = options.height;
        def.title = "test";
        def.fps = options.fps;
        def.ads = options.ads;
        def.hold_for_art = options.hold_for_art;
        def.decode_threads = options.decode_threads;
        const bool has_scenes = !game.scenes.empty();
        launch_ = std::make_unique<app::Launch>(std::move(game), def);
        if (!launch_->ok()) throw std::runtime_error(launch_->error());
        if (has_scenes && options.load_first_scene) launch_->engine().load_scene_now(0);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    rt::Engine& engine() { return launch_->engine(); }
    sdl::Backend& backend() { return launch_->backend(); }
    rt::Prefs& prefs() { return launch_->prefs(); }
    adsdk::SimulatedNetwork* network() { return launch_->network(); }  // with `HeadlessOptions::ads`
    ui::InputFeed& feed() { return backend().feed(); }
    const TempDir& dir() const { return dir_; }

    // Runs n frames.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine().step();
    }
    // Runs frames until the queued input is played, then one more.
    void settle() {
        while (!feed().empty()) engine().step();
        engine().step();
    }
    // The object at a path ("Canvas/Items/#3"), or nullptr.
    rt::Object* find(std::string_view path) const { return ui::find_object(launch_->engine(), path); }

    // A real tap at the object's centre (press in one frame, release in the next, one frame after).
    // False when no shown object lies at the path; covered or unusable buttons are simply not clicked.
    [[nodiscard]] bool tap(std::string_view path) {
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
    [[nodiscard]] bool drag(std::string_view path, float dx, float dy, int steps = 8) {
        rt::Object* o = find(path);
        if (!o || !o->active()) return false;
        float k = engine().screen().scale();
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
    media::Picture screen() { return media::read_screen(engine()); }
    // One pixel of the last drawn screen, x right and y down from the top-left, as 0xRRGGBB.
    static unsigned pixel(const media::Picture& p, int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 3;
        return unsigned(p.rgb[i]) << 16 | unsigned(p.rgb[i + 1]) << 8 | unsigned(p.rgb[i + 2]);
    }

private:
    HeadlessOptions options_;
    TempDir dir_;
    std::unique_ptr<app::Launch> launch_;
};

}  // namespace testing_support
