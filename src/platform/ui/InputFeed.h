#pragma once
// Input made in code, one step per frame: presses, moves and releases of the pointer and the back
// key. The backend applies the next step after the real events of the frame, so a scripted tap goes
// through the same hit testing as a finger. Script mode and tests drive the game with it.

#include <deque>

#include "platform/core/Geometry.h"
#include "platform/core/Input.h"

namespace ui {

class InputFeed {
public:
    void press(rt::Vec2 screen_px);
    void move(rt::Vec2 screen_px);
    void release(rt::Vec2 screen_px);
    void back();
    // The wheel turned by `steps` (away from the player is positive) with the pointer at a point.
    void wheel(rt::Vec2 screen_px, float steps);
    void idle(int frames = 1);
    // A press in one frame and its release in the next, at one point.
    void tap(rt::Vec2 screen_px) { press(screen_px); release(screen_px); }
    // Press, move in `steps` frames by `delta` in all, release.
    void drag(rt::Vec2 from, rt::Vec2 delta, int steps = 8);

    bool empty() const { return steps_.empty(); }
    // Steps still to play; a run of idle frames is one step, however long it waits.
    std::size_t pending() const { return steps_.size(); }
    void clear() { steps_.clear(); }

    // Applies the next step to this frame's input; nothing when the feed is empty.
    void apply(rt::Input& in);

private:
    enum class Kind { Press, Move, Release, Back, Wheel, Idle };
    struct Step {
        Kind kind;
        rt::Vec2 pos;
        long frames = 1;  // an idle step's frames still to wait
        float steps = 0;  // of the wheel
    };
    std::deque<Step> steps_;
};

}  // namespace ui
