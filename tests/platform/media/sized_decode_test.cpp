// Large art scaled at load (drawn at another size than the window's, or for a window that is not a
// whole fraction of the art's size) is read from its file twice, once for its trim and once to scale
// the rows inside it, instead of being held whole (once only when an earlier decode of the same file
// found its trim); what it makes is what scaling the whole decoded picture makes, to the pixel.

#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "SpriteChecks.h"
#include "platform/core/Log.h"
#include "platform/media/Pixels.h"
#include "platform/media/SpriteData.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using media::DecodeSize;
using media::Pixels;
using testing_support::expect_same;
using testing_support::Paint;
using testing_support::painted;

// 1.2 MiB decoded: large enough to be read twice.
constexpr int kW = 640, kH = 480;

struct Shape {
    const char* name;
    Paint paint;
};

std::uint32_t inside(int x, int y, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    return x >= x0 && x < x1 && y >= y0 && y < y1 ? colour : 0u;
}

const Shape kShapes[] = {
    {"opaque", [](int x, int y) { return 0xff000000u | std::uint32_t(x % 256) << 16 | std::uint32_t(y % 256) << 8 | std::uint32_t((x ^ y) & 0xff); }},
    // A panel with a transparent border and a soft edge, its colour left in the clear pixels around it.
    {"soft_edges",
     [](int x, int y) -> std::uint32_t {
         if (x < 9 || x >= 620 || y < 5 || y >= 470) return 0x00ff00ffu;
         std::uint32_t a = x < 40 ? std::uint32_t(x * 6) : 0xffu;
         return a << 24 | std::uint32_t(y / 2) << 8 | 0x40u;
     }},
    // Only the top corner: the second read stops well before the end of the file.
    {"top_corner", [](int x, int y) { return inside(x, y, 0, 0, 77, 51, 0xc0306090u); }},
    {"bottom_row", [](int x, int y) { return inside(x, y, 200, kH - 1, 420, kH, 0xff804020u); }},
    {"one_pixel", [](int x, int y) { return inside(x, y, 333, 401, 334, 402, 0x01ffffffu); }},
    {"clear", [](int, int) { return 0u; }},
};

// Sizes that scale by other than a whole factor, shrinking and growing.
const struct {
    const char* what;
    DecodeSize size;
} kSizes[] = {
    {"drawn smaller in a half-size window", {0.5f, 400, 300}},
    {"drawn smaller on one side, larger on the other", {1, 600, 700}},
    {"drawn larger", {1, 900, 700}},
    {"a two-thirds window", {2 / 3.0f}},
    {"a window at twice the art's size", {2}},
};

struct ArtFile {
    testing_support::TempDir dir;
    fs::path file = dir / "Sprites/art.png";
    ArtFile(int w, int h, const Paint& paint) { EXPECT_TRUE(testing_support::write_rgba_png(file, w, h, paint)); }
};

TEST(SizedDecode, EachShapeAtEachSizeIsWhatScalingTheWholePictureMakes) {
    rt::capture_log(true);
    for (const Shape& s : kShapes) {
        const Pixels whole = painted(kW, kH, s.paint);
        // Each size from a file of its own (two reads each), then all from one file (its trim found once).
        ArtFile shared(kW, kH, s.paint);
        for (bool own_file : {true, false})
            for (const auto& at : kSizes) {
                const std::string what = std::string(s.name) + ", " + at.what + (own_file ? "" : ", trim known");
                std::optional<ArtFile> own;
                if (own_file) own.emplace(kW, kH, s.paint);
                auto got = media::decode_sprite(own ? own->file : shared.file, "Sprites/art", at.size);
                ASSERT_TRUE(got) << what;
                expect_same(*got, media::prepare_image(whole, at.size), what);
            }
    }
    EXPECT_TRUE(rt::captured_log().empty());
}

