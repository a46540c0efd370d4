/*
 * Holds a button's usable and pressed state, touching the object when a setter changes it, and
 * lets pointer events through only while the button is usable.
 */
#include "platform/ui/Button.h"

#include "platform/core/Object.h"

namespace ui {

void Button::set_interactable(bool usable) {
    if (interactable_ == usable) return;
    interactable_ = usable;
    // Otherwise a button disabled mid-press would look held once enabled again.
    if (!usable) pressed_ = false;
    object().touch();
}

void Button::set_pressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    object().touch();
}

void Button::pointer_down(rt::Vec2) {
    if (interactable_) set_pressed(true);
}

void Button::pointer_click(rt::Vec2, rt::Vec2) {
    if (interactable_ && object().active() && !object().destroyed()) click();
}

}  // namespace ui
