// One font file serves every size: asking for another size and back gives the same measures as
// before, and the regular and bold faces keep their own sizes. Text pictures are kept while drawn,
// and made only for lines that show.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/media/Graphics.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "support/HeadlessGame.h"

namespace {

TEST(Fonts, EverySizeMeasuresAsItsOwnWhateverWasAskedBefore) {
    testing_support::HeadlessGame game;
    media::Graphics* g = media::graphics();
    ASSERT_NE(g, nullptr);
    const std::string text = "Doll Makeover";
    const float small = g->text_width(text, 20, false);
    const media::FontMetrics small_metrics = g->font_metrics(20, false);
    const float small_bold = g->text_width(text, 20, true);
    ASSERT_GT(small, 0);
    struct Step {
        int px;
        bool bold;
    } steps[] = {{40, false}, {20, true}, {33, false}, {20, false}, {40, true}, {20, false}};
    for (const Step& s : steps) {
        float w = g->text_width(text, s.px, s.bold);
        float expected = (s.bold ? small_bold : small) * s.px / 20.0f;
        EXPECT_NEAR(w, expected, expected * 0.12f) << s.px << (s.bold ? " bold" : "");
        if (s.px == 20) {
            EXPECT_EQ(w, s.bold ? small_bold : small) << "the same size measures the same";
        }
    }
    EXPECT_EQ(g->font_metrics(20, false).line_height, small_metrics.line_height);
    EXPECT_EQ(g->font_metrics(20, false).ascent, small_metrics.ascent);
    EXPECT_GT(g->font_metrics(40, false).line_height, 1.8f * small_metrics.line_height);
    EXPECT_GT(small_bold, small) << "the bold face is its own";
}

}  // namespace

namespace {
std::filesystem::path font_file(const char* name) { return std::filesystem::path(DM_TEST_RESOURCES) / "Fonts" / name; }

// SDL and its fonts started, and a software renderer over a picture of its own to make text with.
struct TextTarget {
    testing_support::HeadlessGame game;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    explicit TextTarget(int side)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~TextTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};
}  // namespace

TEST(Fonts, TextPicturesNotDrawnLatelyGoOnceTheyHoldTooMuch) {
    TextTarget target(64);
    SDL_Renderer* r = target.renderer;
    ASSERT_NE(r, nullptr);
    {
        sdl::Fonts fonts(font_file("Andika-Regular.ttf"), font_file("Andika-Bold.ttf"));
        // A few texts stay, however long ago they were drawn: making them again would cost more.
        fonts.text(r, "Well done!", 40, false, 1);
        fonts.text(r, "Photo saved!", 40, true, 1);
        fonts.trim(100);
        const std::size_t few = fonts.text_bytes();
        EXPECT_GT(few, 0u);
        // A long text's lines, drawn once at frame 1, then a line drawn at frame 9.
        for (int i = 0; fonts.text_bytes() <= sdl::Fonts::kTextBytes; ++i)
            fonts.text(r, "Line " + std::to_string(i) + " of a long text that scrolls by, word after word", 40, false, 1);
        const sdl::Fonts::Text* recent = fonts.text(r, "Still on the screen", 40, false, 9);
        ASSERT_NE(recent, nullptr);
        const std::size_t recent_bytes = static_cast<std::size_t>(recent->w) * recent->h * 4;
        fonts.trim(10);
        EXPECT_EQ(fonts.text_bytes(), recent_bytes) << "only the text drawn in the last frames stays";
        EXPECT_EQ(fonts.text(r, "Still on the screen", 40, false, 10), recent) << "kept, not made again";
    }
}

// A line of a long text scrolled out of its view makes no picture; one that shows even in part does.
TEST(Fonts, OnlyLinesInsideTheClipMakePictures) {
    TextTarget target(400);
    SDL_Renderer* r = target.renderer;
    ASSERT_NE(r, nullptr);
    {
        sdl::Fonts fonts(font_file("Andika-Regular.ttf"), font_file("Andika-Bold.ttf"));
        sdl::Renderer painter(r, fonts, [](const rt::Sprite&, media::DecodeSize) { return nullptr; });
        const float h = float(TTF_FontHeight(fonts.font(30, false)));
        // The view: y from 100 to 300 (y up); a line's top-left corner is given, so it spans [top - h, top].
        struct Line {
            const char* where;
            float top;
            bool made;
        } lines[] = {
            {"inside", 250, true},
            {"above", 300 + h + 2, false},
            {"below", 100 - 2, false},
            {"across the top edge", 310, true},
            {"across the bottom edge", 100 + h / 2, true},
        };
        for (const Line& l : lines) {
            painter.begin_frame(true, 400, 1);
            painter.push_clip({0, 100, 400, 200});
            const std::size_t before = fonts.text_bytes();
            painter.draw_text(std::string("A line ") + l.where, 30, false, {10, l.top}, {1, 1, 1, 1});
            EXPECT_EQ(fonts.text_bytes() > before, l.made) << l.where;
            painter.pop_clip();
        }
    }
}
