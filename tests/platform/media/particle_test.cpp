// Particle effects: a play emits sparkles that move and fade; stop clears them.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Random.h"
#include "platform/media/ParticleEffect.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

// Each test builds a headless game around one particle effect, plays it and steps frames, then
// judges it by its live particle count and by the pixels on screen. Between them they cover a play
// running out, a seed repeating a picture, stop and switched-off emission, and the effect of
// local_scale.
TEST(Particles, APlayBurstsMovesFadesAndEnds) {
    HeadlessGame game({{"Sparkles", [](rt::Scene& s) { s.add_root("Fx").add<media::ParticleEffect>(); }}});
    auto& fx = *game.find("Fx")->get<media::ParticleEffect>();
    game.frames(1);
    media::Picture before = game.screen();
    fx.play();
    EXPECT_EQ(fx.play_count(), 1);
    // Particles are alive straight after play, before a frame has run.
    EXPECT_GT(fx.live_particles(), 0u);
    game.frames(3);
    media::Picture during = game.screen();
    EXPECT_NE(during.rgb, before.rgb) << "sparkles are drawn";
    // A play lasts `duration`, its particles at most 1.3 x `lifetime` more.
    game.frames(24 * 3);
    EXPECT_EQ(fx.live_particles(), 0u);
    EXPECT_FALSE(fx.playing());
    // With no particles left the picture no longer changes, so four more frames must add nothing
    // to the count of drawn ones.
    auto drawn = game.backend().frames_drawn();
    game.frames(4);
    EXPECT_EQ(game.backend().frames_drawn(), drawn);
}

TEST(Particles, TheGamesSeedReplaysTheSameSparkles) {
    auto sparkles = [](std::uint64_t seed) {
        // Seeding comes before the game is built and played, so whatever either draws from the
        // generator repeats as well.
        rt::seed_random(seed);
        HeadlessGame game({{"Sparkles", [](rt::Scene& s) { s.add_root("Fx").add<media::ParticleEffect>(); }}},
                          {.width = 270, .height = 480});
        game.find("Fx")->get<media::ParticleEffect>()->play();
        game.frames(6);
        return game.screen().rgb;
    };
    EXPECT_EQ(sparkles(5), sparkles(5));
    EXPECT_NE(sparkles(5), sparkles(6));
}

TEST(Particles, StopClearsAndEmissionOffEmitsNothing) {
    HeadlessGame game({{"Sparkles", [](rt::Scene& s) { s.add_root("Fx").add<media::ParticleEffect>(); }}});
    auto& fx = *game.find("Fx")->get<media::ParticleEffect>();
    fx.play();
    game.frames(2);
    fx.stop();
    // No frame runs between stop and this check: the particles go at once instead of fading out.
    EXPECT_EQ(fx.live_particles(), 0u);
    EXPECT_FALSE(fx.playing());
    fx.set_emission(false);
    fx.play();
    game.frames(5);
    EXPECT_EQ(fx.live_particles(), 0u);
    // The count goes up even for a play that emits nothing, and stop does not reset it.
    EXPECT_EQ(fx.play_count(), 2);
}

TEST(Particles, LocalScaleShrinksTheSpread) {
    auto spread = [](float scale) {
        HeadlessGame game({{"Sparkles", [scale](rt::Scene& s) {
                               auto& fx = s.add_root("Fx").add<media::ParticleEffect>();
                               fx.local_scale = scale;
                               // A single colour lets the pixel test below tell sparkles by their
                               // redness.
                               fx.colors = {{1, 0, 0, 1}};
                           }}});
        game.find("Fx")->get<media::ParticleEffect>()->play();
        game.frames(10);
        media::Picture p = game.screen();
        int far = 0;  // reddish pixels far from the centre
        for (int y = 0; y < p.height; y += 2)
            for (int x = 0; x < p.width; x += 2) {
                unsigned c = HeadlessGame::pixel(p, x, y);
                // Pure red passes with 255, 0, 0, while white fails on its green and blue; the
                // limits leave room for red blended with what lies behind it.
                bool red = (c >> 16) > 180 && ((c >> 8) & 0xff) < 160 && (c & 0xff) < 190;
                // The point (540, 960) is the middle of a 1080 x 1920 picture, and pixels within
                // 70 of it are left out because both scales can fill them.
                if (red && std::hypot(x - 540.0, y - 960.0) > 70) ++far;
            }
        return far;
    };
    // The margin of 10 sampled pixels keeps a near tie from passing.
    EXPECT_GT(spread(1.0f), spread(0.35f) + 10);
}

}  // namespace
