// Half-size copies of sprite files: a window at half the art's size reads them instead of shrinking the
// full files and gets exactly what the shrink would make; a copy that is missing, stale, of the wrong
// size or damaged is passed over for the full file, and said so once.

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/media/HalfArt.h"
#include "platform/media/Pixels.h"
#include "platform/media/SpriteData.h"
#include "SpriteChecks.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using media::Pixels;
using testing_support::expect_same;
using testing_support::Paint;
using testing_support::painted;

struct Shape {
    const char* name;
    int w, h;
    Paint paint;
};

// The kinds of sprite the game has: an opaque background, art inside transparent borders with a soft
// edge, and odd sizes whose last row and column shrink on their own.
const Shape kShapes[] = {
    {"opaque", 40, 30, [](int x, int y) { return 0xff000000u | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 8) << 8 | std::uint32_t(x + y); }},
    {"trimmed", 64, 48,
     [](int x, int y) -> std::uint32_t {
         if (x < 13 || x > 50 || y < 7 || y > 40) return 0;
         return (x == 13 || y == 40 ? 0x60000000u : 0xff000000u) | 0xff3366u;
     }},
    {"odd", 37, 23, [](int x, int y) { return std::uint32_t((x * 7 + y * 11) % 256) << 24 | std::uint32_t(x * 5) << 8 | 0x30u; }},
    {"odd_corner", 41, 29, [](int x, int y) { return x >= 30 && y >= 20 ? 0xff20c040u : 0u; }},
};

int log_lines_with(const std::string& fragment) {
    int n = 0;
    for (const auto& line : rt::captured_log()) n += line.find(fragment) != std::string::npos;
    return n;
}

// A resource folder of sprites and their half-size copies.
struct SpriteFolder {
    testing_support::TempDir res;

    static std::string path(const std::string& name) { return "Sprites/" + name; }
    fs::path full(const std::string& name) const { return res / (path(name) + ".png"); }
    fs::path half(const std::string& name) const { return res / ("Half/" + path(name) + ".png"); }

    void write_full(const Shape& s) { ASSERT_TRUE(testing_support::write_rgba_png(full(s.name), s.w, s.h, s.paint)); }
    void write_half(const std::string& name, const Pixels& p, const std::string& mark) {
        ASSERT_TRUE(testing_support::write_rgba_png_with_text(half(name), p.width, p.height, [&](int x, int y) { return p.at(x, y); },
                                                              media::kHalfMarkKeyword, mark));
    }
    // The sprite and its half-size copy, as the art build writes them: the copy shrunk by the game's own
    // shrinker and marked with the full file.
    void write_sprite(const Shape& s) {
        write_full(s);
        auto mark = media::full_file_mark(full(s.name));
        ASSERT_TRUE(mark);
        write_half(s.name, media::shrink_whole(painted(s.w, s.h, s.paint), 2), *mark);
    }
    media::SpriteImagePtr decode(const std::string& name, media::DecodeSize size = {0.5f}) const {
        return media::decode_sprite(full(name), path(name), size);
    }
};

// Decodes the sprite for a half-size window and checks it against what the window's shrink makes of
// the full file's pixels (trim in the file's pixels included); the file it was read from.
fs::path expect_as_shrunk(const SpriteFolder& folder, const std::string& name, const Shape& now, const std::string& what) {
    auto got = folder.decode(name);
    if (!got) {
        ADD_FAILURE() << what << ": not decoded";
        return {};
    }
    expect_same(*got, media::prepare_image(painted(now.w, now.h, now.paint), 0.5f), what);
    return got->source;
}

TEST(HalfFile, SitsUnderHalfAtTheSpritesResourcePath) {
    EXPECT_EQ(media::half_file("/res/Sprites/UI/Logo.png", "Sprites/UI/Logo"), fs::path("/res/Half/Sprites/UI/Logo.png"));
    EXPECT_EQ(media::half_file("res/Logo.png", "Logo"), fs::path("res/Half/Logo.png"));
    // A file that is not at its resource path has no copy.
    EXPECT_FALSE(media::half_file("/tmp/fuzz-input", "Sprites/fuzz"));
    EXPECT_FALSE(media::half_file("/res/Sprites/MyLogo.png", "Logo"));
    EXPECT_FALSE(media::half_file("/res/Logo.png", ""));
}

