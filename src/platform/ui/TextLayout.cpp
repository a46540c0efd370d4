#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace ui {
namespace {
struct Item {
    int run;
    std::string text;
    float width;
    bool space;
};
struct Line {
    std::vector<Item> items;
    float width = 0;           // without trailing spaces
    int empty_run = -1;        // a line with no items keeps the height of this run's font
};

std::size_t utf8_len(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; }
}  // namespace

TextBlock layout_text(media::Graphics& g, const std::vector<TextRun>& runs, rt::Rect area, const TextLayoutOptions& opt) {
    const float max_w = opt.wrap ? std::max(area.w, 1.0f) : 1e30f;
    std::vector<Line> lines(1);
    auto place = [&](int run, std::string text, bool space) {
        Line& line = lines.back();
        float w = g.text_width(text, runs[run].px, runs[run].bold);
        if (space) {
            if (line.items.empty()) return;  // a wrapped line starts without its space
            line.items.push_back({run, std::move(text), w, true});
            return;
        }
        float used = 0;
        for (auto& it : line.items) used += it.width;
        if (used + w > max_w && !line.items.empty()) {
            lines.emplace_back();
            return void(lines.back().items.push_back({run, std::move(text), w, false}));
        }
        if (w > max_w) {
            // A word longer than the line: break it between characters.
            std::string part;
            for (std::size_t i = 0; i < text.size();) {
                std::size_t n = utf8_len(static_cast<unsigned char>(text[i]));
                std::string next = part + text.substr(i, n);
                if (!part.empty() && g.text_width(next, runs[run].px, runs[run].bold) > max_w) {
                    lines.back().items.push_back({run, part, g.text_width(part, runs[run].px, runs[run].bold), false});
                    lines.emplace_back();
                    part = text.substr(i, n);
                } else {
                    part = std::move(next);
                }
                i += n;
            }
            if (!part.empty()) lines.back().items.push_back({run, part, g.text_width(part, runs[run].px, runs[run].bold), false});
            return;
        }
        line.items.push_back({run, std::move(text), w, false});
    };
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '\n') {
                if (lines.back().items.empty()) lines.back().empty_run = r;
                lines.emplace_back();
                lines.back().empty_run = r;
                ++i;
            } else if (c == ' ' || c == '\t') {
                std::size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
                place(r, std::string(j - i, ' '), true);
                i = j;
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n') ++j;
                place(r, s.substr(i, j - i), false);
                i = j;
            }
        }
    }
    // Merge neighbouring items of one run into pieces, measure the lines.
    TextBlock block;
    struct LineOut {
        std::vector<PlacedText> pieces;
        float width = 0, ascent = 0, height = 0;
    };
    std::vector<LineOut> out;
    for (auto& line : lines) {
        while (!line.items.empty() && line.items.back().space) line.items.pop_back();
        LineOut lo;
        for (auto& it : line.items) {
            if (!lo.pieces.empty() && lo.pieces.back().link == runs[it.run].link &&
                lo.pieces.back().px == runs[it.run].px && lo.pieces.back().bold == runs[it.run].bold &&
                lo.pieces.back().color == runs[it.run].color) {
                lo.pieces.back().text += it.text;
            } else {
                const TextRun& tr = runs[it.run];
                lo.pieces.push_back({it.text, tr.px, tr.bold, tr.color, tr.link, {}});
            }
        }
        for (auto& p : lo.pieces) {
            p.box.w = g.text_width(p.text, p.px, p.bold);
            auto m = g.font_metrics(p.px, p.bold);
            p.box.h = m.line_height;
            lo.width += p.box.w;
            lo.ascent = std::max(lo.ascent, m.ascent);
            lo.height = std::max(lo.height, m.line_height);
        }
        if (lo.pieces.empty()) {
            int r = line.empty_run >= 0 ? line.empty_run : (runs.empty() ? -1 : 0);
            if (r >= 0) {
                auto m = g.font_metrics(runs[r].px, runs[r].bold);
                lo.height = m.line_height;
                lo.ascent = m.ascent;
            }
        }
        out.push_back(std::move(lo));
    }
    float total = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        total += out[i].height * (i + 1 < out.size() ? opt.line_spacing : 1);
        block.width = std::max(block.width, out[i].width);
    }
    block.height = total;
    block.lines = static_cast<int>(out.size());
    float top = area.y + area.h;
    if (opt.valign == VAlign::Middle) top -= (area.h - total) / 2;
    else if (opt.valign == VAlign::Bottom) top -= area.h - total;
    for (auto& lo : out) {
        float x = area.x;
        if (opt.align == HAlign::Center) x += (area.w - lo.width) / 2;
        else if (opt.align == HAlign::Right) x += area.w - lo.width;
        for (auto& p : lo.pieces) {
            float asc = g.font_metrics(p.px, p.bold).ascent;
            float piece_top = top - (lo.ascent - asc);  // baselines line up
            p.box.x = x;
            p.box.y = piece_top - p.box.h;
            x += p.box.w;
            block.pieces.push_back(std::move(p));
        }
        top -= lo.height * opt.line_spacing;
    }
    return block;
}

}  // namespace ui
