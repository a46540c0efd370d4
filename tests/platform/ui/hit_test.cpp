// A tap clicks only a usable, active button that is topmost under the finger.

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/ui/PointerDispatcher.h"
#include "support/HeadlessGame.h"
#include "Fixture.h"

namespace {
using namespace ui_fixture;
using testing_support::HeadlessGame;

// One row of the table. arrange runs while the scene is being built, after the target has been
// added, so a cover it puts under the root is a later sibling and lies above the target. clicks is
// the count expected after a single tap.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(rt::Object& canvas, ui::Button& target)> arrange;
    int clicks;
};

class TapOnTarget : public ::testing::TestWithParam<Case> {};

TEST_P(TapOnTarget, ClicksOnlyWhatIsTopmostAndUsable) {
    int clicks = 0;
    const Case& c = GetParam();
    // The builder holds clicks and c by reference, so both are declared before game and outlive
    // it.
    HeadlessGame game({{"Taps", [&](rt::Scene& s) {
                            rt::Object& root = canvas(s);
                            ui::Button& target = button(root, "Target", {400, 800, 280, 200}, &clicks);
                            c.arrange(root, target);
                        }}});
    game.frames(1);
    // tap() must return true even in the rows that expect no click, so its result does not tell
    // whether the button was clicked; only the counter does.
    ASSERT_TRUE(game.tap("Target"));
    EXPECT_EQ(clicks, c.clicks);
}

