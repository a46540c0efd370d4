#pragma once
// What the player did this frame. Mouse and touch are one pointer; Escape and the phone's back
// key are one back key.

#include "platform/core/Geometry.h"

namespace rt {

struct Input {
    bool back_down = false;         // the back key went down this frame
    bool pointer_pressed = false;   // the pointer went down this frame
    bool pointer_released = false;  // the pointer went up this frame
    bool pointer_held = false;      // the pointer is down
    Vec2 pointer{};                 // screen pixels, y up
    Vec2 press_position{};          // where the current or last press began
    float wheel = 0;                // scroll wheel steps this frame

    void begin_frame() {
        back_down = pointer_pressed = pointer_released = false;
        wheel = 0;
    }
};

}  // namespace rt
