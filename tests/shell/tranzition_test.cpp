// Level progress, the level-select screen's buttons and hands, and the pacing of interstitials.
#include <gtest/gtest.h>

#include "ads/AdInterstitial.h"
#include "ads/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "shared/SharedCounters.h"
#include "shell/GeneralManager.h"
#include "shell/RunState.h"
#include "shell/Tranzition.h"
#include "support/TempDir.h"

namespace {

// Scenes by the game's numbers; each holds one controller on a hidden curtain. "LS" also has the
// level buttons and hands.
struct TranzitionTest : ::testing::Test {
    // The order of these members matters: prefs takes its path from dir, and the engine, declared
    // last, is destroyed first, while the store and the folder still exist.
    testing_support::TempDir dir;
    rt::Prefs prefs{dir / "prefs.json"};
    rt::Engine engine{rt::EngineOptions{.fixed_step = true}};
    // Copied into each controller while its scene is built, so it must be set before the scene is
    // loaded.
    bool play_add = false;

    // Progress aside, much of the state under test is static and outlives a test in the same
    // process; the three resets keep one test's counters and flags out of the next.
    void SetUp() override {
        rt::Prefs::install(&prefs);
        rt::capture_log(true);
        shared::reset_run_state();
        shell::reset_run_state();
        ads::reset_run_state();
        engine.set_target_fps(24);
        std::vector<rt::SceneDef> list;
        // The position in this list is the scene number used throughout: LS is 1, Makeup 2,
        // Makeup2 3, Dressup 4 and Cutie 5.
        for (const char* name : {"Cover", "LS", "Makeup", "Makeup2", "Dressup", "Cutie"})
            list.push_back({name, [this](rt::Scene& s) { build(s); }});
        engine.set_build_list(std::move(list));
    }

    void build(rt::Scene& s) {
        rt::Object& canvas = s.add_root("Canvas");
        rt::Object& curtain = canvas.add_child("Curtain");
        auto& t = curtain.add<Tranzition>();
        t.PlayAdd = play_add;
        if (s.name() != "LS") return;
        // There are five buttons but four hands, and the controller gets no reference to the first
        // button, which therefore stays usable whatever the progress.
        for (int i = 1; i <= 5; ++i) canvas.add_child("Level" + std::to_string(i)).add<ui::Button>();
        for (int i = 1; i <= 4; ++i) canvas.add_child("Hand" + std::to_string(i)).hide();
        t.lvl2 = canvas.child("Level2");
        t.lvl3 = canvas.child("Level3");
        t.lvl4 = canvas.child("Level4");
        t.lvl5 = canvas.child("Level5");
        t.Mana1 = canvas.child("Hand1");
        t.Mana2 = canvas.child("Hand2");
        t.Mana3 = canvas.child("Hand3");
        t.Mana4 = canvas.child("Hand4");
    }

