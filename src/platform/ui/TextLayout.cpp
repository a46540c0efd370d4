#include "platform/ui/TextLayout.h"

#include <algorithm>

// Four phases, each a function of its own: the runs are cut into words, spaces and breaks; the words
// are set on lines no wider than the box (a word longer than a line is broken between characters);
// each line's neighbouring words of one style become pieces and are measured; the lines are placed in
// the box by the alignment.
namespace ui {
namespace {

// A word, a stretch of blanks or a line break of one run.
struct Token {
    enum Kind { Word, Space, Break } kind;
    int run;
    std::string text;
};

// A token set on a line, with its width.
struct Item {
    int run;
    std::string text;
    float width;
    bool space;
};

struct Line {
    std::vector<Item> items;
    int empty_run = -1;  // a line with no items keeps the height of this run's font
};

struct MeasuredLine {
    std::vector<PlacedText> pieces;
    float width = 0, ascent = 0, height = 0;
};

// The bytes of the character at `i`; a broken sequence counts byte by byte, as the font draws it.
std::size_t utf8_len(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
bool blank(char c) { return c == ' ' || c == '\t'; }

std::vector<Token> tokens_of(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t j = i + 1;
            if (s[i] == '\n') {
                out.push_back({Token::Break, r, {}});
            } else if (blank(s[i])) {
                while (j < s.size() && blank(s[j])) ++j;
                out.push_back({Token::Space, r, std::string(j - i, ' ')});
            } else {
                while (j < s.size() && !blank(s[j]) && s[j] != '\n') ++j;
                out.push_back({Token::Word, r, s.substr(i, j - i)});
            }
            i = j;
        }
    }
    return out;
}

bool same_style(const TextRun& a, const TextRun& b) {
    return a.link == b.link && a.px == b.px && a.bold == b.bold && a.color == b.color;
}

// Sets tokens on lines. A word goes down when the line with it would be wider than the box, measured
// two ways: as the sum of its words' widths, and as the pieces it will be drawn as (a piece measured
// whole may be wider than its words one by one, by their kerning and rounding).
class LineSetter {
public:
    LineSetter(media::Graphics& g, const std::vector<TextRun>& runs, float max_w) : g_(g), runs_(runs), max_w_(max_w) {}

    std::vector<Line> set(const std::vector<Token>& tokens) {
        for (const Token& t : tokens) {
            switch (t.kind) {
                case Token::Break:
                    if (lines_.back().items.empty()) lines_.back().empty_run = t.run;
                    new_line();
                    lines_.back().empty_run = t.run;
                    break;
                case Token::Space:
                    if (!lines_.back().items.empty()) append(t.run, t.text, true);  // a wrapped line starts without its space
                    break;
                case Token::Word: word(t.run, t.text); break;
            }
        }
        for (Line& line : lines_)
            while (!line.items.empty() && line.items.back().space) line.items.pop_back();
        return std::move(lines_);
    }

private:
    float width_of(int run, const std::string& text) { return g_.text_width(text, runs_[run].px, runs_[run].bold); }
    bool continues_tail(int run) const { return tail_run_ >= 0 && same_style(runs_[tail_run_], runs_[run]); }
    // The line's width as drawn, were `text` of `run` added to it.
    float drawn_width_with(int run, const std::string& text) {
        if (continues_tail(run)) return settled_ + width_of(run, tail_ + text);
        return settled_ + tail_w_ + width_of(run, text);
    }
    void append(int run, std::string text, bool space) {
        float w = width_of(run, text);
        if (continues_tail(run)) {
            tail_ += text;
            tail_w_ = width_of(run, tail_);
        } else {
            settled_ += tail_w_;
            tail_ = text;
            tail_run_ = run;
            tail_w_ = w;
        }
        sum_ += w;
        lines_.back().items.push_back({run, std::move(text), w, space});
    }
    void new_line() {
        lines_.emplace_back();
        settled_ = tail_w_ = sum_ = 0;
        tail_.clear();
        tail_run_ = -1;
    }
    void word(int run, const std::string& text) {
        float w = width_of(run, text);
        if (!lines_.back().items.empty() && (sum_ + w > max_w_ || drawn_width_with(run, text) > max_w_)) new_line();
        if (w > max_w_) return broken_word(run, text);
        append(run, text, false);
    }
    // A word longer than the line, broken between characters: each part as long as still fits.
    void broken_word(int run, const std::string& text) {
        std::string part;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = utf8_len(text, i);
            std::string next = part + text.substr(i, n);
            if (!part.empty() && width_of(run, next) > max_w_) {
                append(run, std::move(part), false);
                new_line();
                part = text.substr(i, n);
            } else {
                part = std::move(next);
            }
            i += n;
        }
        if (!part.empty()) append(run, std::move(part), false);
    }

