/*
 * Turns tagged text into styled runs in a single pass, holding colours and sizes on stacks, bold
 * as a depth and the link as one current number. Text gathers in cur until a style changes, when
 * flush() closes the run with the style it was written in. Label's layout takes its runs from
 * here, and the link queries parse the text again; links are numbered in order of appearance, so a
 * piece's number also serves as the index for link_id.
 */
#include "platform/ui/RichText.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace ui {
namespace {
bool parse_hex_colour(std::string_view v, rt::Color& out) {
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    unsigned vals[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        char buf[3] = {v[i + 1], v[i + 2], 0};
        char* end = nullptr;
        unsigned long x = std::strtoul(buf, &end, 16);
        // Both characters must be hex digits: "0G" stops after one and the colour is refused.
        // "#FF8000" gives 255, 128 and 0, with alpha left at 255.
        if (end != buf + 2) return false;
        vals[i / 2] = static_cast<unsigned>(x);
    }
    out = {vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f};
    return true;
}

std::string unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
}
}  // namespace

std::vector<TextRun> RichText::parse(int px, std::vector<std::string>* links) const {
    const std::string& s = text();
    float scale = object().engine() ? object().engine()->screen().scale() : 1;
    std::vector<TextRun> out;
    // The label's own colour and size form the bottom of each stack. Closing tags never pop them,
    // so a stray one changes nothing and back() always has an element.
    std::vector<rt::Color> colours{color()};
    std::vector<int> sizes{px};
    // A bold label starts one level deep, so a closing b tag can switch its bold off; the depth
    // stops at 0.
    int bold = this->bold ? 1 : 0;
    int link = -1, link_count = 0;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        out.push_back({cur, sizes.back(), bold > 0, colours.back(), link});
        cur.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(s.data() + i + 1, close - i - 1);
                bool known = true;
                std::string_view name = tag.substr(0, tag.find('='));
                std::string_view value = tag.find('=') == std::string_view::npos ? std::string_view{} : tag.substr(tag.find('=') + 1);
                if (tag == "b") { flush(); ++bold; }
                else if (tag == "/b") { flush(); bold = std::max(0, bold - 1); }
                else if (tag == "i" || tag == "/i" || tag == "u" || tag == "/u") { /* no italic or underline face */ }
                else if (tag == "br") { cur += '\n'; }
                else if (name == "color" && !value.empty()) {
                    rt::Color c;
                    // Flushing comes before the push, otherwise the text already gathered would
                    // take the new colour. A colour that cannot be read leaves the tag in the text
                    // as written.
                    if (parse_hex_colour(value, c)) { flush(); colours.push_back(c); }
                    else known = false;
                }
                else if (tag == "/color") { flush(); if (colours.size() > 1) colours.pop_back(); }
                else if (name == "size" && !value.empty()) {
                    std::string v = unquote(value);
                    char* end = nullptr;
                    double n = std::strtod(v.c_str(), &end);
                    if (end == v.c_str() || n <= 0) known = false;
                    else {
                        flush();
                        // A percentage is taken from the label's px, not the enclosing size, so
                        // nested ones do not multiply: with px 48, "150%" gives 72. A plain number
                        // is in canvas units: 20 at scale 2 gives 40.
                        int p = (*end == '%') ? static_cast<int>(std::lround(px * n / 100)) : static_cast<int>(std::lround(n * scale));
                        sizes.push_back(std::max(1, p));
                    }
                }
                else if (tag == "/size") { flush(); if (sizes.size() > 1) sizes.pop_back(); }
                else if (name == "link") {
                    flush();
                    // Links do not nest: a new one replaces the current one, and the closing tag
                    // returns to no link at all.
                    link = link_count++;
                    if (links) links->push_back(unquote(value));
                }
                else if (tag == "/link") { flush(); link = -1; }
                else known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the "<" of an unknown tag is copied before the scan resumes, so a real tag behind
        // it still works: in "1 < 2 <b>x" the first "<" is shown and the x is bold.
        cur += s[i++];
    }
    flush();
    return out;
}

std::vector<TextRun> RichText::runs(int px) const { return parse(px, nullptr); }

int RichText::link_count() const {
    std::vector<std::string> links;
    // The pixel size passed here affects only the runs' sizes, not which links are found.
    parse(32, &links);
    return static_cast<int>(links.size());
}

std::string RichText::link_id(int index) const {
    std::vector<std::string> links;
    parse(32, &links);
    return index >= 0 && index < static_cast<int>(links.size()) ? links[index] : std::string();
}

std::string RichText::plain_text() const {
    std::string out;
    for (auto& r : parse(32, nullptr)) out += r.text;
    return out;
}

int RichText::link_at(rt::Vec2 p, std::string* id) {
    // Calling layout() first brings the boxes up to date with the text and the rectangle before
    // the point is tested.
    for (auto& piece : layout().pieces)
        if (piece.link >= 0 && piece.box.contains(p)) {
            if (id) *id = link_id(piece.link);
            return piece.link;
        }
    if (id) id->clear();
    return -1;
}

}  // namespace ui
