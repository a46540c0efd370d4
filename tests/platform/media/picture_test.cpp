// The photo's scaling: made one row at a time, in any order, it gives exactly the picture photos have
// always had, and a photo kept at the window's size stands for the picture at its reference size.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/media/Picture.h"

namespace {

// Pixels every channel of which differs from its neighbours', the same on every run.
media::Pixels noise(int w, int h) {
    media::Pixels p = media::Pixels::unfilled(w, h);
    std::minstd_rand rng(13);
    for (auto& v : p.argb) v = static_cast<std::uint32_t>(rng());
    return p;
}

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (auto b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

struct SizeCase {
    int w, h, out_w, out_h;
    std::uint64_t picture;  // the fingerprint of the whole picture as photos were scaled before rows
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.w << "x" << c.h << " to " << c.out_w << "x" << c.out_h; }
};
class ScaledRowsSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScaledRowsSizes, GiveExactlyTheRowsOfTheWholePictureInAnyOrder) {
    const SizeCase& c = GetParam();
    const media::Pixels px = noise(c.w, c.h);
    const media::Picture whole = media::rgb_picture(px.argb.data(), c.w, c.h, c.out_w, c.out_h);
    ASSERT_EQ(whole.width, c.out_w);
    ASSERT_EQ(whole.height, c.out_h);
    EXPECT_EQ(fnv1a(whole.rgb), c.picture) << "the same pixels as every photo saved so far";

    const media::ScaledRows rows(px.argb.data(), c.w, c.h, c.out_w, c.out_h);
    ASSERT_EQ(rows.width(), c.out_w);
    ASSERT_EQ(rows.height(), c.out_h);
    const std::size_t stride = static_cast<std::size_t>(c.out_w) * 3;
    std::vector<std::uint8_t> row(stride + 1, 0xab);
    for (int y = c.out_h - 1; y >= 0; --y) {  // bottom up: no row depends on the one asked before it
        rows.row(y, row.data());
        ASSERT_EQ(std::memcmp(row.data(), &whole.rgb[y * stride], stride), 0) << "row " << y;
        ASSERT_EQ(row[stride], 0xab) << "nothing written past the row";
    }
}

INSTANTIATE_TEST_SUITE_P(Picture, ScaledRowsSizes,
                         ::testing::Values(SizeCase{7, 5, 7, 5, 0xfe285f5a0eaf126eull},        // equal
                                           SizeCase{6, 4, 12, 8, 0x2540c909ec636920ull},       // 2x up
                                           SizeCase{27, 48, 108, 192, 0x01a75501516dececull},  // 4x up
                                           SizeCase{5, 3, 15, 9, 0x56b0c13f799ff0edull},       // 3x up
                                           SizeCase{7, 5, 20, 13, 0x5eb840a0d50f5792ull},      // no whole factor
                                           SizeCase{9, 7, 4, 3, 0x5285d572bb617856ull},        // down
                                           SizeCase{6, 4, 6, 9, 0x7b3e89912cb4dd84ull},        // one side equal
                                           SizeCase{1, 1, 3, 2, 0xa700e060fef241cbull}));      // one pixel

TEST(ScaledRows, BlendNeighboursByTheirDistance) {
    // Black and white side by side, at twice the width: the new pixels a quarter and three quarters
    // of the way from black to white, the edges as they were.
    const std::uint32_t px[] = {0xff000000u, 0xffffffffu};
    media::ScaledRows rows(px, 2, 1, 4, 1);
    std::uint8_t row[12];
    rows.row(0, row);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(row[k], 0);
        EXPECT_EQ(row[3 + k], 64);
        EXPECT_EQ(row[6 + k], 191);
        EXPECT_EQ(row[9 + k], 255);
    }
}

TEST(ScaledPicture, StandsForThePictureOfItsSizeAndHoldsOnlyWhatWasRead) {
    media::ScaledPicture photo(noise(27, 48), 108, 192);
    ASSERT_FALSE(photo.empty());
    EXPECT_EQ(photo.width(), 108);
    EXPECT_EQ(photo.height(), 192);
    EXPECT_EQ(photo.read().width, 27) << "kept at the size it was read";
    EXPECT_EQ(photo.read().argb.size(), 27u * 48u);
    const media::Pixels px = noise(27, 48);
    EXPECT_EQ(photo.whole().rgb, media::rgb_picture(px.argb.data(), 27, 48, 108, 192).rgb);

    // Moved, its rows go along with the pixels they are made of.
    media::ScaledPicture moved(std::move(photo));
    EXPECT_TRUE(photo.empty());
    EXPECT_TRUE(photo.whole().empty());
    EXPECT_EQ(moved.whole().rgb, media::rgb_picture(px.argb.data(), 27, 48, 108, 192).rgb);
    media::ScaledPicture assigned;
    assigned = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(assigned.whole().rgb, media::rgb_picture(px.argb.data(), 27, 48, 108, 192).rgb);
}

TEST(ScaledPicture, IsEmptyWhenThereIsNothingToScale) {
    media::Pixels short_of_pixels = noise(6, 4);
    short_of_pixels.argb.resize(10);  // fewer pixels than its size says
    struct Row {
        const char* what;
        media::Pixels read;
        int out_w, out_h;
    };
    for (Row& r : std::vector<Row>{{"nothing read", {}, 1080, 1920},
                                   {"fewer pixels than its size", std::move(short_of_pixels), 12, 8},
                                   {"nothing to make", noise(6, 4), 0, 1920}}) {
        SCOPED_TRACE(r.what);
        media::ScaledPicture photo(std::move(r.read), r.out_w, r.out_h);
        EXPECT_TRUE(photo.empty());
        EXPECT_TRUE(photo.whole().empty());
    }
}

}  // namespace