    media::Graphics& g_;
    const std::vector<TextRun>& runs_;
    float max_w_;
    std::vector<Line> lines_{1};
    // The line being set: the sum of its items' widths, and its width as drawn (the pieces before the
    // last one, measured whole, then the last piece so far).
    float sum_ = 0;
    float settled_ = 0;
    std::string tail_;
    int tail_run_ = -1;
    float tail_w_ = 0;
};

MeasuredLine measure(media::Graphics& g, const std::vector<TextRun>& runs, const Line& line) {
    MeasuredLine out;
    int last_run = -1;
    for (const Item& it : line.items) {
        const TextRun& tr = runs[it.run];
        if (last_run >= 0 && same_style(runs[last_run], tr)) out.pieces.back().text += it.text;
        else out.pieces.push_back({it.text, tr.px, tr.bold, tr.color, tr.link, {}});
        last_run = it.run;
    }
    for (PlacedText& p : out.pieces) {
        p.box.w = g.text_width(p.text, p.px, p.bold);
        media::FontMetrics m = g.font_metrics(p.px, p.bold);
        p.box.h = m.line_height;
        out.width += p.box.w;
        out.ascent = std::max(out.ascent, m.ascent);
        out.height = std::max(out.height, m.line_height);
    }
    if (out.pieces.empty()) {
        int r = line.empty_run >= 0 ? line.empty_run : (runs.empty() ? -1 : 0);
        if (r >= 0) {
            media::FontMetrics m = g.font_metrics(runs[r].px, runs[r].bold);
            out.height = m.line_height;
            out.ascent = m.ascent;
        }
    }
    return out;
}

TextBlock place(media::Graphics& g, std::vector<MeasuredLine> lines, rt::Rect area, const TextLayoutOptions& opt) {
    TextBlock block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        block.height += lines[i].height * (i + 1 < lines.size() ? opt.line_spacing : 1);
        block.width = std::max(block.width, lines[i].width);
    }
    block.lines = static_cast<int>(lines.size());
    float top = area.y + area.h;
    if (opt.valign == VAlign::Middle) top -= (area.h - block.height) / 2;
    else if (opt.valign == VAlign::Bottom) top -= area.h - block.height;
    for (MeasuredLine& line : lines) {
        float x = area.x;
        if (opt.align == HAlign::Center) x += (area.w - line.width) / 2;
        else if (opt.align == HAlign::Right) x += area.w - line.width;
        for (PlacedText& p : line.pieces) {
            float piece_top = top - (line.ascent - g.font_metrics(p.px, p.bold).ascent);  // baselines line up
            p.box.x = x;
            p.box.y = piece_top - p.box.h;
            x += p.box.w;
            block.pieces.push_back(std::move(p));
        }
        top -= line.height * opt.line_spacing;
    }
    return block;
}

}  // namespace

TextBlock layout_text(media::Graphics& g, const std::vector<TextRun>& runs, rt::Rect area, const TextLayoutOptions& opt) {
    const float max_w = opt.wrap ? std::max(area.w, 1.0f) : 1e30f;
    std::vector<Line> lines = LineSetter(g, runs, max_w).set(tokens_of(runs));
    std::vector<MeasuredLine> measured;
    measured.reserve(lines.size());
    for (const Line& line : lines) measured.push_back(measure(g, runs, line));
    return place(g, std::move(measured), area, opt);
}

}  // namespace ui