    // Looked up afresh on each call, because every scene load builds a new controller and a kept
    // reference would dangle.
    Tranzition& controller() { return *engine.find("Canvas")->child("Curtain")->get<Tranzition>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Leaves the open scene for `to` and lets the transition finish.
    void leave_for(int to) {
        controller().LoadNextScene(to);
        // 60 frames are 2.5 s, well past the curtain's wait of 0.5 s.
        frames(60);
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_EQ(engine.active_scene_number(), to);
    }
};

}  // namespace

// The steps are one continuous story, since the stored progress carries over from row to row.
// Leaving scene n raises LevelMax only when it equals n - 2: scene 3 at progress 0 changes
// nothing, scene 2 then makes it 1, and scene 3 makes it 2. Scene 5 also needs the box finished,
// which sets Check to 2 as well.
TEST_F(TranzitionTest, ProgressRisesOnlyWhenTheNextStationIsLeftInOrder) {
    struct Step {
        int scene;          // the scene being left
        bool finished_box;  // SwitchFinalTrue before leaving
        int level_max;      // progress afterwards
        int check;
    };
    const Step steps[] = {
        {3, false, 0, 0},  // the makeup station before the face: out of order
        {2, false, 1, 0},  // face
        {2, false, 1, 0},  // replaying the face
        {3, false, 2, 0},  // makeup
        {5, true, 2, 0},   // the box before the dress-up
        {4, false, 3, 0},  // dress-up
        {5, false, 3, 0},  // the box left by its back button
        {5, true, 4, 2},   // the box finished
    };
    for (const Step& s : steps) {
        engine.load_scene_now(s.scene);
        engine.step();
        // Has to come after the load, because it acts on the controller of the scene being left.
        if (s.finished_box) controller().SwitchFinalTrue();
        leave_for(1);
        EXPECT_EQ(prefs.get_int("LevelMax"), s.level_max) << "leaving scene " << s.scene;
        EXPECT_EQ(prefs.get_int("Check"), s.check) << "leaving scene " << s.scene;
    }
}

// With progress p, the buttons up to level p + 1 are usable, at most 5, and hand p + 1 points at
// the newest one. A Check of 2 removes the hand but leaves the buttons alone: progress 3 gives
// hand 4 with Check 0 and none with Check 2, with four usable levels both times.
TEST_F(TranzitionTest, LevelButtonsAndHandsFollowTheProgress) {
    struct Case {
        int level_max;
        int check;
        int hand;             // 0 for none
        int usable_up_to;     // the highest level whose button is usable
    };
    const Case cases[] = {{0, 0, 1, 1}, {1, 0, 2, 2}, {2, 0, 3, 3}, {3, 0, 4, 4},
                          {3, 2, 0, 4}, {4, 2, 0, 5}, {9, 2, 0, 5}};
    for (const Case& c : cases) {
        prefs.set_int("LevelMax", c.level_max);
        prefs.set_int("Check", c.check);
        engine.load_scene_now(1);
        rt::Object* canvas = engine.find("Canvas");
        // No frame is stepped after the load, so hands and buttons must be set up by the time it
        // returns.
        for (int h = 1; h <= 4; ++h)
            EXPECT_EQ(canvas->child("Hand" + std::to_string(h))->shown(), h == c.hand)
                << "progress " << c.level_max << " hand " << h;
        for (int l = 1; l <= 5; ++l)
            EXPECT_EQ(canvas->child("Level" + std::to_string(l))->get<ui::Button>()->interactable(), l <= c.usable_up_to)
                << "progress " << c.level_max << " level " << l;
    }
}

TEST_F(TranzitionTest, StoredProgressOutsideItsRangeIsReadAsTheNearestBound) {
    struct Case {
        int stored;
        int hand;          // 0 for none
        int usable_up_to;  // the highest level whose button is usable
        int after_face;    // stored progress after leaving the face station
    };
    // Values below the range act as 0: hand 1 shows, and leaving the face station stores 1. Values
    // above it act as 4, so every level is usable, no hand is left to show, and the face station,
    // no longer the next step, leaves the stored number as it was. The two extremes also catch an
    // overflow when 1 is added or subtracted.
    const Case cases[] = {{-1, 1, 1, 1}, {INT32_MIN, 1, 1, 1}, {5, 0, 5, 5}, {INT32_MAX, 0, 5, INT32_MAX}};
    for (const Case& c : cases) {
        prefs.set_int("LevelMax", c.stored);
        engine.load_scene_now(1);
        rt::Object* canvas = engine.find("Canvas");
        for (int h = 1; h <= 4; ++h)
            EXPECT_EQ(canvas->child("Hand" + std::to_string(h))->shown(), h == c.hand) << c.stored << " hand " << h;
        for (int l = 1; l <= 5; ++l)
            EXPECT_EQ(canvas->child("Level" + std::to_string(l))->get<ui::Button>()->interactable(), l <= c.usable_up_to)
                << c.stored << " level " << l;
        EXPECT_TRUE(rt::log_contains("the stored progress " + std::to_string(c.stored) + " is outside 0 to 4"));

        engine.load_scene_now(2);
        engine.step();
        leave_for(1);
        EXPECT_EQ(prefs.get_int("LevelMax"), c.after_face) << "the levels are not locked for good";
    }
}

TEST_F(TranzitionTest, TheCurtainShowsAndTheSceneLoadsAfterTheWait) {
    engine.load_scene_now(2);
    // Hidden on purpose, so that LoadNextScene has to show it. Unlike find, child also returns
    // hidden objects.
    engine.find("Canvas")->child("Curtain")->hide();
    rt::Object* curtain = engine.find("Canvas")->child("Curtain");
    curtain->get<Tranzition>()->LoadNextScene(3);
    EXPECT_TRUE(curtain->shown());
    int frames_to_load = 0;
    // The curtain belongs to scene 2 and must not be used once this loop has ended. If the scene
    // never changes, the cap leaves 100 and the upper bound fails.
    while (engine.active_scene_number() == 2 && frames_to_load < 100) {
        engine.step();
        ++frames_to_load;
    }
    // 0.5 s at 24 frames a second, then the load request is carried out in the next frame.
    EXPECT_GE(frames_to_load, 12);
    EXPECT_LE(frames_to_load, 14);
}

// INT32_MIN stands for a run without any transition yet: the first one asks even when not marked
// for adverts, or sets the counter to 100 when adverts are off. Later transitions ask only if
// marked, with adverts on and at least 5 presses: 4 stays 4, while 5 asks and goes back to 0.
TEST_F(TranzitionTest, PacingAsksForAnInterstitialOnlyOnAdvertTransitionsAfterFivePresses) {
    struct Case {
        const char* what;
        std::int32_t counter;
        bool play_add;
        bool active_ads;
        bool asks;                 // the interstitial is asked for
        std::int32_t counter_after;
    };
    const Case cases[] = {
        {"first transition of a run, not marked", INT32_MIN, false, true, true, 0},
        {"first transition with adverts off", INT32_MIN, false, false, false, 100},
        {"four presses on an advert transition", 4, true, true, false, 4},
        {"five presses on an advert transition", 5, true, true, true, 0},
        {"many presses on a plain transition", 50, false, true, false, 50},
        {"adverts off", 50, true, false, false, 50},
    };
    for (const Case& c : cases) {
        // Starts the log afresh for each case; otherwise the request logged by the first row would
        // still be found in the second, which expects none.
        rt::capture_log(true);
        GeneralManager::NrClickuri = c.counter;
        GeneralManager::ActiveAds = c.active_ads;
        play_add = c.play_add;
        engine.load_scene_now(2);
        leave_for(3);
        EXPECT_EQ(rt::log_contains("ShowInterstitialAd"), c.asks) << c.what;
        EXPECT_EQ(GeneralManager::NrClickuri, c.counter_after) << c.what;
        EXPECT_FALSE(AdInterstitial::OnInterstitialClose) << "the close slot ran and was cleared: " << c.what;
    }
}
