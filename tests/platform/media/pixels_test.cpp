// Trimming and scaling sprites at load.

#include <gtest/gtest.h>

#include "platform/media/Pixels.h"
#include "platform/media/SpriteData.h"

namespace {
using media::Box;
using media::Pixels;

TEST(Pixels, OpaqueBoundsFindTheVisiblePart) {
    Pixels p(10, 8);
    EXPECT_TRUE(media::opaque_bounds(p).empty());
    p.at(3, 2) = 0x01000000u;  // barely visible still counts
    p.at(6, 5) = 0xff123456u;
    EXPECT_EQ(media::opaque_bounds(p), (Box{3, 2, 4, 4}));
}

TEST(Pixels, ShrinkingAveragesWithoutDarkFringes) {
    // A white opaque pixel beside a transparent black one shrinks to white at half alpha, not grey.
    Pixels p(2, 1);
    p.at(0, 0) = 0xffffffffu;
    p.at(1, 0) = 0x00000000u;
    Pixels out = media::resample(p, {0, 0, 2, 1}, 1, 1);
    ASSERT_EQ(out.width, 1);
    std::uint32_t v = out.at(0, 0);
    EXPECT_NEAR(int(v >> 24), 128, 1);
    EXPECT_EQ(v & 0xffffff, 0xffffffu);
    // Area averaging of a 4 x 4 checker of red and blue gives an even mix.
    Pixels c(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) c.at(x, y) = (x + y) % 2 ? 0xffff0000u : 0xff0000ffu;
    Pixels m = media::resample(c, {0, 0, 4, 4}, 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            std::uint32_t q = m.at(x, y);
            EXPECT_NEAR(int(q >> 16 & 0xff), 128, 1);
            EXPECT_NEAR(int(q & 0xff), 128, 1);
        }
}

TEST(Pixels, PreparedImagesAreTrimmedThenScaled) {
    Pixels p(200, 100);
    for (int y = 20; y < 60; ++y)
        for (int x = 100; x < 180; ++x) p.at(x, y) = 0xff00ff00u;
    media::SpriteImage img = media::prepare_image(p, 0.5f);
    EXPECT_EQ(img.trim, (Box{100, 20, 80, 40}));
    EXPECT_EQ(img.pixels.width, 40);
    EXPECT_EQ(img.pixels.height, 20);
    EXPECT_EQ(img.pixels.at(20, 10), 0xff00ff00u);
    media::SpriteImage same = media::prepare_image(p, 1.0f);
    EXPECT_EQ(same.pixels.width, 80);
    EXPECT_EQ(same.scale, 1.0f);
}

}  // namespace
