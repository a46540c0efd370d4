// Named animation states move, scale and fade their object over frame time.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/Visual.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

// A headless game with one object gives each test an animator holding two states: slide, which
// runs once for a second, and pulse, which loops. The tests play a state, step whole frames at 24
// to the second, then read the object's position and the animator's own scale and alpha. Offsets
// add to the starting position of (10, 20), so slide ends at y = 20 - 500 = -480.
struct AnimatorFixture : ::testing::Test {
    HeadlessGame game{{{"Anim", [](rt::Scene& s) {
                           rt::Object& o = s.add_root("Curtain");
                           o.rect.position = {10, 20};
                           auto& a = o.add<media::Animator>();
                           a.add_state("slide", {{.time = 0, .offset = {0, 0}}, {.time = 1, .offset = {0, -500}, .alpha = 0}});
                           a.add_state("pulse", {{.time = 0}, {.time = 0.5f, .scale = 1.2f}, {.time = 1}}, true);
                       }}}};
    rt::Object& obj() { return *game.find("Curtain"); }
    media::Animator& anim() { return *obj().get<media::Animator>(); }
};

TEST_F(AnimatorFixture, AStatePlaysToItsEndAndStaysThere) {
    std::vector<std::string> finished;
    anim().on_finished.add([&](const std::string& n) { finished.push_back(n); });
    anim().play("slide");
    game.frames(12);  // half a second at 24 frames per second
    // Twelve frames are 0.5 s, halfway between the keyframes: half of -500 is -250, and alpha is
    // halfway from 1 to 0.
    EXPECT_NEAR(obj().rect.position.y, 20 - 250, 1);
    EXPECT_NEAR(anim().draw_alpha(), 0.5f, 0.01f);
    // This makes 26 frames, two past the end, so the checks below also show that the last keyframe
    // is held and not overshot.
    game.frames(14);
    EXPECT_FLOAT_EQ(obj().rect.position.y, 20 - 500);
    EXPECT_FLOAT_EQ(obj().rect.position.x, 10);
    EXPECT_FALSE(anim().playing());
    EXPECT_EQ(finished, std::vector<std::string>{"slide"});
    // Played again, it starts from its first keyframe: the offset it had added is taken back first.
    anim().play("slide");
    // No frame has run since play, so the first keyframe is applied within the call itself.
    EXPECT_FLOAT_EQ(obj().rect.position.y, 20);
}

TEST_F(AnimatorFixture, ALoopingStateKeepsTheScreenRedrawing) {
    anim().play("pulse");
    game.frames(12);
    EXPECT_NEAR(anim().draw_scale(), 1.2f, 0.01f);
    game.frames(12);
    // At 24 frames the loop is at its seam, where the first and last keyframes both leave the
    // scale at 1.
    EXPECT_NEAR(anim().draw_scale(), 1.0f, 0.02f);
    EXPECT_TRUE(anim().playing());
    auto drawn = game.backend().frames_drawn();
    game.frames(6);
    // Each of the six frames is drawn anew while the state loops.
    EXPECT_EQ(game.backend().frames_drawn(), drawn + 6);
}

TEST_F(AnimatorFixture, AnUnknownStateIsLoggedAndChangesNothing) {
    rt::capture_log(true);
    anim().play("scene trannz");
    EXPECT_FALSE(anim().playing());
    EXPECT_TRUE(rt::log_contains("Animator: no state named scene trannz on Curtain"));
}

}  // namespace
