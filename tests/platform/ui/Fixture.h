#pragma once
// Small builders for UI test scenes: objects at canvas rectangles (bottom-left corner, y up).

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ui_fixture {

inline rt::Object& at(rt::Object& parent, const std::string& name, rt::Rect r) {
    rt::Object& o = parent.add_child(name);
    o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
    o.rect.position = {r.x, r.y};
    o.rect.size = {r.w, r.h};
    return o;
}

inline rt::Object& canvas(rt::Scene& s) {
    rt::Object& c = s.add_root("Canvas");
    c.rect.stretch();
    return c;
}

// A button with its image, counting its clicks.
inline ui::Button& button(rt::Object& parent, const std::string& name, rt::Rect r, int* clicks) {
    rt::Object& o = at(parent, name, r);
    auto& img = o.add<ui::Image>();
    img.fill = true;
    auto& b = o.add<ui::Button>();
    if (clicks) b.on_click.add([clicks] { ++*clicks; });
    return b;
}

}  // namespace ui_fixture
