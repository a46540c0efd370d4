// Sprites from PNG files: decoded off the main thread, trimmed of transparent borders without moving
// what they show, scaled once for the window, and drawn as a player sees them.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/media/SpriteData.h"
#include "platform/core/Engine.h"
#include "platform/media/PngDecoder.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "support/HeadlessGame.h"
#include "support/PngFiles.h"

namespace {
using testing_support::HeadlessGame;
using testing_support::HeadlessOptions;

constexpr unsigned kBackground = 0xfdf3f8;  // the canvas where the scene draws nothing

// A 100 x 100 sprite, transparent but for a red 20 x 20 square at (60, 10) from its top-left.
std::uint32_t square(int x, int y) { return x >= 60 && x < 80 && y >= 10 && y < 30 ? 0xffff0000u : 0x00000000u; }

struct SpriteFixture : ::testing::Test {
    testing_support::TempDir res;
    void SetUp() override {
        ASSERT_TRUE(testing_support::write_rgba_png(res / "Sprites/square.png", 100, 100, square));
        // Left half blue, right half yellow.
        ASSERT_TRUE(testing_support::write_rgba_png(res / "Sprites/halves.png", 200, 120,
                                                    [](int x, int) { return x < 100 ? 0xff0000ffu : 0xffffff00u; }));
        // A PNG signature and header, then nothing that decodes.
        static const char damaged[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10garbage";
        std::ofstream(res / "Sprites/damaged.png", std::ios::binary) << std::string(damaged, sizeof damaged - 1);
    }
    HeadlessOptions options(int w, int h) {
        HeadlessOptions o;
        o.width = w;
        o.height = h;
        o.resources = res.path();
        return o;
    }
};

rt::SceneDef scene_with(std::string sprite, rt::Rect r) {
    return {"Sprites", [sprite, r](rt::Scene& s) {
                rt::Object& o = s.add_root("Pic");
                o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
                o.rect.position = {r.x, r.y};
                o.rect.size = {r.w, r.h};
                o.add<ui::Image>().set_sprite(o.engine()->resources().sprite(sprite));
            }};
}

// Rows in bands of seven, each row also different across.
std::uint32_t bands(int x, int y) { return 0xff000000u | unsigned((y / 7) * 9) << 8 | unsigned(x * 5 % 256); }

TEST_F(SpriteFixture, APictureOfRepeatedRowsIsHeldSmallAndDrawnAsItIsWhereverItIsCut) {
    ASSERT_TRUE(testing_support::write_rgba_png(res / "Sprites/bands.png", 50, 300, bands));
    // Shown in part through a scroll view's clip that cuts its bands in the middle, as a list shows
    // a panel's art; its top 20 rows are also above the screen's top edge.
    rt::SceneDef def{"Bands", [](rt::Scene& s) {
                         auto place = [](rt::Object& o, rt::Rect r) {
                             o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
                             o.rect.position = {r.x, r.y};
                             o.rect.size = {r.w, r.h};
                         };
                         rt::Object& view = s.add_root("View");
                         place(view, {600, 1700, 41, 220});
                         view.add<ui::ScrollView>().clamped = false;
                         rt::Object& pic = view.add_child("Pic");
                         place(pic, {0, -59, 50, 300});  // its top 21 rows above the screen's top
                         pic.add<ui::Image>().set_sprite(s.engine().resources().sprite("Sprites/bands"));
                     }};
    HeadlessGame game({def}, options(1080, 1920));
    auto sprite = game.find("View/Pic")->get<ui::Image>()->sprite();
    auto img = media::resolve_sprite(*sprite);  // waits for the decoding thread
    ASSERT_TRUE(img);
    EXPECT_EQ(img->runs.size(), 43u) << "one row of each band";
    img.reset();
    game.frames(1);
    EXPECT_LT(game.backend().texture_bytes(), 50u * 300 * 4 / 4) << "the texture holds the bands' rows only";
    media::Picture p = game.screen();
    const int top = 1920 - (1700 - 59 + 300);  // the screen row of the picture's first row, y down: -21
    for (int y = 0; y < 220; ++y)                  // the view's rows on the screen, cutting a band below
        for (int x = 0; x < 41; ++x)
            ASSERT_EQ(HeadlessGame::pixel(p, 600 + x, y), bands(x, y - top) & 0xffffffu) << "at " << x << "," << y;
    EXPECT_NE(HeadlessGame::pixel(p, 645, 100), bands(45, 100 - top) & 0xffffffu) << "nothing beside the view";
}

TEST_F(SpriteFixture, APictureOfRepeatedRowsDrawnScaledLooksAsTheWholePictureScaled) {
    ASSERT_TRUE(testing_support::write_rgba_png(res / "Sprites/bands.png", 50, 300, bands));
    HeadlessGame game({scene_with("Sprites/bands", {100, 100, 50, 300})}, options(1080, 1920));
    game.frames(1);  // decoded at its size, held as its runs
    // The same picture made in code, whole, beside it.
    auto whole = media::decode_sprite(res / "Sprites/bands.png", "Sprites/bands", {1});
    ASSERT_TRUE(whole && whole->runs.empty());
    rt::Object& ref = game.engine().active_scene()->add_root("Ref");
    ref.rect.anchor_min = ref.rect.anchor_max = ref.rect.pivot = {0, 0};
    ref.add<ui::Image>().set_sprite(media::make_sprite("whole bands", whole->pixels));
    // Both drawn larger: scaled while drawn, at the same place within a pixel.
    rt::Object& pic = *game.find("Pic");
    pic.rect.size = ref.rect.size = {69, 411};
    pic.rect.position = {100.25f, 100.5f};
    ref.rect.position = {400.25f, 100.5f};
    game.engine().mark_dirty();
    game.frames(1);
    media::Picture p = game.screen();
    for (int y = 1920 - 520; y < 1920 - 95; ++y)
        for (int x = 95; x < 175; ++x)
            ASSERT_EQ(HeadlessGame::pixel(p, x, y), HeadlessGame::pixel(p, x + 300, y)) << "at " << x << "," << y;
}

TEST_F(SpriteFixture, TrimmingKeepsWhatTheSpriteShowsInPlace) {
    HeadlessGame game({scene_with("Sprites/square", {200, 200, 100, 100})}, options(1080, 1920));
    game.frames(1);
    auto sprite = game.find("Pic")->get<ui::Image>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 100);
    EXPECT_EQ(sprite->height, 100);
    EXPECT_EQ((std::array{sprite->trim_x, sprite->trim_y, sprite->trim_w, sprite->trim_h}), (std::array{60, 10, 20, 20}));
    media::Picture p = game.screen();
    // The square's canvas x is 260..280, its y 270..290 (y up from the sprite's top at 300).
    auto at = [&](int cx, int cy) { return HeadlessGame::pixel(p, cx, 1920 - 1 - cy); };
    EXPECT_EQ(at(265, 285), 0xff0000u);
    EXPECT_EQ(at(278, 271), 0xff0000u);
    EXPECT_EQ(at(255, 285), kBackground);
    EXPECT_EQ(at(265, 292), kBackground);
    EXPECT_EQ(at(265, 267), kBackground);
}

TEST_F(SpriteFixture, ScaledOnceForTheWindowAtLoad) {
    HeadlessGame game({scene_with("Sprites/halves", {100, 100, 200, 120})}, options(540, 960));
    auto sprite = game.find("Pic")->get<ui::Image>()->sprite();
    ASSERT_TRUE(sprite);
    auto img = media::resolve_sprite(*sprite);  // waits for the decoding thread
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->scale, 0.5f);
    EXPECT_EQ(img->pixels.width, 100);
    EXPECT_EQ(img->height(), 60);
    game.frames(1);
    media::Picture p = game.screen();
    // Canvas (100..300, 100..220) is screen (50..150, 50..110) at half scale.
    auto at = [&](int x, int y) { return HeadlessGame::pixel(p, x, 960 - 1 - y); };
    EXPECT_EQ(at(60, 80), 0x0000ffu);
    EXPECT_EQ(at(140, 80), 0xffff00u);
    EXPECT_EQ(at(45, 80), kBackground);

