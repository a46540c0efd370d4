/*
 * Keeps a number between two limits, sets it from a screen position and draws it as track, fill
 * and knob. The knob is as wide as the slider is high, and both follow() and paint() let it travel
 * over the width less one knob, so the two must change together.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/media/Shapes.h"

namespace ui {

float Slider::clamp(float v) const {
    // Ordering the limits allows a reversed range, since std::clamp requires the lower one first.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value_without_notify(float v) {
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    object().touch();
}

void Slider::set_value(float v) {
    // Clamping before comparing means that pushing past a limit already reached raises no event.
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    object().touch();
    on_value_changed.invoke(value_);
}

float Slider::normalized() const {
    // Equal limits would divide by zero. A reversed range works: 7 between 10 and 0 gives 0.3.
    return max_value == min_value ? 0 : std::clamp((value_ - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::follow(rt::Vec2 p) {
    rt::Rect r = object().screen_rect();
    float knob = r.h;
    float usable = r.w - knob;
    // Measured to the knob's centre: at width 220 and height 20, a point 110 from the left gives
    // (110 - 10) / 200 = 0.5.
    float t = usable > 0 ? (p.x - r.x - knob / 2) / usable : 0;
    set_value(min_value + std::clamp(t, 0.0f, 1.0f) * (max_value - min_value));
}

void Slider::paint(media::Graphics& g, const media::DrawContext& ctx) {
    rt::Rect r = ctx.map(object().screen_rect());
    float knob = r.h;
    float th = std::max(4.0f, r.h * 0.36f);
    rt::Rect track{r.x + knob / 4, r.y + (r.h - th) / 2, r.w - knob / 2, th};
    int rad = static_cast<int>(th / 2);
    auto dim = [&](rt::Color c) { return ctx.tint(interactable ? c : rt::Color{c.r, c.g, c.b, c.a * 0.5f}); };
    g.draw_sprite(*media::rounded_rect_sprite(int(track.w), int(track.h), rad), track, dim(track_color));
    float kx = r.x + (r.w - knob) * normalized();
    // The fill ends under the knob's centre but is at least th wide, leaving room for its rounded
    // ends.
    rt::Rect fill{track.x, track.y, std::max(th, kx + knob / 2 - track.x), th};
    g.draw_sprite(*media::rounded_rect_sprite(int(fill.w), int(fill.h), rad), fill, dim(fill_color));
    rt::Rect k{kx, r.y, knob, knob};
    if (knob_sprite) {
        g.draw_sprite(*knob_sprite, k, dim({1, 1, 1, 1}));
        return;
    }
    g.draw_sprite(*media::circle_sprite(int(knob)), k, dim(knob_ring_color));
    float in = knob * 0.16f;
    g.draw_sprite(*media::circle_sprite(int(knob - 2 * in)), {k.x + in, k.y + in, knob - 2 * in, knob - 2 * in}, dim(knob_color));
}

}  // namespace ui
