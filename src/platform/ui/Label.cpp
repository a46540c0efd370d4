/*
 * Caches laid-out text in two stages: pieces measured at origin (0, 0), then a copy shifted to
 * where the rectangle lies. A setter that really changes something drops the first stage and
 * touches the object, while the public option fields are noticed through a key compared in
 * layout(). Painting asks layout() for the placed copy and maps it into the drawing context.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace ui {

void Label::changed() {
    valid_ = false;
    object().touch();
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Label::set_color(rt::Color c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void Label::set_size(float s) {
    if (s == size_) return;
    size_ = s;
    changed();
}

std::vector<TextRun> Label::runs(int px) const { return {{text_, px, bold, color_, -1}}; }

const TextBlock& Label::layout() {
    auto* g = media::graphics();
    if (!g) {
        block_ = {};
        return block_;
    }
    rt::Rect area = object().screen_rect();
    std::string key = std::to_string(static_cast<int>(align)) + "/" + std::to_string(static_cast<int>(valign)) + "/" +
                      (wrap ? "w" : "n") + (bold ? "b" : "r") + std::to_string(line_spacing);
    // Moving the label (a scrolled list) only moves its pieces; the words are measured again only
    // when the text, its size or the rectangle's size changes.
    if (!valid_ || laid_size_.x != area.w || laid_size_.y != area.h || key != options_key_) {
        // The size is in canvas units: 48 at scale 0.5 becomes 24 px, and the result never falls
        // below 1 px.
        float scale = object().engine() ? object().engine()->screen().scale() : 1;
        int px = std::max(1, static_cast<int>(std::lround(size_ * scale)));
        local_ = layout_text(*g, runs(px), {0, 0, area.w, area.h}, {align, valign, wrap, line_spacing});
        laid_size_ = {area.w, area.h};
        options_key_ = key;
        valid_ = true;
        // A far-off position makes the test below fail to match, so the new pieces reach block_
        // even when the rectangle has not moved.
        placed_at_ = {-1e9f, -1e9f};
    }
    if (placed_at_.x != area.x || placed_at_.y != area.y) {
        block_ = local_;
        for (auto& p : block_.pieces) {
            p.box.x += area.x;
            p.box.y += area.y;
        }
        placed_at_ = {area.x, area.y};
    }
    return block_;
}

void Label::paint(media::Graphics& g, const media::DrawContext& ctx) {
    if (text_.empty()) return;
    const TextBlock& b = layout();
    for (auto& p : b.pieces) {
        rt::Rect r = ctx.map(p.box);
        int px = ctx.scale == 1 ? p.px : std::max(1, static_cast<int>(std::lround(p.px * ctx.scale)));
        // With y pointing up, r.y + r.h is the top edge, so the text is placed by its top left
        // corner.
        g.draw_text(p.text, px, p.bold, {r.x, r.y + r.h}, ctx.tint(p.color));
    }
}

}  // namespace ui