TEST(HalfArt, TheCopyGivesExactlyWhatShrinkingTheFullFileGives) {
    SpriteFolder folder;
    rt::capture_log(true);
    for (const Shape& s : kShapes) {
        folder.write_sprite(s);
        EXPECT_EQ(expect_as_shrunk(folder, s.name, s, s.name), folder.half(s.name));
    }
    EXPECT_TRUE(rt::captured_log().empty()) << "every copy was read: " << rt::captured_log().front();
}

TEST(HalfArt, OnlyAWindowAtHalfTheArtsSizeReadsTheCopy) {
    SpriteFolder folder;
    const Shape& s = kShapes[1];
    folder.write_full(s);
    // A copy of the right size and mark but plain blue: where it is read, the sprite shows blue.
    folder.write_half(s.name, Pixels((s.w + 1) / 2, (s.h + 1) / 2, 0xff0000ffu), *media::full_file_mark(folder.full(s.name)));
    auto at_half = folder.decode(s.name);
    ASSERT_TRUE(at_half);
    EXPECT_EQ(at_half->trim, (media::Box{0, 0, s.w, s.h}));
    EXPECT_EQ(at_half->pixels.at(3, 3), 0xff0000ffu);
    const struct {
        const char* what;
        media::DecodeSize size;
    } other_sizes[] = {
        {"the art's own size", {1}},
        {"a quarter of its size", {0.25f}},
        {"a third of its size", {1 / 3.0f}},
        {"a half-size window drawing it smaller still", {0.5f, 16, 12}},
    };
    SpriteFolder without;  // the same full file, no copy beside it
    without.write_full(s);
    for (const auto& o : other_sizes) {
        auto got = folder.decode(s.name, o.size), want = without.decode(s.name, o.size);
        ASSERT_TRUE(got && want) << o.what;
        expect_same(*got, *want, o.what);
    }
}

TEST(HalfArt, ACopyThatDoesNotFitIsPassedOverOnceForTheFullFile) {
    const Shape& s = kShapes[2];
    const Shape changed{s.name, s.w, s.h, [&](int x, int y) { return s.paint(x, y) ^ 0x00ffffffu; }};
    const struct {
        const char* what;
        std::function<void(SpriteFolder&)> make;
        const Shape& now;  // the full file as it is when decoded
        const char* logged;
    } cases[] = {
        {"missing beside other copies",
         [&](SpriteFolder& t) {
             t.write_full(s);
             fs::create_directories(t.half(s.name).parent_path());
         },
         s, "is missing"},
        {"stale: the full file was replaced after the copy was made",
         [&](SpriteFolder& t) {
             t.write_sprite(s);
             t.write_full(changed);
         },
         changed, "was not made from the full file"},
        {"of the wrong size",
         [&](SpriteFolder& t) {
             t.write_full(s);
             t.write_half(s.name, media::shrink_whole(painted(s.w - 1, s.h, s.paint), 2), *media::full_file_mark(t.full(s.name)));
         },
         s, "is 18 x 12 pixels, not half of 37 x 23"},
        {"without a mark",
         [&](SpriteFolder& t) {
             t.write_full(s);
             Pixels small = media::shrink_whole(painted(s.w, s.h, s.paint), 2);
             ASSERT_TRUE(testing_support::write_rgba_png(t.half(s.name), small.width, small.height,
                                                         [&](int x, int y) { return small.at(x, y); }));
         },
         s, "was not made from the full file"},
        {"cut short in its pixels",
         [&](SpriteFolder& t) {
             t.write_sprite(s);
             fs::resize_file(t.half(s.name), fs::file_size(t.half(s.name)) - 30);
         },
         s, "is damaged"},
        {"not a PNG file", [&](SpriteFolder& t) {
             t.write_sprite(s);
             std::ofstream(t.half(s.name), std::ios::trunc) << "not a picture";
         },
         s, "cannot be read"},
    };
    for (const auto& c : cases) {
        SpriteFolder t;
        rt::capture_log(true);
        c.make(t);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(expect_as_shrunk(t, s.name, c.now, c.what), t.full(s.name)) << c.what;
        EXPECT_EQ(log_lines_with(t.half(s.name).string() + " " + c.logged), 1) << c.what << ": one line, however often it decodes";
        EXPECT_EQ(rt::captured_log().size(), 1u) << c.what;
    }
}

