#pragma once
// Small builders the scene files are written with. Rectangles are given as on a drawing of the
// 1080 x 1920 phone screen: x, y of the top-left corner measured from the parent's top-left, y down.
// Every length is in canvas units of that layout (a doll's frame counts the portrait's own pixels,
// drawn 1:1). A Def states each field's unit, range and default; its builder checks it, and a value out
// of range is a programming mistake (an assertion).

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
    float x = 0, y = 0;    // the top-left corner from the parent's top-left, canvas units, y down; any number
    float w = 100, h = 100;  // the size, canvas units, above 0; default 100 x 100
};

// Whether a box keeps its range: every value a number, both sides above 0.
bool has_size(Box b);
// Whether every channel of a colour lies in 0..1.
bool is_colour(rt::Color c);

// Places an object at `box` (which has a size) inside its parent.
void place(rt::Object& o, Box box);
// Makes an object fill its parent.
void fill(rt::Object& o);
// Keeps a placed object where it is but moves its pivot to its centre, so it scales about its middle.
void pivot_at_centre(rt::Object& o);

// The scene's root: a full-screen "Canvas".
rt::Object& canvas(rt::Scene& scene);

struct ImageDef {
    std::string name;         // the object's name, not empty: scripts and tests find it by it
    std::string sprite;       // resource path without its extension; empty (the default): none yet
    Box box;                  // where it sits, unless `fill`
    bool fill = false;        // fill the parent instead of `box`; without a sprite, paint it in `color`
                              // (a panel's dimming layer); default off
    bool shown = true;        // the object starts shown; default on
    bool image_enabled = true;  // the image draws (a highlight ring starts off); default on
    bool raycast = false;     // blocks taps to what lies below; default off
    rt::Color color{};        // the sprite's tint, or the paint of a fill without a sprite; channels 0..1;
                              // default opaque white
};
ui::Image& image(rt::Object& parent, const ImageDef& def);

// A button with its click sound (SoundButton).
struct ButtonDef {
    std::string name;       // the object's name, not empty: scripts tap it by it
    std::string sprite;     // resource path without its extension; empty (the default): none yet
    Box box;                // where it sits and takes taps
    bool shown = true;      // default on
    bool interactable = true;  // takes taps; default on
    bool click = true;      // the click sound and a counted press; off for a control with a sound of its own
    std::function<void()> on_click;  // the scene's handler; none (the default): added later
};
ui::Button& button(rt::Object& parent, const ButtonDef& def);

// The click sound and a counted press for every tap of the button or toggle on `o`.
void clicks(rt::Object& o);

// An empty object used to group others; `name` is not empty.
rt::Object& group(rt::Object& parent, const std::string& name, Box box, bool shown = true);

}  // namespace kit
