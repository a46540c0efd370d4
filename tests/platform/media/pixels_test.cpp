// Trimming and scaling sprites at load.

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/media/Pixels.h"
#include "platform/media/Shapes.h"
#include "platform/media/SpriteData.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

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

TEST(Pixels, ScaledRowsSumTheRightSourceRows) {
    // A column of greys scaled down by 1.5 (area averaging), up by 2 (between neighbours), and a part
    // of a longer column: each output row is the mix of exactly the source rows it covers.
    struct Case {
        std::vector<int> column;
        Box box;
        std::vector<int> expected;
    } cases[] = {
        {{0, 90, 180}, {0, 0, 1, 3}, {30, 150}},
        {{0, 200}, {0, 0, 1, 2}, {0, 50, 150, 200}},
        {{9, 0, 90, 180, 7}, {0, 1, 1, 3}, {30, 150}},
        {{40, 40, 40, 40, 40, 40, 40}, {0, 0, 1, 7}, {40, 40, 40}},
    };
    for (const Case& c : cases) {
        Pixels p(1, static_cast<int>(c.column.size()));
        for (std::size_t y = 0; y < c.column.size(); ++y) {
            auto g = static_cast<std::uint32_t>(c.column[y]);
            p.argb[y] = 0xff000000u | g << 16 | g << 8 | g;
        }
        Pixels out = media::resample(p, c.box, 1, static_cast<int>(c.expected.size()));
        ASSERT_EQ(out.height, static_cast<int>(c.expected.size()));
        for (std::size_t y = 0; y < c.expected.size(); ++y) {
            EXPECT_EQ(out.argb[y] >> 24, 0xffu);
            EXPECT_NEAR(int(out.argb[y] & 0xff), c.expected[y], 1) << "row " << y << " of case " << &c - cases;
        }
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

TEST(Pixels, ArtDrawnAtAnotherSizeIsMadeAtThatSize) {
    // A 200 x 100 sprite drawn 100 x 40 on screen: its trimmed part is made at that size, once.
    Pixels p(200, 100);
    for (int y = 20; y < 60; ++y)
        for (int x = 100; x < 180; ++x) p.at(x, y) = 0xff00ff00u;
    media::SpriteImage img = media::prepare_image(p, media::DecodeSize{1, 100, 40});
    EXPECT_EQ(img.trim, (Box{100, 20, 80, 40}));
    EXPECT_EQ(img.pixels.width, 40);
    EXPECT_EQ(img.pixels.height, 16);
    EXPECT_TRUE(img.opaque);
    // Drawn at the window's own size (within a pixel): the ordinary picture.
    EXPECT_EQ(media::prepare_image(p, media::DecodeSize{0.5f, 101, 50}).pixels.width, 40);
}

TEST(Pixels, SpritesDecodeFromPngFilesTrimmedAndScaled) {
    testing_support::TempDir dir;
    // Opaque red in the middle of a transparent 64 x 32, a soft edge on its left.
    ASSERT_TRUE(testing_support::write_rgba_png(dir / "a.png", 64, 32, [](int x, int y) {
        if (y < 8 || y >= 24 || x < 15 || x >= 48) return 0u;
        return x == 15 ? 0x80ff0000u : 0xffff0000u;
    }));
    auto full = media::decode_sprite(dir / "a.png", "a", {1});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->trim, (Box{15, 8, 33, 16}));
    EXPECT_EQ(full->pixels.at(0, 0), 0x80ff0000u);
    EXPECT_EQ(full->pixels.at(1, 0), 0xffff0000u);
    EXPECT_FALSE(full->opaque);
    auto half = media::decode_sprite(dir / "a.png", "a", {0.5f});
    ASSERT_TRUE(half);
    EXPECT_EQ(half->trim, (Box{14, 8, 34, 16})) << "whole 2 x 2 blocks";
    EXPECT_EQ(half->pixels.width, 17);
    EXPECT_EQ(half->pixels.at(5, 5), 0xffff0000u);
    // Drawn at a quarter of its size (16 x 8 for the whole sprite): made at that size, its trim still
    // in the file's pixels, and drawn where the full picture would be.
    auto quarter = media::decode_sprite(dir / "a.png", "a", {1, 16, 8});
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->trim, (Box{12, 8, 36, 16}));
    EXPECT_EQ(quarter->pixels.width, 9);
    EXPECT_EQ(quarter->pixels.height, 4);
    EXPECT_EQ(quarter->pixels.at(4, 2), 0xffff0000u);
}