TEST(SizedDecode, ArtReplacedUnderTheSameNameIsTrimmedAfresh) {
    const Shape& before = kShapes[2];  // a corner only
    const Shape& after = kShapes[1];   // nearly all of it
    ArtFile art(kW, kH, before.paint);
    ASSERT_TRUE(media::decode_sprite(art.file, "Sprites/art", kSizes[0].size));
    ASSERT_TRUE(testing_support::write_rgba_png(art.file, kW, kH, after.paint));
    auto got = media::decode_sprite(art.file, "Sprites/art", kSizes[0].size);
    ASSERT_TRUE(got);
    expect_same(*got, media::prepare_image(painted(kW, kH, after.paint), kSizes[0].size), "the new picture");
}

// The game's own art: every pixel of it as the file holds it.
Pixels read_whole(const fs::path& file) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, file.c_str())) return {};
    img.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) return {};
    Pixels p(static_cast<int>(img.width), static_cast<int>(img.height));
    for (std::size_t i = 0; i < p.argb.size(); ++i) {
        const std::uint8_t* q = &rgba[i * 4];
        p.argb[i] = std::uint32_t(q[3]) << 24 | std::uint32_t(q[0]) << 16 | std::uint32_t(q[1]) << 8 | q[2];
    }
    return p;
}

TEST(SizedDecode, TheGamesArtIsWhatScalingItsWholePictureMakes) {
    const fs::path res = DM_TEST_RESOURCES;
    const struct {
        const char* path;
        DecodeSize size;
    } cases[] = {
        {"Sprites/UI/Panels/Settings", {0.4957f, 456, 793}},   // the privacy policy's panel at 540 x 960
        {"Sprites/UI/Panels/Settings", {0.9914f, 912, 1586}},  // and at 1080 x 1920
        {"Sprites/ElementeMakeup/L2_coafura8", {0.5f, 600, 760}},
        {"Sprites/UI/Backgrounds/Dressup", {2 / 3.0f}},
    };
    for (const auto& c : cases) {
        const fs::path file = res / (std::string(c.path) + ".png");
        auto got = media::decode_sprite(file, c.path, c.size);
        ASSERT_TRUE(got) << c.path;
        const Pixels whole = read_whole(file);
        ASSERT_FALSE(whole.empty()) << c.path;
        expect_same(*got, media::prepare_image(whole, c.size), c.path);
    }
}

TEST(SizedDecode, AStopAskedForEndsTheDecodeQuietly) {
    ArtFile art(kW, kH, kShapes[1].paint);
    std::atomic<bool> stop{true};
    rt::capture_log(true);
    for (const auto& at : kSizes) EXPECT_FALSE(media::decode_sprite(art.file, "Sprites/art", at.size, &stop)) << at.what;
    EXPECT_TRUE(rt::captured_log().empty());
}

TEST(SizedDecode, ADamagedFileIsSaidOnceAndGivesNothing) {
    // The art sits at the top; the damage lies below it, in rows that scaling never needs.
    const struct {
        const char* what;
        void (*damage)(const fs::path&);
    } cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) * 2 / 3); }},
        {"a byte changed near its end",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f)) - 40);
             io.put('\x5a');
         }},
        {"its closing chunk damaged",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f)) - 1);
             io.put('\x00');
         }},
    };
    for (bool decoded_before : {false, true})
        for (const auto& c : cases) {
            const std::string what = std::string(c.what) + (decoded_before ? ", after a decode of the file as it was" : "");
            // Clear below the art, in colours that leave the file some size.
            ArtFile art(kW, kH, [](int x, int y) { return y < 60 ? inside(x, y, 10, 0, 600, 60, 0xff2080c0u) : (x * 2654435761u ^ y * 40503u) & 0xffffffu; });
            if (decoded_before) {
                EXPECT_TRUE(media::decode_sprite(art.file, "Sprites/art", kSizes[1].size)) << what;
            }
            c.damage(art.file);
            rt::capture_log(true);
            EXPECT_FALSE(media::decode_sprite(art.file, "Sprites/art", kSizes[0].size)) << what;
            EXPECT_EQ(rt::captured_log().size(), 1u) << what;
            EXPECT_TRUE(rt::log_contains("cannot decode sprite Sprites/art")) << what;
        }
}

}  // namespace
