#pragma once
// The things a painter does to a doll layer: give it the sprite at a resource path, show or hide
// it, and wear an item (shown with its sprite) or nothing (hidden). A layer is an image on an object
// of its own; hiding it hides that object. A layer the scene left empty is logged and skipped, so
// one missing layer never leaves the rest of the doll unpainted.

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "doll/Catalogue.h"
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

// How a painter hands out its layers by name, for the scenes and test fixtures that give each layer
// its image: the layers it names itself (a table of Fields), then one per category it wears on a
// layer of its own (an array of references named after the categories' layers, in category order).
// Each painter offers `static std::vector<std::string_view> layer_names()` and
// `rt::Ref<ui::Image>* layer(std::string_view name)` (none for a name it does not have) built on these.
template <class Painter>
struct Field {
    std::string_view name;
    rt::Ref<ui::Image> Painter::*field;
};

// One reference per category of `rows`, named after the category's layer.
template <std::size_t N>
std::array<rt::Ref<ui::Image>, N> worn_layers(const std::array<catalogue::Category, N>& rows) {
    return [&rows]<std::size_t... K>(std::index_sequence<K...>) {
        return std::array<rt::Ref<ui::Image>, N>{rt::Ref<ui::Image>(rows[K].layer)...};
    }(std::make_index_sequence<N>{});
}

// A painter's layer names: its own, then those of its worn categories, category by category.
template <class Painter, std::size_t N>
std::vector<std::string_view> names(const std::array<Field<Painter>, N>& fields,
                                    std::initializer_list<std::span<const catalogue::Category>> worn = {}) {
    std::vector<std::string_view> out;
    for (const auto& f : fields) out.push_back(f.name);
    for (auto rows : worn)
        for (const catalogue::Category& c : rows) out.push_back(c.layer);
    return out;
}

// A painter's layer of that name among its own and its worn ones; none when it has no such layer.
template <class Painter, std::size_t N>
rt::Ref<ui::Image>* find(Painter& painter, const std::array<Field<Painter>, N>& fields, std::string_view name,
                         std::initializer_list<std::span<rt::Ref<ui::Image>>> worn = {}) {
    for (const auto& f : fields)
        if (f.name == name) return &(painter.*f.field);
    for (auto refs : worn)
        for (rt::Ref<ui::Image>& r : refs)
            if (name == r.field()) return &r;
    return nullptr;
}

}  // namespace layer
