// One transition at a time, in the real scenes over the simulated advertising network: from the tap
// that starts a transition until the next scene has begun, the back key and further taps on the old
// scene's buttons (the one that started it, the back button, the settings gear) press nothing and
// open no dialog. For every frame of the transition (one row per frame offset) the player presses the
// back key and taps again there; the game still loads once, the right scene, after one interstitial,
// and the banner shows again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "doll/CharacterInit.h"
#include "doll/DollKeeper.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Prefs.h"
#include "scenes/Scenes.h"
#include "shell/GeneralManager.h"
#include "shell/ParentGate.h"
#include "support/Fingers.h"
#include "support/TempDir.h"

namespace {

constexpr int kFps = 24;

// A transition of the game and the buttons a player taps again while it runs.
struct Move {
    const char* name;
    const char* from;          // the scene it starts in
    const char* start;         // the button that starts it
    const char* again[2];      // tapped again during it (the starting button, then another)
    const char* to;            // the scene it must reach
    int frames;                // frames from the starting press until the next scene begins
};
// The title's first transition asks for an interstitial after its 0.5 s; a station's Next after
// five sounded presses waits 2 s first.
// The advert shows after the wait (the title's in frame 13, a station's in frame 49), the player
// closes it six frames later, two frames on the interstitial hands over the load, and the next scene
// begins in the frame after (24, 60).
constexpr int kCloseAfter = 6;  // frames the advert shows before the player closes it
const Move kTitle{"Title", "Cover", "BtnStart", {"BtnStart", "BtnSettings"}, "LS", 24};
const Move kStation{"Station", "Makeup", "BtnNext", {"BtnNext", "BtnPlay"}, "Makeup2", 60};

class Game {
public:
    Game() {
        rt::set_data_dir(dir_.path() / "data");
        rt::set_pictures_dir(dir_.path() / "pictures");
        scenes::reset_run_state();  // a new run: its first transition brings an advert
        prefs_.set_int("Age", 30);  // answered on an earlier run
        rt::Prefs::install(&prefs_);
        engine_.set_backend(&fingers);
        engine_.set_target_fps(kFps);
        adsdk::install(&network_);
        engine_.set_build_list(scenes::build_list());
        engine_.load_scene_now(0);
        frames(kFps);  // the first adverts load; the banner shows
    }
    ~Game() {
        adsdk::install(nullptr);
        rt::Prefs::install(nullptr);
    }
    rt::Engine& engine() { return engine_; }
    adsdk::SimulatedNetwork& network() { return network_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_.step();
    }
    // A tap where the object is now; false when none of that name is shown.
    bool tap(const char* name) {
        rt::Object* o = engine_.find(name);
        if (!o) return false;
        fingers.feed.tap(o->screen_rect().centre());
        while (!fingers.feed.empty()) engine_.step();
        return true;
    }
    bool wait_for(const std::string& scene, int most = 10 * kFps) {
        for (int i = 0; i < most && engine_.active_scene_name() != scene; ++i) {
            if (network_.interstitial_on_screen()) tap("AdClose");
            engine_.step();
        }
        frames(2);
        return engine_.active_scene_name() == scene;
    }

