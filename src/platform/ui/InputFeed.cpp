/*
 * Queues scripted input steps and plays them in order, with apply() writing at most one into the
 * frame's input. Held state is set by a press and cleared by a release, so the two must be queued
 * as a pair.
 */
#include "platform/ui/InputFeed.h"

namespace ui {

void InputFeed::press(rt::Vec2 p) { steps_.push_back({Kind::Press, p}); }
void InputFeed::move(rt::Vec2 p) { steps_.push_back({Kind::Move, p}); }
void InputFeed::release(rt::Vec2 p) { steps_.push_back({Kind::Release, p}); }
void InputFeed::back() { steps_.push_back({Kind::Back, {}}); }
void InputFeed::wheel(rt::Vec2 p, float steps) { steps_.push_back({Kind::Wheel, p, 1, steps}); }
void InputFeed::idle(int frames) {
    if (frames > 0) steps_.push_back({Kind::Idle, {}, frames});
}

void InputFeed::drag(rt::Vec2 from, rt::Vec2 delta, int steps) {
    if (steps < 1) steps = 1;
    press(from);
    // The cast avoids integer division; with 4 steps the moves reach 25, 50, 75 and 100 percent of
    // the delta, and the whole drag takes 6 frames.
    for (int i = 1; i <= steps; ++i) move(from + delta * (static_cast<float>(i) / steps));
    release(from + delta);
}

void InputFeed::apply(rt::Input& in) {
    if (steps_.empty()) return;
    // For idle(3) the first two calls return here; the third counts down to 0, removes the step
    // and changes nothing, so three frames pass.
    if (steps_.front().kind == Kind::Idle && --steps_.front().frames > 0) return;  // waits on
    Step s = steps_.front();
    steps_.pop_front();
    switch (s.kind) {
    case Kind::Press:
        in.pointer_pressed = true;
        in.pointer_held = true;
        in.pointer = in.press_position = s.pos;
        break;
    case Kind::Move:
        in.pointer = s.pos;
        break;
    case Kind::Release:
        in.pointer = s.pos;
        in.pointer_released = true;
        in.pointer_held = false;
        break;
    case Kind::Back:
        in.back_down = true;
        break;
    case Kind::Wheel:
        in.pointer = s.pos;
        in.wheel += s.steps;
        break;
    case Kind::Idle:
        break;
    }
}

}  // namespace ui
