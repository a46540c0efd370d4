#pragma once
// Turns the pointer into taps and drags on the controls (frame phase 4). A press goes to the topmost
// target under the finger (the last drawn: children over parents, later siblings over earlier ones,
// clipped by scroll views); the gesture is then handled by the nearest click handler and drag handler
// on that object or above it. A tap (press and release resolving to the same handler) clicks it; a drag
// past a small threshold takes the gesture from the click. An open dropdown list takes every press.

#include <memory>

#include "platform/core/Geometry.h"

namespace rt {
class Component;
class Engine;
class Object;
}  // namespace rt

namespace ui {

class PointerTarget;
class Dropdown;

class PointerDispatcher {
public:
    void dispatch(rt::Engine& engine);
    void reset();  // forgets the gesture under way

    float drag_threshold = 16;  // canvas units the finger moves before a press becomes a drag; default 16

private:
    struct Target {
        rt::Component* component = nullptr;
        PointerTarget* target = nullptr;
        std::weak_ptr<const void> life;
        bool valid() const;
        explicit operator bool() const { return valid(); }
        friend bool operator==(const Target& a, const Target& b) { return a.component == b.component; }
    };
    void press(rt::Engine& engine, rt::Vec2 p);
    void move(rt::Engine& engine, rt::Vec2 p);
    void release(rt::Engine& engine, rt::Vec2 p);
    static Target handler(rt::Object* hit, bool click);

    bool down_ = false, dragging_ = false, click_eligible_ = false;
    rt::Vec2 press_pos_{}, last_pos_{};
    Target click_, drag_, list_;
};

// The topmost object under a screen point that takes the pointer, or nullptr.
rt::Object* hit_test(const rt::Engine& engine, rt::Vec2 screen_px);

// The open dropdown (the last drawn, if several), or nullptr.
Dropdown* open_dropdown(const rt::Engine& engine);

}  // namespace ui
