// The back key, row by row: what is on top closes first (the parent gate, the album, an open exit
// dialog as its No does), then an open settings panel, then an open rate dialog, then the scene's
// back button is pressed, then (unless the age question is up) the exit dialog opens.
#include <gtest/gtest.h>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/media/AudioSource.h"
#include "shell/CloseApp.h"
#include "shell/SoundButton.h"
#include "ShellWorld.h"

namespace {

using shell_testing::recording_button;

// One row of the table: what the test scene holds and the single thing one press must lead to.
// Parts left out of a row are not built. The rows use designated initialisers, which must follow
// the order of declaration, so a field moved here has to move in the rows too.
struct Layout {
    const char* scene;
    bool gate = false, album = false, exit_open = false;  // open over the scene
    bool settings = false, rate = false;
    // Null builds no back button at all.
    const char* back_button = nullptr;  // "BtnReturn" or "BtnPlay"
    // exit_first builds ExitFirst hidden, so that a press can open it, while exit_open builds the
    // same object already shown; a row with exit_open needs no exit_first.
    bool exit_first = false, exit_second = false;
    // Goes into AgeData::IsActive only; no age panel is built for it.
    bool age_gate_up = false;
    const char* expected;  // the button pressed, "ExitFirst" or "ExitSecond" shown, or "nothing"
};

struct BackKeyTest : ::testing::TestWithParam<Layout> {
    shell_testing::ShellWorld world;
    // The recording buttons keep a reference to this list, so it has to outlive the clicks of the
    // scene.
    std::vector<std::string> pressed;

    void build(rt::Scene& s, const Layout& l) {
        s.add_root("GeneralManager").add<GeneralManager>();
        rt::Object& canvas = s.add_root("Canvas");
        if (l.back_button) recording_button(canvas, l.back_button, pressed);
        if (l.settings) recording_button(canvas.add_child("Settings").add_child("Settings Panel"), "Close", pressed);
        if (l.rate) recording_button(canvas.add_child("Rate").add_child("Panel"), "ButtonClose", pressed);
        if (l.exit_first || l.exit_open) {
            rt::Object& dialog = canvas.add_child("Background").add_child("MenuClose").add_child("ExitFirst");
            auto& close = dialog.add<CloseApp>();
            close.No = &recording_button(dialog.add_child("ExitPanel"), "No", pressed).object();
            // Yes records nothing, so in an exit_open row only No can show up in the list of
            // presses.
            close.Yes = &dialog.child("ExitPanel")->add_child("Yes").add<ui::Button>().object();
            dialog.set_shown(l.exit_open);
        }
        if (l.album) recording_button(canvas.add_child("AlbumPanel"), "AlbumClose", pressed);
        if (l.gate) recording_button(canvas.add_child("ParentGate").add_child("GatePanel"), "GateCancel", pressed);
        if (l.exit_second) canvas.add_child("BackgroundLS").add_child("MenuClose").add_child("ExitSecond").hide();
    }
    // Sums up the press in one word for the table. Presses are looked at before dialogs, because
    // in an exit_open row ExitFirst was up from the start and would otherwise hide the press on
    // No. The search for a dialog counts on find passing over hidden objects: a dialog built
    // hidden is reported only once the press has shown it.
    std::string outcome() {
        if (!pressed.empty()) return pressed.size() == 1 ? pressed[0] : "several presses";
        for (const char* dialog : {"ExitFirst", "ExitSecond"})
            if (world.engine.find(dialog)) return dialog;
        return "nothing";
    }
};

}  // namespace

