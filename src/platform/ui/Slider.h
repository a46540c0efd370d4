#pragma once
// A horizontal slider: dragging the knob (or pressing on the track) sets a value between min and max.
// Setting a new value fires on_value_changed; setting the value it already has fires nothing.

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Slider : public media::Visual, public PointerTarget {
public:
    void set_value(float v);                 // clamped to [min_value, max_value]
    void set_value_without_notify(float v);
    float value() const { return value_; }
    float normalized() const;                // 0..1 along the track

    rt::Event<float> on_value_changed;

    float min_value = 0;          // default 0
    float max_value = 1;          // default 1
    bool whole_numbers = false;   // round to integers; default off
    bool interactable = true;     // default on
    rt::Color track_color{0.93f, 0.86f, 0.95f, 1};
    rt::Color fill_color{0.98f, 0.55f, 0.75f, 1};
    rt::Color knob_color{1, 1, 1, 1};
    rt::Color knob_ring_color{0.85f, 0.4f, 0.62f, 1};
    rt::SpritePtr knob_sprite;    // drawn instead of the round knob when set

    void paint(media::Graphics& g, const media::DrawContext& ctx) override;
    bool handles_drag() const override { return interactable; }
    bool drags_at_once() const override { return true; }
    void drag_begin(rt::Vec2 p) override { follow(p); }
    void drag_move(rt::Vec2 p, rt::Vec2) override { follow(p); }

private:
    float clamp(float v) const;
    void follow(rt::Vec2 screen_px);
    float value_ = 0;
};

}  // namespace ui
