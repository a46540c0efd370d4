#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace ui {

rt::Object* ScrollView::content_object() const {
    if (content) return content.get();
    return object().child(std::size_t{0});
}

void ScrollView::stop_motion() {
    velocity_ = {};
    dragging_ = false;
    drag_moved_ = {};
}

rt::Vec2 ScrollView::move_content(rt::Vec2 d) {
    rt::Object* c = content_object();
    if (!c) return {};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    if (clamped) {
        rt::Rect view = object().canvas_rect(), r = c->canvas_rect();
        auto limit = [](float delta, float lo, float hi, float vlo, float vhi) {
            // The content may move while it keeps covering the view (or, when shorter, stays put).
            if (hi - lo <= vhi - vlo) return 0.0f;
            float min_d = vhi - hi, max_d = vlo - lo;  // after the move: hi >= vhi and lo <= vlo
            return std::clamp(delta, std::min(min_d, 0.0f), std::max(max_d, 0.0f));
        };
        d.x = limit(d.x, r.x, r.x + r.w, view.x, view.x + view.w);
        d.y = limit(d.y, r.y, r.y + r.h, view.y, view.y + view.h);
    }
    if (d.x != 0 || d.y != 0) {
        c->rect.position = c->rect.position + d;
        c->touch();
    }
    return d;
}

void ScrollView::drag_begin(rt::Vec2) {
    dragging_ = true;
    velocity_ = {};
    drag_moved_ = {};
}

void ScrollView::drag_move(rt::Vec2, rt::Vec2 delta_px) {
    if (!dragging_) return;
    float k = 1 / engine().screen().scale();
    drag_moved_ = drag_moved_ + move_content(delta_px * k);
}

void ScrollView::drag_end(rt::Vec2) {
    if (!dragging_) return;
    dragging_ = false;
    // A move in the frame of the release still counts towards the glide.
    float dt = engine().frame_time();
    if (dt > 0 && (drag_moved_.x != 0 || drag_moved_.y != 0)) {
        rt::Vec2 v = drag_moved_ * (1 / dt);
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    }
    drag_moved_ = {};
    if (!inertia) velocity_ = {};
}

void ScrollView::wheel(float steps) {
    stop_motion();
    move_content({0, -steps * wheel_step});
}

void ScrollView::on_frame() {
    float dt = engine().frame_time();
    if (dt <= 0) return;
    if (dragging_) {
        // Follow the finger's speed, smoothed over a few frames.
        rt::Vec2 v = drag_moved_ * (1 / dt);
        float f = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (v - velocity_) * f;
        drag_moved_ = {};
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    float keep = std::pow(deceleration_rate, dt);
    velocity_ = velocity_ * keep;
    rt::Vec2 want = velocity_ * dt;
    rt::Vec2 moved = move_content(want);
    // Against an edge the glide ends on that axis.
    if (std::fabs(moved.x - want.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(moved.y - want.y) > 1e-4f) velocity_.y = 0;
    if (std::hypot(velocity_.x, velocity_.y) < 1) velocity_ = {};
}

}  // namespace ui
