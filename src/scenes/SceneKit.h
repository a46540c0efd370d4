#pragma once
// Small builders the scene files are written with. Rectangles are given as on a drawing of the
// 1080 x 1920 phone screen: x, y of the top-left corner measured from the parent's top-left, y down.

#include <functional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace kit {

struct Box {
    float x = 0, y = 0, w = 100, h = 100;
};

// Places an object at `box` inside its parent.
void place(rt::Object& o, Box box);
// Makes an object fill its parent.
void fill(rt::Object& o);
// Keeps a placed object where it is but moves its pivot to its centre, so it scales about its middle.
void pivot_at_centre(rt::Object& o);

// The scene's root: a full-screen "Canvas".
rt::Object& canvas(rt::Scene& scene);

struct ImageDef {
    std::string name;
    std::string sprite;       // resource path; empty for none
    Box box;
    bool fill = false;        // fill the parent instead of `box`; without a sprite, paint it in `color`
                              // (a panel's dimming layer)
    bool shown = true;
    bool image_enabled = true;
    bool raycast = false;     // blocks taps to what lies below; default off
    rt::Color color{};
};
ui::Image& image(rt::Object& parent, const ImageDef& def);

// A button with its click sound (SoundButton).
struct ButtonDef {
    std::string name;
    std::string sprite;
    Box box;
    bool shown = true;
    bool interactable = true;
    bool click = true;  // the click sound and a counted press; off for a control with a sound of its own
    std::function<void()> on_click;  // the scene's handler; more may be added later
};
ui::Button& button(rt::Object& parent, const ButtonDef& def);

// The click sound and a counted press for every tap of the button or toggle on `o`.
void clicks(rt::Object& o);

// An empty object used to group others.
rt::Object& group(rt::Object& parent, const std::string& name, Box box, bool shown = true);

}  // namespace kit
