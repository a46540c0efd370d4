/*
 * Draws a sprite or a plain filled rectangle, its colour multiplied by the tint of a button on the
 * same object and then by the draw context. The setters touch the object only on a real change.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace ui {

void Image::set_sprite(rt::SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    object().touch();
}

void Image::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    object().touch();
}

void Image::set_color(rt::Color c) {
    if (color_ == c) return;
    color_ = c;
    object().touch();
}

void Image::paint(media::Graphics& g, const media::DrawContext& ctx) {
    if (!enabled_ || (!sprite_ && !fill)) return;
    rt::Color c = color_;
    // The button on the same object shows its state through this image.
    if (auto* b = object().get<Button>()) {
        rt::Color t = b->tint();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    c = ctx.tint(c);
    // A fully transparent image also skips the set_backdrop call below.
    if (c.a <= 0) return;
    rt::Rect r = ctx.map(object().screen_rect());
    if (!sprite_) {
        g.fill_rect(r, c);
        return;
    }
    if (preserve_aspect && sprite_->width > 0 && sprite_->height > 0) {
        // The smaller ratio keeps the whole sprite inside: a 100 by 100 sprite in a 200 by 100
        // area gets k = 1 and is centred with 50 free on either side.
        float k = std::min(r.w / sprite_->width, r.h / sprite_->height);
        float w = sprite_->width * k, h = sprite_->height * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    g.draw_sprite(*sprite_, r, c);
    if (backdrop) g.set_backdrop(sprite_);
}

}  // namespace ui
