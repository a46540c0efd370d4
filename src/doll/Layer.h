#pragma once
// The things a painter does to a doll layer: give it the sprite at a resource path, show or hide
// it, and wear an item (shown with its sprite) or nothing (hidden). A layer is an image on an object
// of its own; hiding it hides that object. A layer the scene left empty is logged and skipped, so
// one missing layer never leaves the rest of the doll unpainted.

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace layer {

// Whether the layer can be painted; an empty one is logged.
inline bool present(const rt::Ref<ui::Image>& l) {
    if (l) return true;
    rt::log(std::string("doll layer reference '") + l.field() + "' is not set; that layer is left as it is");
    return false;
}

// Loads the sprite at `path` (none when nothing lies there) and gives it to the layer.
inline void set(const rt::Ref<ui::Image>& l, const std::string& path) {
    if (present(l)) l->set_sprite(l->engine().resources().sprite(path));
}
inline void show(const rt::Ref<ui::Image>& l, bool shown) {
    if (present(l)) l->object().set_shown(shown);
}
// An item that is worn shows with its sprite; none hides the layer, whose old sprite stays.
inline void wear(const rt::Ref<ui::Image>& l, bool worn, const std::string& path) {
    if (!present(l)) return;
    l->object().set_shown(worn);
    if (worn) l->set_sprite(l->engine().resources().sprite(path));
}

// A painter's layer field by its layer name; each painter lists its layers in one such table, which
// the scenes (and test fixtures) use to hand every layer to its field.
template <class Painter>
struct Field {
    std::string_view name;
    rt::Ref<ui::Image> Painter::*field;
};

}  // namespace layer