TEST(HalfArt, AFolderWithoutCopiesIsSaidOnceForAllItsSprites) {
    SpriteFolder folder;
    rt::capture_log(true);
    for (const Shape& s : kShapes) {
        folder.write_full(s);
        EXPECT_EQ(expect_as_shrunk(folder, s.name, s, s.name), folder.full(s.name));
    }
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_EQ(log_lines_with("no half-size copies of the sprites in " + (folder.res / "Half").string() + ":"), 1) << rt::captured_log()[0];
}

// The art build's own copies: one for every sprite, marked with its full file, and what a half-size
// window reads from them is exactly what shrinking the full files gives.
const fs::path kRes = DM_TEST_RESOURCES;

std::string mark_of_copy(const fs::path& file, int& w, int& h) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string mark;
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_read_info(png, info);
        w = static_cast<int>(png_get_image_width(png, info));
        h = static_cast<int>(png_get_image_height(png, info));
        png_textp text = nullptr;
        int n = png_get_text(png, info, &text, nullptr);
        for (int i = 0; i < n; ++i)
            if (std::string(text[i].key) == media::kHalfMarkKeyword) mark.assign(text[i].text, text[i].text_length);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return mark;
}

TEST(HalfArtOfTheGame, EverySpriteHasACopyMadeFromIt) {
    int sprites = 0;
    for (auto& e : fs::recursive_directory_iterator(kRes / "Sprites")) {
        if (e.path().extension() != ".png") continue;
        ++sprites;
        std::string path = fs::relative(e.path(), kRes).replace_extension().string();
        auto half = media::half_file(e.path(), path);
        ASSERT_TRUE(half) << path;
        int w = 0, h = 0;
        std::string mark = mark_of_copy(*half, w, h);
        auto header = rt::read_png_header(e.path(), path);
        ASSERT_TRUE(header) << path;
        EXPECT_EQ(mark, media::full_file_mark(e.path()).value_or("none")) << path;
        EXPECT_EQ(w, (header->width + 1) / 2) << path;
        EXPECT_EQ(h, (header->height + 1) / 2) << path;
    }
    EXPECT_GT(sprites, 0) << "no art in " << kRes;
}

TEST(HalfArtOfTheGame, CopiesDecodeToWhatTheFullFilesShrinkTo) {
    testing_support::TempDir alone;  // the full files without their copies
    rt::capture_log(true);
    for (const char* path : {"Sprites/UI/Backgrounds/Cover", "Sprites/UI/Curtain", "Sprites/ElementeDressup/E_L3_coafura1", "Sprites/UI/Logo"}) {
        const fs::path file = kRes / (std::string(path) + ".png");
        auto got = media::decode_sprite(file, path, {0.5f});
        ASSERT_TRUE(got) << path;
        fs::create_directories((alone / path).parent_path());
        fs::copy_file(file, alone / (std::string(path) + ".png"));
        auto want = media::decode_sprite(alone / (std::string(path) + ".png"), path, {0.5f});
        ASSERT_TRUE(want) << path;
        expect_same(*got, *want, path);
    }
    EXPECT_EQ(log_lines_with(kRes.string()), 0) << "the game's own copies were read";
}

}  // namespace