TEST(Pixels, PngsLargerThanTheGameDrawsAreRefusedUnread) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::write_rgba_png(dir / "wide.png", media::kMaxSpriteSide + 1, 1, [](int, int) { return 0xffffffffu; }));
    rt::capture_log(true);
    EXPECT_FALSE(media::decode_sprite(dir / "wide.png", "Sprites/wide", {1}));
    EXPECT_TRUE(rt::log_contains("cannot decode sprite Sprites/wide"));
}

}  // namespace

TEST(Shapes, ARoundedRectangleIsSolidInsideAndRoundAtItsCornersOnly) {
    // 40 x 24 with corners of radius 8: each row between the corners is the same, solid across;
    // the corner pixels fade out, the same at all four corners.
    rt::SpritePtr s = media::rounded_rect_sprite(40, 24, 8);
    media::SpriteImagePtr img = media::resolve_sprite(*s);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->trim, (Box{0, 0, 40, 24})) << "the edges' middles are opaque, nothing is trimmed";
    const Pixels& p = img->pixels;
    auto alpha = [&](int x, int y) { return int(p.at(x, y) >> 24); };
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(alpha(x, y), 255) << x << "," << y;
    EXPECT_EQ(alpha(20, 0), 255);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_GT(alpha(2, 2), 0);
    EXPECT_LT(alpha(2, 2), 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(alpha(x, y), alpha(39 - x, y));
            EXPECT_EQ(alpha(x, y), alpha(x, 23 - y));
        }
}

namespace {
// A picture whose row y has the colour rows(y).
Pixels banded(int w, int h, const std::function<std::uint32_t(int y)>& rows) {
    Pixels p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.at(x, y) = rows(y) + (x == 3 ? 1 : 0);  // not one colour across
    return p;
}
}  // namespace

TEST(Pixels, RepeatedRowsAreKeptOnceEachAndUnfoldToThePicture) {
    struct Case {
        const char* what;
        std::function<std::uint32_t(int)> rows;
        std::size_t runs;  // 0: kept whole
    } cases[] = {
        {"bands of ten", [](int y) { return 0xff000000u | unsigned(y / 10); }, 10},
        {"one colour", [](int) { return 0xff112233u; }, 1},
        {"every row its own", [](int y) { return 0xff000000u | unsigned(y); }, 0},
        {"just over half the rows", [](int y) { return 0xff000000u | unsigned(y < 52 ? y : 99); }, 0},
        {"half the rows exactly", [](int y) { return 0xff000000u | unsigned(y < 49 ? y : 99); }, 50},
    };
    for (const Case& c : cases) {
        const Pixels whole = banded(8, 100, c.rows);
        media::SpriteImage img;
        img.pixels = whole;
        img.runs = media::keep_row_runs(img.pixels);
        EXPECT_EQ(img.runs.size(), c.runs) << c.what;
        EXPECT_EQ(img.pixels.height, c.runs ? int(c.runs) : 100) << c.what;
        EXPECT_EQ(img.pixels.argb.size(), std::size_t(8) * img.pixels.height) << c.what << ": the rest of the memory goes";
        ASSERT_EQ(img.height(), 100) << c.what;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(img.at(x, y), whole.at(x, y)) << c.what << " at " << x << "," << y;
    }
}
