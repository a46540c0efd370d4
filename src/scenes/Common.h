#pragma once
// Pieces every scene of the game is built from: the background, the round buttons, the curtain with
// its transition controller, the category tabs, the item buttons and the doll's layers.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdBanner.h"
#include "stations/MagicWand.h"
#include "doll/DollRig.h"
#include "doll/Layer.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "scenes/SceneKit.h"

class Tranzition;
class SelectMenuScript;
class NewScrollMenu;
namespace ui {
class Image;
class Button;
}  // namespace ui
namespace media {
class ParticleEffect;
}

namespace scenes {

inline constexpr float kTopBarHeight = 180;  // where the pictures start; the corner buttons sit over their empty corners
// The band at the bottom of every screen that the banner advert covers: no control lies in it.
inline constexpr float kBannerBand = AdBanner::kBand.y + AdBanner::kBand.h;
inline constexpr float kButton = 160;  // round buttons on a phone: well above 48 dp

// Finger sizes in dp: the 1080-unit-wide screen counts as a 411 dp wide phone.
inline constexpr float kDp = 1080.0f / 411;
inline constexpr float kCornerTop = 24 * kDp;   // corner buttons keep clear of the screen's top edge
inline constexpr float kButtonGap = 24 * kDp;   // between two buttons side by side
inline constexpr float kArrow = 64 * kDp;       // the item column's scroll arrows
// Where a button in the top bar just left of the right corner button ends (its right edge).
inline constexpr float kBesideRightCorner = rt::kCanvasWidth - 24 - kButton - kButtonGap;

void background(rt::Object& canvas, std::string_view sprite);

// The first child of every panel over a scene: it dims the whole screen and takes every tap, so the
// controls it covers look as blocked as they are.
inline constexpr rt::Color kDim{0.25f, 0.12f, 0.3f, 0.6f};
ui::Image& dim_layer(rt::Object& panel);

// A station scene's first object: the doll in progress is read before the scene is built on it, and
// stored as it changes.
void keep_doll(rt::Scene& scene);

// A round button at the top bar: left or right corner.
ui::Button& corner_button(rt::Object& parent, const std::string& name, std::string_view sprite, bool right);

// The transition curtain: a full-screen object carrying a Tranzition, drawn only once a transition
// starts. Add it last, so it lies over everything and blocks taps while it runs.
Tranzition& curtain(rt::Object& canvas, const std::string& name, bool play_add);

// Image layers named after the rig's layers, placed at their rig rectangles inside `frame`, back to
// front. `names` picks and orders nothing: every rig layer whose name is listed is made, in rig order.
struct Layers {
    std::vector<std::pair<std::string_view, ui::Image*>> made;
    ui::Image& operator[](std::string_view name) const;
};
Layers doll_layers(rt::Object& frame, std::span<const rig::Layer> rig, std::span<const std::string_view> names);

// The names of a painter's layer table, and handing every made layer to its field.
template <class T, std::size_t N>
std::vector<std::string_view> layer_names(const std::array<layer::Field<T>, N>& fields) {
    std::vector<std::string_view> names;
    for (const auto& f : fields) names.push_back(f.name);
    return names;
}
template <class T, std::size_t N>
void bind_layers(T& painter, const Layers& layers, const std::array<layer::Field<T>, N>& fields) {
    for (const auto& f : fields) painter.*f.field = &layers[f.name];
}

// The category tabs: one tab per category, tab 1 selected. A tab press calls the selector's
// ChangeSelected(k), then `after_change` (the highlight refresh and the strip's reset).
struct TabsDef {
    std::string station;          // the tab sprites' station name: "Face", "Makeup", "Dressup" or "Box"
    int categories = 5;
    int per_row = 6;
    kit::Box area;                // where the tabs sit
    float tab_w = 170, tab_h = 150;
    float gap = 12 * kDp;         // between neighbouring tabs, across and down
    int id_function = 1;          // which icon catalogue fills the items
};
SelectMenuScript& tabs(rt::Object& parent, const TabsDef& def, rt::Object& items,
                       std::function<void(SelectMenuScript&)> after_change);

// Item buttons in `container`: button j shows item j + 1's icon of category 1 and calls `press(j)`.
struct ItemsDef {
    int count = 5;
    std::string_view first_icons;  // icon prefix of category 1
    float cell = 212;              // size of one square cell
    bool vertical = false;
};
void item_buttons(rt::Object& container, const ItemsDef& def, std::function<void(int)> press);

// A vertical strip of `count` cells that scrolls with two arrows. Returns the strip ("Items").
struct ScrollStrip {
    rt::Object* items = nullptr;
    NewScrollMenu* menu = nullptr;
};
ScrollStrip vertical_item_menu(rt::Object& parent, kit::Box area, int count, float cell);

// On the first visit to a station, a hand points at the second of the `tabs` and one at the first
// of the `items` until the first press of any of their buttons (after that button's own handler).
void first_visit_hands(rt::Object& canvas, const std::string& scene, rt::Object& tabs, rt::Object& items);

// The magic wand "BtnWand": a finger-sized button in the top bar, above where the doll's picture
// starts, its right edge at `right` (leading the buttons of the right-hand corner), sounding its own
// twinkle; with the sparkles it greets the changed layers with.
inline constexpr float kWand = 48 * kDp;
inline constexpr float kWandTop = kTopBarHeight - kWand - 2;
struct WandDef {
    float right = 0;                                  // canvas units from the left edge
    std::vector<MagicWand::Category> categories;      // the station's, in its category order
    std::optional<MagicWand::Outfit> outfit;
    std::span<int> table;                             // the station's selection table
    std::function<void(int item)> press;              // an item press of the selected category (item from 1)
    std::function<void()> refresh;                    // the item buttons' highlight
    std::vector<ui::Image*> layers;                   // the doll's layers a wave may change
    std::vector<media::ParticleEffect*> station_effects;
};
MagicWand& magic_wand(rt::Object& parent, const WandDef& def);

}  // namespace scenes
