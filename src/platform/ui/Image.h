#pragma once
// An image draws a sprite stretched into its object's rectangle, tinted by a colour.
// It has an on/off switch of its own, separate from whether its object is shown.

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"

namespace ui {

class Image : public rt::Component {
public:
    void set_sprite(rt::SpritePtr sprite);
    const rt::SpritePtr& sprite() const { return sprite_; }
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    void set_color(rt::Color c);
    rt::Color color() const { return color_; }
    void set_alpha(float a) { set_color({color_.r, color_.g, color_.b, a}); }

    bool preserve_aspect = false;   // fit the sprite inside the rectangle instead of stretching; default off
    bool raycast_target = true;     // blocks taps to controls below it; default on

private:
    rt::SpritePtr sprite_;
    rt::Color color_{};
    bool enabled_ = true;
};

}  // namespace ui
