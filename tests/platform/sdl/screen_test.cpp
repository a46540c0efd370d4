// The headless backend draws real pixels: the scene in hierarchy order, the immediate drawing pass on
// top, and a screen read at the end of the frame returns exactly that.

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/media/Graphics.h"
#include "platform/media/Picture.h"
#include "platform/media/SpriteData.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

rt::Color rgb(unsigned c) { return {((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f, 1}; }

// A coloured panel at a canvas rectangle (x, y of its bottom-left corner, y up).
ui::Image& panel(rt::Object& parent, const std::string& name, rt::Rect r, unsigned colour) {
    rt::Object& o = parent.add_child(name);
    o.rect.anchor_min = o.rect.anchor_max = {0, 0};
    o.rect.pivot = {0, 0};
    o.rect.position = {r.x, r.y};
    o.rect.size = {r.w, r.h};
    auto& img = o.add<ui::Image>();
    img.fill = true;
    img.set_color(rgb(colour));
    return img;
}

// Draws a blue square in the immediate pass and reads the screen at the end of the frame.
struct Overlay : rt::Behaviour {
    rt::SpritePtr blue = media::make_sprite("blue", media::Pixels(8, 8, 0xff0000ffu));
    media::Picture seen;
    void on_draw() override { media::draw_texture(blue, {100, 100, 50, 50}); }
    void on_scene_begin() override { start_routine(read()); }
    rt::Routine read() {
        co_await rt::end_of_frame();
        seen = media::read_screen(engine());
    }
};

void fixture(rt::Scene& s) {
    rt::Object& root = s.add_root("Canvas");
    root.rect.stretch();
    panel(root, "Back", {0, 0, 1080, 1920}, kRed);
    panel(root, "Top", {0, 1820, 1080, 100}, kGreen);   // the top 100 canvas units
    panel(root, "Over", {500, 900, 100, 100}, kGreen);
    panel(root, "Later", {550, 900, 100, 100}, kBlue);  // a later sibling, drawn over "Over"
    root.add<Overlay>();
}

TEST(Screen, ReadsThePixelsDrawnIncludingTheImmediatePass) {
    HeadlessGame game({{"Fixture", fixture}});
    game.frames(1);
    auto* overlay = game.find("Canvas")->get<Overlay>();
    const media::Picture& p = overlay->seen;
    ASSERT_EQ(p.width, 1080);
    ASSERT_EQ(p.height, 1920);
    ASSERT_EQ(p.rgb.size(), 1080u * 1920 * 3);
    EXPECT_EQ(HeadlessGame::pixel(p, 10, 10), kGreen) << "rows run from the top";
    EXPECT_EQ(HeadlessGame::pixel(p, 10, 1910), kRed);
    // Canvas (520, 950) is inside "Over" only; (570, 950) inside both: the later sibling is on top.
    EXPECT_EQ(HeadlessGame::pixel(p, 520, 1920 - 950), kGreen);
    EXPECT_EQ(HeadlessGame::pixel(p, 570, 1920 - 950), kBlue);
    // The immediate pass: screen pixels y up, a 50-pixel square from (100, 100).
    EXPECT_EQ(HeadlessGame::pixel(p, 125, 1920 - 125), kBlue);
    EXPECT_EQ(HeadlessGame::pixel(p, 95, 1920 - 125), kRed);
}

TEST(Screen, CanvasIsScaledUniformlyAndLetterboxed) {
    testing_support::HeadlessOptions opt;
    opt.width = 600;   // wider than 9:16 for its height: bars left and right
    opt.height = 800;
    HeadlessGame game({{"Fixture", fixture}}, opt);
    EXPECT_EQ(game.engine().screen().width, 600);
    EXPECT_EQ(game.engine().screen().height, 800);
    game.frames(1);
    media::Picture p = game.screen();
    ASSERT_EQ(p.width, 600);
    float scale = 800 / 1920.0f;
    int canvas_w = static_cast<int>(1080 * scale);
    int left = (600 - canvas_w) / 2;
    EXPECT_NE(HeadlessGame::pixel(p, left / 2, 400), kRed) << "a bar beside the canvas";
    EXPECT_EQ(HeadlessGame::pixel(p, left + 5, 700), kRed);
    EXPECT_EQ(HeadlessGame::pixel(p, left + 5, 5), kGreen);

    // The game's picture (a photo): the canvas alone, at its reference size, no bar at its edges.
    media::Picture c = media::read_canvas(game.engine()).whole();
    ASSERT_EQ(c.width, 1080);
    ASSERT_EQ(c.height, 1920);
    EXPECT_EQ(HeadlessGame::pixel(c, 2, 960), kRed);
    EXPECT_EQ(HeadlessGame::pixel(c, 1077, 960), kRed);
    EXPECT_EQ(HeadlessGame::pixel(c, 540, 30), kGreen);
    EXPECT_EQ(HeadlessGame::pixel(c, 540, 1917), kRed);
}

// A scene whose background is red on its left half and blue on its right.
void halves(rt::Scene& s) {
    rt::Object& root = s.add_root("Canvas");
    root.rect.stretch();
    media::Pixels px(108, 192, 0xffff0000u);
    for (int y = 0; y < px.height; ++y)
        for (int x = px.width / 2; x < px.width; ++x) px.at(x, y) = 0xff0000ffu;
    rt::Object& bg = root.add_child("Background");
    bg.rect.stretch();
    auto& img = bg.add<ui::Image>(media::make_sprite("halves", std::move(px)));
    img.backdrop = true;
}

bool mostly_red(unsigned c) { return (c >> 16 & 0xff) > 2 * (c & 0xff) + 40; }
bool mostly_blue(unsigned c) { return (c & 0xff) > 2 * (c >> 16 & 0xff) + 40; }

TEST(Screen, LetterboxBarsMirrorTheScenesBackground) {
    // A landscape window: each bar is wider than the canvas, so the background is laid twice in it.
    HeadlessGame game({{"Halves", halves}}, {.width = 1920, .height = 1080});
    game.frames(1);
    media::Picture p = game.screen();
    int canvas_w = 1080 * 1080 / 1920, left = (1920 - canvas_w) / 2, right = left + canvas_w;
    EXPECT_TRUE(mostly_red(HeadlessGame::pixel(p, left + 5, 500))) << "the canvas's own left edge";
    EXPECT_TRUE(mostly_red(HeadlessGame::pixel(p, left - 5, 500))) << "mirrored at the left edge";
    EXPECT_TRUE(mostly_blue(HeadlessGame::pixel(p, right + 5, 500))) << "mirrored at the right edge";
    EXPECT_TRUE(mostly_blue(HeadlessGame::pixel(p, left - canvas_w + 5, 500))) << "the first copy's far side";
    EXPECT_TRUE(mostly_blue(HeadlessGame::pixel(p, left - canvas_w - 5, 500))) << "the second copy, not mirrored";
    EXPECT_NE(HeadlessGame::pixel(p, left - 5, 500), HeadlessGame::pixel(p, left + 5, 500)) << "the bars are veiled";
}

TEST(Screen, LetterboxBarsArePlainWithoutABackground) {
    HeadlessGame game({{"Fixture", fixture}}, {.width = 1920, .height = 1080});
    game.frames(1);
    media::Picture p = game.screen();
    EXPECT_EQ(HeadlessGame::pixel(p, 5, 500), HeadlessGame::pixel(p, 300, 900));
    EXPECT_EQ(HeadlessGame::pixel(p, 5, 500), HeadlessGame::pixel(p, 1910, 20));
    EXPECT_NE(HeadlessGame::pixel(p, 5, 500), kRed) << "the scene stays inside the canvas";
}

TEST(Screen, FramesWithoutChangesAreNotRedrawn) {
    HeadlessGame game({{"Fixture", fixture}});
    game.frames(2);
    auto before = game.backend().frames_drawn();
    game.frames(10);
    EXPECT_EQ(game.backend().frames_drawn(), before);
    game.find("Canvas/Later")->get<ui::Image>()->set_color(rgb(kGreen));
    game.frames(1);
    EXPECT_EQ(game.backend().frames_drawn(), before + 1);
    // Not redrawn, the screen still shows the last frame.
    game.frames(3);
    EXPECT_EQ(HeadlessGame::pixel(game.screen(), 570, 1920 - 950), kGreen);
}

}  // namespace
