// Script mode drives the game through real taps in a small fixture scene, writes screenshots and
// reports a command it cannot carry out with exit code 3.

#include <gtest/gtest.h>

#include <fstream>

#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/media/Png.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "support/TempDir.h"

namespace {

// What the fixture's controls have noticed. picked starts at -1 because 0 is a real row of the
// dropdown.
struct Seen {
    int go = 0, covered = 0, picked = -1, backs = 0;
    std::tm clock{};
};
// Global, because the fixture is a plain function and its listeners capture nothing. The run
// builds the scene itself, so this is how the results come back to the test.
Seen g_seen;

// Anchors and pivot all lie at the lower left corner, so r is simply the distance from the
// parent's lower left corner and the size, with y going up.
rt::Object& at(rt::Object& parent, const std::string& name, rt::Rect r) {
    rt::Object& o = parent.add_child(name);
    o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
    o.rect.position = {r.x, r.y};
    o.rect.size = {r.w, r.h};
    return o;
}

// Adds one for each frame in which the back key reads as down. The test expects 1 for one back
// command, so the key must read as down for a single frame.
struct BackCounter : rt::Component {
    void on_frame() override {
        if (engine().input().back_down) ++g_seen.backs;
    }
};

// The order of the children matters in two ways: a later child lies over an earlier one, and
// scripts can name a child by its index. Moving one can change which control a tap reaches.
void fixture(rt::Scene& s) {
    rt::Object& c = s.add_root("Canvas");
    c.rect.stretch();
    auto& bg = c.add<ui::Image>();
    bg.fill = true;
    bg.set_color({0.7f, 0.85f, 1, 1});
    c.add<BackCounter>();
    // Has to stay the first child of the canvas, since a script taps it as Canvas/#0.
    rt::Object& go = at(c, "Go", {340, 1300, 400, 200});
    auto& img = go.add<ui::Image>();
    img.fill = true;
    img.set_color({1, 0.5f, 0.7f, 1});
    go.add<ui::Button>().on_click.add([] {
        ++g_seen.go;
        // Read inside the click, so the test sees the time that game code gets under --clock.
        g_seen.clock = device::local_time();
    });
    // The label fills the whole button, so a tap on Go must work through it. It also supplies the
    // words when a script checks the text of Go itself.
    at(go, "Label", {0, 0, 400, 200}).add<ui::Label>("Go!");
    rt::Object& covered = at(c, "Covered", {340, 900, 400, 200});
    covered.add<ui::Image>().fill = true;
    covered.add<ui::Button>().on_click.add([] { ++g_seen.covered; });
    // Spans 300 to 780 across and 850 to 1150 up, around the centre of "Covered" at (540, 1000).
    // It has no button and is mostly transparent, yet it still blocks the tap.
    at(c, "Sheet", {300, 850, 480, 300}).add<ui::Image>().set_alpha(0.3f);  // lies over "Covered"
    at(c, "Hidden", {0, 0, 100, 100}).hide();
    rt::Object& locked = at(c, "Locked", {40, 40, 200, 200});
    locked.add<ui::Image>();
    locked.add<ui::Button>().set_interactable(false);
    // Reaches from -600 to -400 across, wholly left of the screen.
    at(c, "Away", {-600, 200, 200, 200}).add<ui::Button>();
    rt::Object& view = at(c, "View", {700, 1500, 300, 300});
    view.add<ui::ScrollView>();
    // The list starts 900 below the view's lower edge, so "Clipped" lies from -900 to -700 while
    // the window shows 0 to 300. On the canvas that is 600 to 800 up, still on the screen, so the
    // scroll view is what keeps it from being tapped.
    rt::Object& list = at(view, "List", {0, -900, 300, 1200});
    at(list, "Clipped", {0, 0, 300, 200}).add<ui::Button>();  // far below the view's window
    auto& dd = at(c, "Pick", {290, 600, 500, 110}).add<ui::Dropdown>();
    // Rows count from 0, so "choose Pick 2" takes Green, and 9 is no row at all.
    dd.add_options({"Pick one", "Red", "Green", "Blue"});
    dd.on_value_changed.add([](int i) { g_seen.picked = i; });
}

struct ScriptRun : ::testing::Test {
    testing_support::TempDir dir;
    // The global outlives each test, so it is cleared before the next one starts.
    void SetUp() override { g_seen = {}; }
    // Runs the whole application inside the test process with the fixture as its only scene, and
    // returns the exit code. Data and pictures go to the temporary folder. Extra options are
    // placed after the fixed ones.
    int run(const std::string& script, std::vector<std::string> extra = {}) {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // fully written before the run reads it.
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string(), "--pictures-dir",
                                      (dir / "pictures").string(), "--resources", DM_TEST_RESOURCES,
                                      "--script", (dir / "script.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return app::run(args, {{{"Fixture", fixture}}});
    }
};

TEST_F(ScriptRun, TapsGoThroughHitTestingAndAShotIsWritten) {
    std::string shot = (dir / "shot.png").string();
    int code = run("# taps\n"
                   "tap Go\n"
                   "choose Pick 2\n"
                   "back\n"
                   "wait 0.5\n"
                   "frames 3\n"
                   "shot " + shot + "\n",
                   {"--clock", "2024-05-06 07:08:09"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_seen.go, 1);
    EXPECT_EQ(g_seen.picked, 2);
    EXPECT_EQ(g_seen.backs, 1);
    EXPECT_EQ(g_seen.clock.tm_year + 1900, 2024);
    EXPECT_EQ(g_seen.clock.tm_mon + 1, 5);
    EXPECT_EQ(g_seen.clock.tm_hour, 7);
    EXPECT_EQ(g_seen.clock.tm_min, 8);
    EXPECT_EQ(g_seen.clock.tm_sec, 9);
    auto pic = media::read_png(shot);
    ASSERT_TRUE(pic);
    // No size is given on the command line, so this is the default window.
    EXPECT_EQ(pic->width, 540);
    EXPECT_EQ(pic->height, 960);
    // The background colour in a corner.
    EXPECT_EQ(pic->rgb[0], 179);
    // A colour part is scaled to 255 and rounded: 0.7 gives 178.5 and so 179, and 0.85 gives
    // 216.75 and so 217.
    EXPECT_EQ(pic->rgb[1], 217);
    EXPECT_EQ(pic->rgb[2], 255);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "log.txt"));
}

TEST_F(ScriptRun, ACommandThatCannotBeCarriedOutEndsTheRunWithCode3) {
    rt::capture_log(true);
    std::string shot = (dir / "never.png").string();
    // The middle command fails. Go was pressed before it and no picture was written after it, so
    // the run stopped exactly there.
    EXPECT_EQ(run("tap Go\ntap Nope\nshot " + shot + "\n"), 3);
    EXPECT_EQ(g_seen.go, 1);
    EXPECT_TRUE(rt::log_contains("script: line 2: no active object named Nope"));
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(ScriptRun, PathsWithChildIndexesAndBadRowsAreChecked) {
    rt::capture_log(true);
    EXPECT_EQ(run("tap Canvas/#0\nchoose Pick 9\n"), 3);
    EXPECT_EQ(g_seen.go, 1);  // Canvas/#0 is "Go"
    EXPECT_TRUE(rt::log_contains("script: line 2: Pick has no row 9"));
}

TEST_F(ScriptRun, ATapOnACoveredControlFailsAndNamesWhatLiesOnTop) {
    rt::capture_log(true);
    EXPECT_EQ(run("tap Covered\ntap Go\n"), 3);
    EXPECT_EQ(g_seen.covered, 0) << "nothing else is pressed instead";
    EXPECT_EQ(g_seen.go, 0) << "the run ends at the failed tap";
    EXPECT_TRUE(rt::log_contains("script: line 1: Covered is covered at its centre by Canvas/Sheet"));
}

TEST_F(ScriptRun, ATapOnAClippedOrOffScreenControlFails) {
    struct Case {
        const char* script;
        const char* logged;
    };
    const Case cases[] = {
        {"tap Clipped\n", "script: line 1: Clipped is clipped by a scroll view at its centre"},
        {"tap Away\n", "script: line 1: Away lies off the screen"},
    };
    for (const Case& c : cases) {
        rt::capture_log(true);  // from a clean log
        EXPECT_EQ(run(c.script), 3) << c.script;
        EXPECT_TRUE(rt::log_contains(c.logged)) << c.script;
    }
}

TEST_F(ScriptRun, ExpectChecksWhatIsOnScreen) {
    struct Case {
        std::string line;
        int code;
        const char* logged;  // for a failing check
    };
    // The last two rows fail because there is nothing to judge: Sheet is only an image, and
    // Nothing does not exist. A missing object does not count as hidden, so a misspelt name cannot
    // pass the check.
    const Case cases[] = {
        {"expect Go shown", 0, ""},
        {"expect Hidden hidden", 0, ""},
        {"expect Go usable", 0, ""},
        {"expect Locked unusable", 0, ""},
        {"expect Go text Go!", 0, ""},
        {"expect Go/Label text \"Go!\"", 0, ""},
        {"expect Hidden shown", 3, "script: line 1: expected Hidden shown, but it is hidden"},
        {"expect Go hidden", 3, "script: line 1: expected Go hidden, but it is shown"},
        {"expect Locked usable", 3, "script: line 1: expected Locked usable, but it is unusable"},
        {"expect Go text \"Go\"", 3, "script: line 1: expected Go text \"Go\", but it is \"Go!\""},
        {"expect Sheet usable", 3, "script: line 1: Sheet has no button, toggle or slider"},
        {"expect Nothing hidden", 3, "script: line 1: no object named Nothing"},
    };
    for (const Case& c : cases) {
        rt::capture_log(true);  // from a clean log
        EXPECT_EQ(run(c.line + "\n"), c.code) << c.line;
        // Rows that pass have no message to look for.
        if (c.code) {
            EXPECT_TRUE(rt::log_contains(c.logged)) << c.line;
        }
    }
    EXPECT_EQ(run("expect Go blinking\n"), 3) << "an unknown check is refused before the game starts";
}

// A script is read to at most 1 MiB: a longer file, or an endless one, stops the game before it
// starts with code 2, as a script that cannot be read does.
TEST_F(ScriptRun, AScriptBeyondOneMebibyteIsRefusedWithCode2) {
    rt::capture_log(true);
    std::string comments;
    while (comments.size() <= 1024 * 1024) comments += "# a long, long script of nothing but words\n";
    // Every line before the tap is a comment, so the length is the only reason to refuse this
    // script.
    EXPECT_EQ(run(comments + "tap Go\n"), 2);
    EXPECT_EQ(g_seen.go, 0);
    // Leaves 8 bytes free for the 7 of "tap Go" and its line break, so the whole script is at most
    // 1048575 bytes, one under the limit.
    std::string cut = comments.substr(0, 1024 * 1024 - 8);
    // Cuts back to the end of a full line. Otherwise the tap would be joined to half a comment and
    // would not run.
    cut = cut.substr(0, cut.rfind('\n') + 1);
    EXPECT_EQ(run(cut + "tap Go\n"), 0) << "1 MiB is still read";
    EXPECT_EQ(g_seen.go, 1);
}

// Waiting a number of frames holds one step of input, however many frames it waits.
TEST(InputFeed, AnIdleRunOfFramesIsOneStep) {
    ui::InputFeed feed;
    // Far too many frames to store one by one, so the count of 1 below shows that the wait is held
    // as a number.
    feed.idle(50'000'000);
    EXPECT_EQ(feed.pending(), 1u);
    rt::Input in;
    for (int i = 0; i < 3; ++i) feed.apply(in);
    EXPECT_FALSE(feed.empty()) << "still waiting";
    feed.tap({10, 10});
    // The unfinished wait is still one step, and the tap adds two more behind it.
    EXPECT_EQ(feed.pending(), 3u);
    feed.clear();
    feed.idle(3);
    // The queue is checked before each frame is applied, so the wait can end neither early nor
    // late.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(feed.empty());
        feed.apply(in);
    }
    EXPECT_TRUE(feed.empty()) << "three frames, then done";
}

// The exit code is the same as for a command that fails while running. The count of 0 makes the
// difference: the good first line was not carried out, so the whole script is checked before any
// of it runs.
TEST_F(ScriptRun, AnUnknownCommandIsRefusedBeforeTheGameStarts) {
    EXPECT_EQ(run("tap Go\nfly Go\n"), 3);
    EXPECT_EQ(g_seen.go, 0);
}

}  // namespace