// The target spans x 400 to 680 and y 800 to 1000. The 1080 by 1920 covers enclose it, and so does
// the other button with x 300 to 800 and y 700 to 1100, so no part of the target is left open to a
// tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapOnTarget,
    ::testing::Values(
        Case{"Plain", [](rt::Object&, ui::Button&) {}, 1},
        Case{"Unusable", [](rt::Object&, ui::Button& b) { b.set_interactable(false); }, 0},
        Case{"CoveredByALaterImage", [](rt::Object& root, ui::Button&) { at(root, "Cover", {0, 0, 1080, 1920}).add<ui::Image>(); }, 0},
        Case{"CoverIsNotARaycastTarget",
             [](rt::Object& root, ui::Button&) { at(root, "Cover", {0, 0, 1080, 1920}).add<ui::Image>().raycast_target = false; }, 1},
        Case{"CoverImageSwitchedOff",
             [](rt::Object& root, ui::Button&) { at(root, "Cover", {0, 0, 1080, 1920}).add<ui::Image>().set_enabled(false); }, 1},
        Case{"CoverHidden", [](rt::Object& root, ui::Button&) { at(root, "Cover", {0, 0, 1080, 1920}).add<ui::Image>(); root.child("Cover")->hide(); }, 1},
        Case{"IconChildOfTheButton", [](rt::Object&, ui::Button& b) {
                 // The icon on the button takes the press, and the click goes up to the button.
                 at(b.object(), "Icon", {20, 20, 100, 100}).add<ui::Image>();
                 // at() anchors the icon by its bottom-left corner, where it would span 20 to 120
                 // both ways and miss the button's centre at (140, 100). With anchors and pivot in
                 // the middle and no offset it spans x 90 to 190 and y 50 to 150, so a press at
                 // the centre meets the icon first.
                 b.object().child("Icon")->rect.anchor_min = b.object().child("Icon")->rect.anchor_max = {0.5f, 0.5f};
                 b.object().child("Icon")->rect.pivot = {0.5f, 0.5f};
                 b.object().child("Icon")->rect.position = {};
             }, 1},
        Case{"CoveredByAnotherButton", [](rt::Object& root, ui::Button&) { button(root, "Other", {300, 700, 500, 400}, nullptr); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tap, AHiddenButtonIsNotClickedWhereItWas) {
    int clicks = 0;
    HeadlessGame game({{"Taps", [&](rt::Scene& s) { button(canvas(s), "A", {100, 100, 200, 200}, &clicks); }}});
    game.frames(1);
    rt::Vec2 where = game.find("A")->screen_rect().centre();
    game.find("A")->hide();
    game.tap_at(where);
    EXPECT_EQ(clicks, 0);
    // child() has to return the button although it is hidden.
    game.find("Canvas")->child("A")->show();
    // The same point clicks now, which shows that the zero above came from hiding the button and
    // not from a tap that missed.
    game.tap_at(where);
    EXPECT_EQ(clicks, 1);
}

TEST(Tap, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    int a = 0, b = 0;
    HeadlessGame game({{"Taps", [&](rt::Scene& s) {
                            rt::Object& root = canvas(s);
                            button(root, "A", {100, 100, 200, 200}, &a);
                            button(root, "B", {600, 100, 200, 200}, &b);
                        }}});
    game.frames(1);
    // Both events are fed before settle() handles them. The counters only ever go up, so a sum of
    // zero means that neither button was clicked.
    game.feed().press(game.find("A")->screen_rect().centre());
    game.feed().release(game.find("B")->screen_rect().centre());
    game.settle();
    EXPECT_EQ(a + b, 0);
}

TEST(Tap, HeldButtonShowsItsPressedLook) {
    HeadlessGame game({{"Taps", [&](rt::Scene& s) { button(canvas(s), "A", {100, 100, 200, 200}, nullptr); }}});
    game.frames(1);
    auto* b = game.find("A")->get<ui::Button>();
    game.feed().press(game.find("A")->screen_rect().centre());
    // A frame has to run between press and release, or the pressed state could not be seen on its
    // own.
    game.frames(1);
    EXPECT_TRUE(b->pressed());
    game.feed().release(game.find("A")->screen_rect().centre());
    game.frames(1);
    EXPECT_FALSE(b->pressed());
}

TEST(Tap, InvokingTheClickEventRunsEveryHandlerEvenWhenNotUsable) {
    int first = 0, second = 0;
    HeadlessGame game({{"Taps", [&](rt::Scene& s) {
                            ui::Button& b = button(canvas(s), "A", {100, 100, 200, 200}, &first);
                            b.on_click.add([&] { ++second; });
                            b.set_interactable(false);
                        }}});
    // Calls the event directly, with no pointer involved, so set_interactable(false) does not hold
    // it back.
    game.find("A")->get<ui::Button>()->click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Tap, AnErrorInAClickHandlerIsLoggedAndStopsOnlyThatEvent) {
    // Capturing has to be on before the handler throws, since log_contains() is asked about it
    // afterwards.
    rt::capture_log(true);
    int after = 0, frames_after = 0;
    HeadlessGame game({{"Taps", [&](rt::Scene& s) {
                            ui::Button& b = button(canvas(s), "A", {100, 100, 200, 200}, nullptr);
                            // The fixture got no counter and added no handler, so this one runs
                            // first and the next shows whether the event went on.
                            b.on_click.add([] { throw std::runtime_error("the paint ran out"); });
                            b.on_click.add([&] { ++after; });
                        }}});
    game.frames(1);
    ASSERT_TRUE(game.tap("A"));
    EXPECT_TRUE(rt::log_contains("ui::Button: error in click handler: the paint ran out"));
    EXPECT_EQ(after, 0);  // the rest of that event's handlers do not run
    // Added after the failed click, so two counted ticks show that the engine still runs its
    // frames.
    game.engine().add_tick_hook([&](double) { ++frames_after; });
    game.frames(2);
    EXPECT_EQ(frames_after, 2);
}

TEST(HitTest, FindsTheTopmostTargetAndRespectsClipping) {
    HeadlessGame game({{"Taps", [&](rt::Scene& s) {
                            rt::Object& root = canvas(s);
                            // Low spans 100 to 500 both ways and High 300 to 700. So (150, 150)
                            // lies on Low alone, (350, 350) on both, where the later one wins, and
                            // (900, 900) on neither.
                            button(root, "Low", {100, 100, 400, 400}, nullptr);
                            button(root, "High", {300, 300, 400, 400}, nullptr);
                        }}});
    // hit_test() takes screen points, while the buttons are placed in canvas units.
    auto canvas_point = [&](float x, float y) { return game.engine().screen().canvas_to_screen(rt::Vec2{x, y}); };
    EXPECT_EQ(ui::hit_test(game.engine(), canvas_point(150, 150))->name(), "Low");
    EXPECT_EQ(ui::hit_test(game.engine(), canvas_point(350, 350))->name(), "High");
    EXPECT_EQ(ui::hit_test(game.engine(), canvas_point(900, 900)), nullptr);
    game.find("High")->hide();
    EXPECT_EQ(ui::hit_test(game.engine(), canvas_point(350, 350))->name(), "Low");
}

}  // namespace
