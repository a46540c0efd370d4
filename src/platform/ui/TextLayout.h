#pragma once
// Lays styled runs of text out in a rectangle: word wrapping, alignment, line heights that follow
// the largest font on each line. Everything in screen pixels, y up.

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/Graphics.h"

namespace ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextRun {
    std::string text;  // UTF-8; '\n' breaks the line
    int px = 32;       // font size in pixels
    bool bold = false;
    rt::Color color{};
    int link = -1;     // index of the link it belongs to, -1 for none
};

struct PlacedText {
    std::string text;
    int px = 32;
    bool bold = false;
    rt::Color color{};
    int link = -1;
    rt::Rect box;      // the line box of this piece, screen pixels, y up
};

struct TextBlock {
    std::vector<PlacedText> pieces;
    float width = 0, height = 0;  // of the text as laid out
    int lines = 0;
};

struct TextLayoutOptions {
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    float line_spacing = 1;
};

TextBlock layout_text(media::Graphics& g, const std::vector<TextRun>& runs, rt::Rect area, const TextLayoutOptions& opt);

}  // namespace ui
