#pragma once
// What the pointer dispatcher asks of the things on screen that take part in a tap or a drag.
// Mixed into components; the dispatcher finds the topmost target under the finger and hands the
// gesture to the nearest handler on that object or above it.

#include "platform/core/Geometry.h"

namespace ui {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    // Hit now: taken by a press inside its object's rectangle, covering whatever lies below.
    virtual bool receives_pointer() const { return true; }

    virtual bool handles_click() const { return false; }
    virtual bool handles_drag() const { return false; }
    virtual bool drags_at_once() const { return false; }  // follows the finger from the press (a slider)
    virtual bool handles_wheel() const { return false; }

    virtual void pointer_down(rt::Vec2 /*screen_px*/) {}
    virtual void pointer_up() {}  // the press ended: released, or taken over by a drag
    virtual void pointer_click(rt::Vec2 /*press*/, rt::Vec2 /*release*/) {}
    virtual void drag_begin(rt::Vec2 /*screen_px*/) {}
    virtual void drag_move(rt::Vec2 /*screen_px*/, rt::Vec2 /*delta_px*/) {}
    virtual void drag_end(rt::Vec2 /*screen_px*/) {}
    virtual void wheel(float /*steps*/) {}
};

}  // namespace ui
