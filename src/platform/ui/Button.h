#pragma once
// A button: a tap on a usable, active button that is topmost under the finger clicks it.
// Invoking the click event runs every handler, whether or not the button is usable.
// Its look is the image on the same object, tinted by the button's state.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Button : public rt::Component, public PointerTarget {
public:
    // The scene's handlers are added first, then those added at run time, in order.
    rt::Event<> on_click;

    void set_interactable(bool usable);
    bool interactable() const { return interactable_; }
    // Runs the click event as a tap on a usable button would.
    void click() { on_click.invoke(); }

    // Set by the UI while the pointer holds the button down.
    void set_pressed(bool pressed);
    bool pressed() const { return pressed_; }

    rt::Color normal_tint{1, 1, 1, 1};
    rt::Color pressed_tint{0.82f, 0.82f, 0.86f, 1};    // the look while held down
    rt::Color disabled_tint{0.75f, 0.75f, 0.78f, 0.5f}; // the dimmed look when not usable

    // The tint the image of this button is drawn with now.
    rt::Color tint() const { return !interactable_ ? disabled_tint : pressed_ ? pressed_tint : normal_tint; }

    bool handles_click() const override { return true; }
    void pointer_down(rt::Vec2) override;
    void pointer_up() override { set_pressed(false); }
    void pointer_click(rt::Vec2, rt::Vec2) override;
    void on_disable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace ui
