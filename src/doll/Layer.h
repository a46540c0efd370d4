#pragma once
// The two things a painter does to a doll layer: give it the sprite at a resource path, and show
// or hide it. A layer is an image on an object of its own; hiding it hides that object.

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace layer {

// Loads the sprite at `path` (none when nothing lies there) and gives it to the layer.
inline void set(const rt::Ref<ui::Image>& l, const std::string& path) {
    l->set_sprite(l->engine().resources().sprite(path));
}
inline void show(const rt::Ref<ui::Image>& l, bool shown) { l->object().set_shown(shown); }

// A painter's layer field by its layer name; each painter lists its layers in one such table, which
// the scenes (and test fixtures) use to hand every layer to its field.
template <class Painter>
struct Field {
    std::string_view name;
    rt::Ref<ui::Image> Painter::*field;
};

}  // namespace layer
