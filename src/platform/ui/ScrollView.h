#pragma once
// A scroll view: dragging inside it moves its content child; let go, the content glides on and slows
// down (inertia). The content is kept inside the view while the view moves it. Children are drawn
// and hit only inside the view's rectangle.

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class ScrollView : public media::Visual, public PointerTarget {
public:
    // Stops the view's own motion (a glide after a drag) at once.
    void stop_motion();
    rt::Vec2 velocity() const { return velocity_; }  // canvas units per second
    bool moving() const { return dragging_ || velocity_.x != 0 || velocity_.y != 0; }
    rt::Object* content_object() const;

    rt::Ref<rt::Object> content{"content"};  // the object moved; default: the first child
    bool horizontal = false;                 // default off
    bool vertical = true;                    // default on
    bool inertia = true;                     // default on
    float deceleration_rate = 0.135f;        // velocity kept after one second of gliding; default 0.135
    bool clamped = true;                     // keep the content inside the view; default on
    bool clip = true;                        // draw children only inside the view; default on
    float wheel_step = 120;                  // canvas units per wheel step; default 120

    bool clips_children() const override { return clip; }
    bool receives_pointer() const override { return true; }
    bool handles_drag() const override { return true; }
    bool handles_wheel() const override { return true; }
    void drag_begin(rt::Vec2) override;
    void drag_move(rt::Vec2, rt::Vec2 delta_px) override;
    void drag_end(rt::Vec2) override;
    void wheel(float steps) override;
    void on_frame() override;
    void on_disable() override { stop_motion(); }

private:
    // Moves the content by `d` canvas units, kept inside the view; returns the move made.
    rt::Vec2 move_content(rt::Vec2 d);

    bool dragging_ = false;
    rt::Vec2 velocity_{};
    rt::Vec2 drag_moved_{};     // canvas units moved since the last frame step
};

}  // namespace ui