TEST_P(BackKeyTest, TakesTheFirstRowThatHolds) {
    const Layout l = GetParam();
    // The engine keeps this function and runs it at the load, so the row is captured by value.
    world.scenes({l.scene}, [this, l](rt::Scene& s) { build(s, l); });
    world.engine.load_scene_now(0);
    world.frames(2);
    // A static flag, set after the scene has run its first frames and just before the press that
    // reads it.
    AgeData::IsActive = l.age_gate_up;
    world.back();
    EXPECT_EQ(outcome(), l.expected);
    // The scene line is expected in every row, also where the outcome is "nothing": it shows that
    // the key did arrive.
    EXPECT_TRUE(rt::log_contains(std::string("~~~ BACK IN SCENE ") + l.scene + " ~~~"));
}

// Most rows also hold something of lower rank, which must stay untouched. In the first, the
// settings, the rate dialog, the back button and a hidden exit dialog are all there, and only
// "Close" may be recorded. The age question holds back the exit dialog alone: with it up,
// "BtnPlay" in "LS" is still pressed. The index in the test name, as in "0_Cover", keeps rows of
// the same scene apart.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackKeyTest,
    ::testing::Values(
        Layout{.scene = "Cover", .settings = true, .rate = true, .back_button = "BtnReturn", .exit_first = true, .expected = "Close"},
        Layout{.scene = "LS", .rate = true, .back_button = "BtnPlay", .exit_second = true, .expected = "ButtonClose"},
        Layout{.scene = "Cover", .back_button = "BtnReturn", .exit_first = true, .expected = "BtnReturn"},
        Layout{.scene = "Dressup", .back_button = "BtnPlay", .exit_first = true, .expected = "BtnPlay"},
        // The title's back button is "BtnReturn": a "BtnPlay" there is not the back button.
        Layout{.scene = "Cover", .back_button = "BtnPlay", .exit_first = true, .expected = "ExitFirst"},
        Layout{.scene = "Cover", .exit_first = true, .exit_second = true, .expected = "ExitFirst"},
        Layout{.scene = "LS", .exit_second = true, .expected = "ExitSecond"},
        Layout{.scene = "Cover", .exit_first = true, .age_gate_up = true, .expected = "nothing"},
        Layout{.scene = "LS", .back_button = "BtnPlay", .age_gate_up = true, .expected = "BtnPlay"},
        Layout{.scene = "Cover", .expected = "nothing"},
        // What is on top closes before anything else: the gate as its Cancel does, the album, an
        // open exit dialog as its No does (and never a second one opens under it).
        Layout{.scene = "Cover", .gate = true, .settings = true, .rate = true, .exit_first = true, .expected = "GateCancel"},
        Layout{.scene = "LS", .gate = true, .album = true, .back_button = "BtnPlay", .expected = "GateCancel"},
        Layout{.scene = "LS", .album = true, .settings = true, .back_button = "BtnPlay", .exit_second = true,
               .expected = "AlbumClose"},
        Layout{.scene = "Cover", .exit_open = true, .settings = true, .back_button = "BtnReturn", .expected = "No"},
        Layout{.scene = "Cover", .exit_open = true, .age_gate_up = true, .expected = "No"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.scene; });

TEST(BackKey, AMissingChildOrButtonMakesThatPressDoNothingAndLogsOneLine) {
    shell_testing::ShellWorld world;
    world.scenes({"LS"}, [](rt::Scene& s) {
        s.add_root("GeneralManager").add<GeneralManager>();
        rt::Object& canvas = s.add_root("Canvas");
        // The panel is open and so takes the press, although there is nothing in it to press; the
        // path in the log line starts below the canvas.
        canvas.add_child("Settings").add_child("Settings Panel");  // no "Close"
        canvas.add_child("BtnPlay").add<ui::Button>();
    });
    world.engine.load_scene_now(0);
    world.frames(1);
    world.back();
    EXPECT_TRUE(rt::log_contains("GeneralManager: back key: no button Settings/Settings Panel/Close"));
    EXPECT_EQ(world.engine.active_scene_name(), "LS");
    world.frames(3);  // the game keeps running
}

