#include "platform/ui/Image.h"

#include "platform/core/Object.h"

namespace ui {

void Image::set_sprite(rt::SpritePtr sprite) {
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

}  // namespace ui
