// PNG writing: what is written reads back the same, at either speed, and replaces files whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/media/Png.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

namespace {

// Both sides must be at least 2, since the red and green ramps divide by w - 1 and h - 1. Red runs
// from 0 to 255 across and green from 0 to 255 down, so a swapped axis or channel shows up in a
// comparison.
media::Picture gradient(int w, int h) {
    media::Picture p{w, h, {}};
    p.rgb.resize(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Widened before multiplying, so the offset is worked out in std::size_t. With w =
            // 123, pixel (2, 1) starts at byte (123 + 2) * 3 = 375.
            std::uint8_t* px = &p.rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            px[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
            px[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
            // Wraps instead of ramping: at (122, 76) the product 9272 leaves 56.
            px[2] = static_cast<std::uint8_t>((x * y) & 0xff);
        }
    return p;
}

TEST(Png, BothSpeedsWriteThePictureExactly) {
    testing_support::TempDir dir;
    media::Picture pic = gradient(123, 77);
    for (auto speed : {media::PngSpeed::Normal, media::PngSpeed::Fast}) {
        auto bytes = media::encode_png(pic, speed);
        ASSERT_TRUE(bytes);
        // A PNG signature opens with a non-text byte; the three letters follow it.
        EXPECT_EQ(bytes->substr(1, 3), "PNG");
        auto file = dir / (speed == media::PngSpeed::Fast ? "fast.png" : "normal.png");
        ASSERT_TRUE(media::write_png(file, pic, speed));
        auto back = media::read_png(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 123);
        EXPECT_EQ(back->height, 77);
        EXPECT_EQ(back->rgb, pic.rgb);
    }
    // Needs both files from the loop. Equal pixels alone would also pass if the speed were
    // ignored; differing sizes show that it changes the encoding.
    EXPECT_NE(std::filesystem::file_size(dir / "fast.png"), std::filesystem::file_size(dir / "normal.png"));
}

// A picture made row by row as it is written (a photo grown to its reference size) is the same file,
// byte for byte, as the same picture held whole.
TEST(Png, APictureGivenRowByRowIsTheSameFileAsTheWholePicture) {
    rt::capture_log(true);
    const media::Picture pic = gradient(123, 77);
    const std::size_t stride = static_cast<std::size_t>(pic.width) * 3;
    int asked = 0;
    // One callback serves both speeds and holds the counter by reference, so the counter must go
    // back to 0 before each encode.
    media::PngRows rows{pic.width, pic.height, [&](int y, std::uint8_t* room) {
                            // Rows 0 to 76 leave the counter at 77, which the height check after
                            // the encode relies on.
                            EXPECT_EQ(y, asked++) << "the rows are asked for top down, once each";
                            std::copy_n(&pic.rgb[y * stride], stride, room);
                            return static_cast<const std::uint8_t*>(room);
                        }};
    for (auto speed : {media::PngSpeed::Normal, media::PngSpeed::Fast}) {
        asked = 0;
        auto bytes = media::encode_png(rows, speed);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(asked, pic.height);
        EXPECT_EQ(*bytes, media::encode_png(pic, speed).value_or(""));
    }
    // The callback is usable here, so the zero width alone must cause the refusal; the next case
    // has a good size and no callback.
    EXPECT_FALSE(media::encode_png(media::PngRows{0, 77, rows.row})) << "no picture";
    EXPECT_FALSE(media::encode_png(media::PngRows{123, 77, {}})) << "no rows";
    EXPECT_TRUE(rt::log_contains("png: the picture is empty"));
}

TEST(Png, ABadPictureWritesNothingAndKeepsTheOldFile) {
    rt::capture_log(true);
    testing_support::TempDir dir;
    auto file = dir / "photo.png";
    ASSERT_TRUE(media::write_png(file, gradient(10, 10)));
    auto before = std::filesystem::file_size(file);
    // A 10 x 10 picture needs 300 bytes of rgb.
    media::Picture broken{10, 10, std::vector<std::uint8_t>(7)};  // too few pixels for its size
    EXPECT_FALSE(media::encode_png(broken));
    EXPECT_FALSE(media::write_png(file, broken));
    // With no earlier file under this name, a refused write must not leave a new one behind.
    EXPECT_FALSE(media::write_png(dir / "empty.png", media::Picture{}));
    EXPECT_EQ(std::filesystem::file_size(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    EXPECT_TRUE(rt::log_contains("png: nothing written to"));
}

TEST(Png, APictureClaimingAHugeSizeIsNotRead) {
    testing_support::TempDir dir;
    // At three bytes a pixel, the claimed size would take about 3 TB to hold.
    ASSERT_TRUE(testing_support::write_png_claiming(dir / "huge.png", 1000000, 1000000));
    rt::capture_log(true);
    EXPECT_FALSE(media::read_png(dir / "huge.png"));
    EXPECT_TRUE(rt::log_contains("claims 1000000 x 1000000 pixels"));
}

}  // namespace
