// A scroll view moves its content by dragging, glides on after the release, slows down and stops;
// stop_motion stops it at once; taps on its items still click, drags do not.

#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "support/HeadlessGame.h"
#include "Fixture.h"

namespace {
using namespace ui_fixture;
using testing_support::HeadlessGame;

struct ScrollFixture : ::testing::Test {
    int clicks = 0;
    HeadlessGame game{{{"Scroll", [this](rt::Scene& s) {
                            rt::Object& view = at(canvas(s), "View", {100, 400, 300, 1000});
                            view.add<ui::ScrollView>();
                            // A strip 4000 units tall whose top sits at the view's top.
                            rt::Object& strip = at(view, "Strip", {0, -3000, 300, 4000});
                            for (int i = 0; i < 20; ++i) button(strip, "Item" + std::to_string(i), {20, 3800.0f - i * 200, 260, 180}, &clicks);
                        }}}};
    ui::ScrollView& view() { return *game.find("View")->get<ui::ScrollView>(); }
    float strip_y() { return game.find("View/Strip")->rect.position.y; }
};

TEST_F(ScrollFixture, GlidesAfterADragThenStops) {
    game.frames(1);
    ASSERT_TRUE(game.drag("View", 0, 600, 6));  // up: later items come into view
    float released_at = strip_y();
    EXPECT_GT(released_at, -3000 + 500);
    EXPECT_TRUE(view().moving());
    game.frames(2);
    EXPECT_GT(strip_y(), released_at) << "it glides on after the release";
    float v0 = view().velocity().y;
    game.frames(12);
    EXPECT_LT(view().velocity().y, v0) << "and slows down";
    for (int i = 0; i < 24 * 20 && view().moving(); ++i) game.frames(1);
    EXPECT_FALSE(view().moving());
    float rest = strip_y();
    auto drawn = game.backend().frames_drawn();
    game.frames(5);
    EXPECT_EQ(strip_y(), rest);
    EXPECT_EQ(game.backend().frames_drawn(), drawn) << "a resting view draws nothing new";
    EXPECT_EQ(clicks, 0) << "a drag that starts on an item does not click it";
}

TEST_F(ScrollFixture, StopMotionStopsTheGlideAtOnce) {
    game.frames(1);
    ASSERT_TRUE(game.drag("View", 0, 600, 6));
    ASSERT_TRUE(view().moving());
    view().stop_motion();
    float y = strip_y();
    game.frames(5);
    EXPECT_EQ(strip_y(), y);
    EXPECT_FALSE(view().moving());
}

TEST_F(ScrollFixture, TheContentStaysInsideTheView) {
    game.frames(1);
    ASSERT_TRUE(game.drag("View", 0, -800, 4));  // down, past the top of the list
    EXPECT_EQ(strip_y(), -3000);
    ASSERT_TRUE(game.drag("View", 0, 9000, 4));  // far up, past its end
    game.frames(48);
    EXPECT_EQ(strip_y(), 0);                     // the strip's bottom at the view's bottom
}

TEST_F(ScrollFixture, ATapOnAnItemClicksItButHiddenPartsCannotBeTapped) {
    game.frames(1);
    ASSERT_TRUE(game.tap("View/Strip/Item1"));
    EXPECT_EQ(clicks, 1);
    // Item 10 lies below the view, clipped: a tap there misses it.
    ASSERT_TRUE(game.tap("View/Strip/Item10"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