    // A bigger window: the sprite is made again for the new size.
    game.backend().resize(1080, 1920);
    game.frames(1);
    p = game.screen();
    ASSERT_EQ(p.width, 1080);
    EXPECT_EQ(HeadlessGame::pixel(p, 120, 1920 - 1 - 160), 0x0000ffu);
    EXPECT_EQ(HeadlessGame::pixel(p, 280, 1920 - 1 - 160), 0xffff00u);
}

TEST_F(SpriteFixture, DamagedOrMissingSpritesDrawNothingAndAreLogged) {
    rt::capture_log(true);
    HeadlessGame game({scene_with("Sprites/damaged", {0, 0, 100, 100})}, options(1080, 1920));
    EXPECT_FALSE(game.engine().resources().sprite("Sprites/nothing-here"));
    game.frames(2);
    EXPECT_TRUE(rt::log_contains("cannot decode sprite Sprites/damaged"));
    EXPECT_EQ(HeadlessGame::pixel(game.screen(), 50, 1920 - 50), kBackground);
}

TEST_F(SpriteFixture, ASpriteClaimingAHugeSizeIsRefusedBeforeDecoding) {
    ASSERT_TRUE(testing_support::write_png_claiming(res / "Sprites/huge.png", 1000000, 1000000));
    ASSERT_TRUE(testing_support::write_png_claiming(res / "Sprites/wide.png", 8193, 16));
    rt::capture_log(true);
    HeadlessGame game({scene_with("Sprites/huge", {0, 0, 100, 100})}, options(540, 960));
    game.frames(2);
    EXPECT_FALSE(game.find("Pic")->get<ui::Image>()->sprite());
    EXPECT_TRUE(rt::log_contains("resources: sprite Sprites/huge claims 1000000 x 1000000 pixels"));
    EXPECT_FALSE(media::PngDecoder::decode_now(res / "Sprites/wide.png", "Sprites/wide", {1})) << "decoding directly too";
    EXPECT_TRUE(rt::log_contains("cannot decode sprite Sprites/wide"));
}

