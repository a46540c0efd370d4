#pragma once
// An image draws a sprite stretched into its object's rectangle, tinted by a colour.
// It has an on/off switch of its own, separate from whether its object is shown.
// Without a sprite it shows nothing, unless `fill` makes it a plain coloured panel.

#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Image : public media::Visual, public PointerTarget {
public:
    Image() = default;
    explicit Image(rt::SpritePtr sprite) : sprite_(std::move(sprite)) {}

    void set_sprite(rt::SpritePtr sprite);
    const rt::SpritePtr& sprite() const { return sprite_; }
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    void set_color(rt::Color c);
    rt::Color color() const { return color_; }
    void set_alpha(float a) { set_color({color_.r, color_.g, color_.b, a}); }

    bool preserve_aspect = false;   // fit the sprite inside the rectangle instead of stretching; default off
    bool raycast_target = true;     // blocks taps to controls below it; default on
    bool fill = false;              // without a sprite, fill the rectangle with the colour; default off
    bool backdrop = false;          // the scene's background: also shown in the letterbox bars; default off

    void paint(media::Graphics& g, const media::DrawContext& ctx) override;
    bool receives_pointer() const override { return enabled_ && raycast_target; }

private:
    rt::SpritePtr sprite_;
    rt::Color color_{};
    bool enabled_ = true;
};

}  // namespace ui
