/*
 * Turns boxes measured with y down into anchored rectangles and builds scene objects from them.
 * The image and button builders add a child to the parent, size it, give it an Image and load a
 * sprite only when a path is given. They apply the shown flag last, once the components are in
 * place, and return a reference for further wiring.
 */
#include "scenes/SceneKit.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/media/AudioSource.h"
#include "scenes/ArtPaths.h"
#include "shell/SoundButton.h"

namespace kit {

void place(rt::Object& o, Box b) {
    o.rect.anchor_min = o.rect.anchor_max = {0, 1};
    o.rect.pivot = {0, 1};
    // Anchor and pivot are both the top-left corner and y grows upwards here, so a box at y 330
    // gets position y -330.
    o.rect.position = {b.x, -b.y};
    o.rect.size = {b.w, b.h};
}

void fill(rt::Object& o) { o.rect.stretch(); }

void pivot_at_centre(rt::Object& o) {
    rt::RectTransform& t = o.rect;
    // Reads the old pivot, so it must come before the pivot changes: a 200 x 80 box placed at
    // (100, 50) moves from position (100, -50) to (200, -90).
    t.position = t.position + rt::Vec2{(0.5f - t.pivot.x) * t.size.x, (0.5f - t.pivot.y) * t.size.y};
    t.pivot = {0.5f, 0.5f};
}

rt::Object& canvas(rt::Scene& scene) {
    rt::Object& c = scene.add_root("Canvas");
    fill(c);
    return c;
}

rt::Object& group(rt::Object& parent, const std::string& name, Box box, bool shown) {
    rt::Object& g = parent.add_child(name);
    place(g, box);
    g.set_shown(shown);
    return g;
}

ui::Image& image(rt::Object& parent, const ImageDef& def) {
    rt::Object& o = parent.add_child(def.name);
    if (def.fill) fill(o);
    else place(o, def.box);
    auto& img = o.add<ui::Image>();
    if (!def.sprite.empty()) img.set_sprite(o.engine()->resources().sprite(def.sprite));
    img.set_color(def.color);
    // A colour-only layer over the whole parent is painted; a doll layer waiting for its sprite is not.
    img.fill = def.fill && def.sprite.empty();
    img.set_enabled(def.image_enabled);
    img.raycast_target = def.raycast;
    o.set_shown(def.shown);
    return img;
}

ui::Button& button(rt::Object& parent, const ButtonDef& def) {
    rt::Object& o = parent.add_child(def.name);
    place(o, def.box);
    auto& img = o.add<ui::Image>();
    if (!def.sprite.empty()) img.set_sprite(o.engine()->resources().sprite(def.sprite));
    auto& b = o.add<ui::Button>();
    b.set_interactable(def.interactable);
    // Calling an empty std::function throws, so only a set handler is registered.
    if (def.on_click) b.on_click.add(def.on_click);
    // Every button of the game clicks, and every press counts for the pacing of adverts.
    if (def.click) clicks(o);
    o.set_shown(def.shown);
    return b;
}

void clicks(rt::Object& o) {
    o.add<media::AudioSource>(std::string(art::kClick));
    o.add<SoundButton>();
}

}  // namespace kit