TEST_F(SpriteFixture, ASpriteCutShortInsideAChunkIsRefusedNotReadForEver) {
    // A good header, then a text chunk whose length runs 16 MB past the end of the file.
    ASSERT_TRUE(testing_support::write_rgba_png(res / "Sprites/cut.png", 4, 4, square));
    std::string bytes;
    {
        std::ifstream in(res / "Sprites/cut.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes = bytes.substr(0, 33) + std::string("\x01\0\0\x03tEXtab", 10) + bytes.substr(33);
    std::ofstream(res / "Sprites/cut.png", std::ios::binary | std::ios::trunc) << bytes;
    rt::capture_log(true);
    EXPECT_FALSE(media::PngDecoder::decode_now(res / "Sprites/cut.png", "Sprites/cut", {1}));
    EXPECT_TRUE(rt::log_contains("cannot decode sprite Sprites/cut"));
}

TEST_F(SpriteFixture, PreloadedSpritesAreDecodedOnSeveralThreads) {
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(testing_support::write_rgba_png(res / ("Sprites/p" + std::to_string(i) + ".png"), 64, 64,
                                                    [i](int, int) { return 0xff000000u | unsigned(i * 20); }));
    HeadlessGame game(std::vector<rt::SceneDef>{}, options(1080, 1920));
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) paths.push_back("Sprites/p" + std::to_string(i));
    game.engine().resources().preload(paths);
    for (int i = 0; i < 12; ++i) {
        auto s = game.engine().resources().sprite(paths[i]);
        ASSERT_TRUE(s);
        auto img = media::resolve_sprite(*s);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->at(5, 5), 0xff000000u | unsigned(i * 20));
    }
}

}  // namespace
