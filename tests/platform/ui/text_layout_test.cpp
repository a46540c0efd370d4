// Text layout against a font whose every character is half its size wide: which words share a line,
// where a long word breaks, how lines align, and that no piece of wrapped text is wider than its box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace {

// Every character (a UTF-8 code point) is px / 2 wide; a line is 1.25 px high with its baseline 1 px down.
class EvenFont : public media::Graphics {
public:
    bool drawing() const override { return false; }
    void draw_sprite(const rt::Sprite&, rt::Rect, rt::Color) override {}
    void fill_rect(rt::Rect, rt::Color) override {}
    void push_clip(rt::Rect) override {}
    void pop_clip() override {}
    media::FontMetrics font_metrics(int px, bool) override { return {float(px), px * 0.25f, px * 1.25f}; }
    float text_width(std::string_view s, int px, bool) override {
        int chars = 0;
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        return chars * px / 2.0f;
    }
    void draw_text(std::string_view, int, bool, rt::Vec2, rt::Color) override {}
};

// The pieces' texts, a line a string, pieces of one line joined by '|'.
std::vector<std::string> lines_of(const ui::TextBlock& b) {
    std::vector<std::string> out;
    float baseline = 1e30f;
    for (const auto& p : b.pieces) {
        float base = p.box.y + p.box.h - p.px;  // the font's ascent is its size
        if (base < baseline - 0.5f) {
            out.emplace_back();
            baseline = base;
        } else {
            out.back() += "|";
        }
        out.back() += p.text;
    }
    return out;
}

ui::TextRun run(std::string text, int px = 20, int link = -1) { return {std::move(text), px, false, {}, link}; }

struct Case {
    const char* what;
    std::vector<ui::TextRun> runs;
    float width;  // of the box; at 20 px a character is 10 wide
    std::vector<std::string> lines;
};

TEST(TextLayout, SetsWordsOnLinesNoWiderThanTheBox) {
    const Case cases[] = {
        {"one line that fits", {run("a bb ccc")}, 100, {"a bb ccc"}},
        {"a word that does not fit goes down", {run("aaaa bbbb cccc")}, 95, {"aaaa bbbb", "cccc"}},
        {"a wrapped line starts without its space", {run("aaaa    bbbb")}, 60, {"aaaa", "bbbb"}},
        {"trailing blanks are dropped", {run("aa   ")}, 100, {"aa"}},
        {"a word longer than the line breaks between characters", {run("abcdefghij")}, 40, {"abcd", "efgh", "ij"}},
        {"a long word after a short one breaks too", {run("x abcdefghij")}, 40, {"x", "abcd", "efgh", "ij"}},
        {"characters of several bytes stay whole", {run("\xC3\xA9\xC3\xA9\xC3\xA9")}, 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"a broken sequence breaks byte by byte", {run("\xE7\xE7\xE7")}, 15, {"\xE7", "\xE7", "\xE7"}},
        {"a break starts a line", {run("aa\nbb")}, 500, {"aa", "bb"}},
        {"runs of one style become one piece", {run("aa "), run("bb")}, 500, {"aa bb"}},
        {"a link stays a piece of its own", {run("see "), run("here", 20, 0), run(" now")}, 500, {"see |here| now"}},
        {"a run continues the line it starts on", {run("aaa "), run("bb cc", 40)}, 110, {"aaa |bb", "cc"}},
    };
    EvenFont font;
    for (const Case& c : cases) {
        ui::TextBlock b = ui::layout_text(font, c.runs, {0, 0, c.width, 400}, {});
        EXPECT_EQ(lines_of(b), c.lines) << c.what;
        for (const auto& p : b.pieces) EXPECT_LE(p.box.w, c.width) << c.what << ": " << p.text;
    }
}

TEST(TextLayout, EmptyLinesKeepTheirHeightAndBlocksCountTheirLines) {
    EvenFont font;
    ui::TextBlock b = ui::layout_text(font, {run("a\n\nb", 40)}, {0, 0, 500, 500}, {});
    EXPECT_EQ(b.lines, 3);
    EXPECT_FLOAT_EQ(b.height, 3 * 50.0f);
    ASSERT_EQ(b.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(b.pieces[0].box.y - b.pieces[1].box.y, 2 * 50.0f);
}

TEST(TextLayout, WithoutWrappingALineRunsPastTheBox) {
    EvenFont font;
    ui::TextLayoutOptions o;
    o.wrap = false;
    ui::TextBlock b = ui::layout_text(font, {run("aaaa bbbb cccc")}, {0, 0, 50, 100}, o);
    EXPECT_EQ(lines_of(b), std::vector<std::string>{"aaaa bbbb cccc"});
    EXPECT_FLOAT_EQ(b.width, 140);
}

TEST(TextLayout, AlignsLinesInTheBoxAndLinesUpBaselines) {
    struct Row {
        ui::HAlign h;
        ui::VAlign v;
        float x, top;  // of the first piece: its left edge and the top of its line box (y up)
    };
    const Row rows[] = {
        {ui::HAlign::Left, ui::VAlign::Top, 0, 200},
        {ui::HAlign::Center, ui::VAlign::Middle, 30, 125},  // 40 wide in 100; 50 high in 200
        {ui::HAlign::Right, ui::VAlign::Bottom, 60, 50},
    };
    EvenFont font;
    for (const Row& r : rows) {
        ui::TextLayoutOptions o;
        o.align = r.h;
        o.valign = r.v;
        ui::TextBlock b = ui::layout_text(font, {run("ab", 40)}, {0, 0, 100, 200}, o);
        ASSERT_EQ(b.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(b.pieces[0].box.x, r.x);
        EXPECT_FLOAT_EQ(b.pieces[0].box.y + b.pieces[0].box.h, r.top);
    }
    // A small piece beside a large one sits lower in its box, so that both stand on one baseline.
    ui::TextBlock b = ui::layout_text(font, {run("A", 40), run("a", 20)}, {0, 0, 500, 200}, {});
    ASSERT_EQ(b.pieces.size(), 2u);
    float base_large = b.pieces[0].box.y + b.pieces[0].box.h - 40;
    float base_small = b.pieces[1].box.y + b.pieces[1].box.h - 20;
    EXPECT_FLOAT_EQ(base_large, base_small);
    EXPECT_FLOAT_EQ(b.pieces[1].box.x, 20);
}

}  // namespace