TEST(BackKey, APressByTheBackKeyClicksAndCounts) {
    shell_testing::ShellWorld world;
    // Captured by reference in the click handler, so it is declared outside the scene's build
    // function.
    int clicks = 0;
    world.scenes({"Makeup"}, [&clicks](rt::Scene& s) {
        s.add_root("GeneralManager").add<GeneralManager>();
        rt::Object& back = s.add_root("Canvas").add_child("BtnPlay");
        back.add<ui::Button>().on_click.add([&clicks] { ++clicks; });
        back.add<media::AudioSource>("Audio/click");
        back.add<SoundButton>();
    });
    world.engine.load_scene_now(0);
    world.frames(1);
    // Starting from 7 instead of 0 shows that presses add to the running count: two presses make
    // 9.
    GeneralManager::NrClickuri = 7;
    world.back();
    world.back();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(GeneralManager::NrClickuri, 9);
    EXPECT_TRUE(world.engine.find("BtnPlay")->get<media::AudioSource>()->started()) << "the click plays";
}

TEST(BackKey, TheExitDialogLeavesTheBannerAloneWhenAdvertsAreOff) {
    shell_testing::ShellWorld world;
    world.scenes({"Cover"}, [](rt::Scene& s) {
        // With no service set up, looking for the banner leaves a log line, as the next test
        // shows, so the absence of that line proves that nobody looked.
        s.add_root("GeneralManager").add<GeneralManager>().activeteAds = false;
        s.add_root("Canvas").add_child("Background").add_child("MenuClose").add_child("ExitDialog").hide();
    });
    world.engine.load_scene_now(0);
    world.frames(1);
    world.back();
    EXPECT_NE(world.engine.find("ExitDialog"), nullptr);
    EXPECT_FALSE(rt::log_contains("AdMob.Banner")) << "the banner is not even looked up";
}

TEST(BackKey, WithAdvertsOnButNoServiceTheExitDialogStillOpens) {
    shell_testing::ShellWorld world;
    world.scenes({"Cover"}, [](rt::Scene& s) {
        // The only difference from the test before: the banner is now looked up, the failure is
        // logged, and the dialog must open all the same.
        s.add_root("GeneralManager").add<GeneralManager>().activeteAds = true;
        s.add_root("Canvas").add_child("Background").add_child("MenuClose").add_child("ExitDialog").hide();
    });
    world.engine.load_scene_now(0);
    world.frames(1);
    world.back();
    EXPECT_NE(world.engine.find("ExitDialog"), nullptr);
    EXPECT_TRUE(rt::log_contains("AdMob.Banner: no advertising service"));
}

TEST(BackKey, OnlyTheFirstPathIsTriedWhileASceneLoads) {
    shell_testing::ShellWorld world;
    // Only the second path, BackgroundLS, has a dialog. With one scene loaded a press would open
    // it, as the "ExitSecond" row of the table shows; during a load the first path fails and the
    // search ends there.
    world.scenes({"LS", "Makeup"}, [](rt::Scene& s) {
        s.add_root("GeneralManager").add<GeneralManager>();
        s.add_root("Canvas").add_child("BackgroundLS").add_child("MenuClose").add_child("ExitSecond").hide();
    });
    world.engine.load_scene_now(0);
    world.frames(1);
    // A tap starts a load in the same frame the key goes down: two scenes count as loaded.
    int loaded = 0;
    // Runs in the UI phase of the frame that back() steps, and the scene count is read inside it,
    // while the old scene and the new one both count.
    world.key.tap = [&loaded](rt::Engine& e) {
        e.load_scene(1);
        loaded = e.loaded_scene_count();
    };
    world.back();
    // Guards the test itself: loaded stays 0 if the tap never ran, and without two scenes the
    // checks below would prove nothing.
    ASSERT_EQ(loaded, 2);
    EXPECT_TRUE(rt::log_contains("no exit dialog under"));
    EXPECT_FALSE(world.engine.find("BackgroundLS/MenuClose/ExitSecond"));
}