    testing_support::Fingers fingers;

private:
    testing_support::TempDir dir_;
    rt::Prefs prefs_{dir_.path() / "data" / "prefs.json"};
    rt::Engine engine_{rt::EngineOptions{.resources = DM_TEST_RESOURCES, .fixed_step = true, .screen = {540, 960}}};
    adsdk::SimulatedNetwork network_{engine_, {}};
};

struct Row {
    const Move* move;
    int offset;  // the frame the back key goes down, counted from the starting press
};

class OneTransition : public ::testing::TestWithParam<Row> {};

TEST_P(OneTransition, LoadsOnceTheRightSceneAfterOneAdvertWhateverIsPressedMeanwhile) {
    const Move& m = *GetParam().move;
    const int offset = GetParam().offset;
    rt::capture_log(true);
    Game game;
    if (std::string(m.from) == "Makeup") {
        // To the face station, past the run's first advert; five presses there bring the next.
        ASSERT_TRUE(game.tap("BtnStart"));
        ASSERT_TRUE(game.wait_for("LS"));
        ASSERT_TRUE(game.tap("Level1"));
        ASSERT_TRUE(game.wait_for("Makeup"));
        for (const char* item : {"Item1", "Item2", "Item3"}) ASSERT_TRUE(game.tap(item));
    }
    ASSERT_EQ(game.engine().active_scene_name(), m.from);
    const auto shows_before = rt::captured_log().size();

    // Where the buttons are before the transition covers them: the player taps there. Frame 0 presses
    // the starting button and frame 1 releases it, which starts the transition; from frame `offset`
    // on the player presses the back key, then taps the starting button again, then the other one.
    std::vector<rt::Vec2> at;
    for (const char* name : {m.start, m.again[0], m.again[1]}) {
        rt::Object* o = game.engine().find(name);
        ASSERT_NE(o, nullptr) << name;
        at.push_back(o->screen_rect().centre());
    }
    int frame = 0, loads = 0, shown_at = -1;
    bool back_during = false;
    game.fingers.also = [&](rt::Engine&, rt::Input& in) {
        auto press = [&](rt::Vec2 p) { in.pointer_pressed = in.pointer_held = true, in.pointer = in.press_position = p; };
        auto release = [&](rt::Vec2 p) { in.pointer_released = true, in.pointer_held = false, in.pointer = p; };
        if (frame == 0) press(at[0]);
        if (frame == 1) release(at[0]);
        const int f = frame - offset;
        if (loads > 0) return;  // the next scene has begun: its buttons are the player's again
        if (f == 0) in.back_down = true, back_during = true;
        if (f == 1 || f == 3) press(at[(f + 1) / 2]);
        if (f == 2 || f == 4) release(at[f / 2]);
        // (A press whose release comes after the load releases over the next scene: no tap.)
    };

    auto scene_life = [&] { return game.engine().active_scene()->roots().front()->life(); };
    std::weak_ptr<const void> shown_scene = scene_life();
    std::vector<std::string> dialogs;
    for (frame = 0; frame < m.frames + kCloseAfter + 40; ++frame) {
        game.engine().step();
        if (shown_scene.expired()) {  // a scene was loaded in this frame
            ++loads;
            shown_scene = scene_life();
        }
        if (loads == 0)
            for (const char* d : {"ExitDialog", "Settings", "Rate", "ParentGate", "ConsentPanel", "AlbumPanel"})
                if (game.engine().find(d)) dialogs.push_back(d);
        if (game.network().interstitial_on_screen() && shown_at < 0) shown_at = frame;
        if (shown_at >= 0 && frame == shown_at + kCloseAfter && game.network().interstitial_on_screen())
            game.fingers.feed.tap(game.engine().find("AdClose")->screen_rect().centre());
    }
    game.fingers.also = nullptr;
    ASSERT_TRUE(back_during) << "the row's back key came after the transition";

    int shows = 0;
    auto lines = rt::captured_log();
    for (std::size_t i = shows_before; i < lines.size(); ++i) shows += lines[i] == "Showing interstitial ad";
    EXPECT_EQ(game.engine().active_scene_name(), m.to);
    EXPECT_EQ(loads, 1) << "one load";
    EXPECT_EQ(shows, 1) << "one interstitial";
    EXPECT_TRUE(dialogs.empty()) << dialogs.front() << " opened during the transition";
    AdBanner* banner = AdMob::Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->Hidden()) << "the banner shows again";
    EXPECT_TRUE(banner->DrawsBackdrop());
    game.frames(3 * kFps);
    EXPECT_FALSE(shown_scene.expired()) << "no second load follows later";
}

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Move* m : {&kTitle, &kStation})
        for (int offset = 1; offset < m->frames; ++offset) out.push_back({m, offset});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, OneTransition, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.move->name) + "_frame" + std::to_string(info.param.offset);
});

}  // namespace
