/*
 * Builds the pieces the scenes share by adding named objects under a given parent and wiring their
 * components together. A station's item column comes together in steps: vertical_item_menu makes
 * an empty strip, tabs points its selector at that strip, item_buttons fills it, and
 * first_visit_hands comes after these because it looks children up by position and hooks onto the
 * buttons that exist by then. The click handlers hold references to components such as the
 * selector, the wand and the hands, so those must live as long as the buttons that call them.
 */
#include "scenes/Common.h"

#include "doll/DollKeeper.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "scenes/ArtPaths.h"
#include "shared/PrefKeys.h"
#include "shell/Tranzition.h"
#include "stations/ClickBinding.h"
#include "stations/FirstVisitHands.h"
#include "stations/NewScrollMenu.h"
#include "stations/SelectMenuScript.h"

namespace scenes {

void background(rt::Object& canvas, std::string_view sprite) {
    kit::image(canvas, {.name = "Background", .sprite = std::string(sprite), .fill = true}).backdrop = true;
}

ui::Image& dim_layer(rt::Object& panel) {
    return kit::image(panel, {.name = "Dim", .fill = true, .raycast = true, .color = kDim});
}

void keep_doll(rt::Scene& scene) {
    DollKeeper::restore();
    scene.add_root("DollKeeper").add<DollKeeper>();
}

ui::Button& corner_button(rt::Object& parent, const std::string& name, std::string_view sprite, bool right) {
    // The margin of 24 is repeated in kBesideRightCorner, which places the neighbouring button, so
    // both have to change together. On the 1080-unit canvas the right button starts at 1080 - 24 -
    // 160 = 896.
    float x = right ? rt::kCanvasWidth - 24 - kButton : 24;
    return kit::button(parent, {.name = name, .sprite = std::string(sprite), .box = {x, kCornerTop, kButton, kButton}});
}

Tranzition& curtain(rt::Object& canvas, const std::string& name, bool play_add) {
    rt::Object& o = canvas.add_child(name);
    kit::fill(o);
    auto& image = o.add<ui::Image>();
    image.set_sprite(o.engine()->resources().sprite(art::kCurtain));
    image.set_enabled(false);  // drawn once a transition starts; then it also blocks taps
    // An offset with positive y lies above the resting place: the curtain starts one canvas height
    // up, overshoots by 36 units at 0.3 s and rests at 0 after 0.4 s.
    auto& anim = o.add<media::Animator>();
    // The curtain drops in from above the screen and settles with a little bounce: always opaque, so
    // each frame of it is one plain copy over the scene.
    anim.add_state("scene trannz", {{.time = 0, .offset = {0, rt::kCanvasHeight}},
                                    {.time = 0.3f, .offset = {0, -36}},
                                    {.time = 0.4f, .offset = {0, 0}}});
    auto& t = o.add<Tranzition>();
    t.PlayAdd = play_add;
    return t;
}

ui::Image& Layers::operator[](std::string_view name) const {
    for (auto& [n, img] : made)
        if (n == name) return *img;
    // Throwing instead of returning null makes a wrong layer name stop the scene while it is being
    // built, since bind_layers and the scene builders use the result at once.
    throw std::out_of_range("no doll layer " + std::string(name));
}

// The outer loop runs over the rig, which is what keeps the drawing order; `names` is only
// searched. A name listed twice therefore still makes one image, and a name the rig lacks is
// skipped here and surfaces later, when Layers is asked for it.
Layers doll_layers(rt::Object& frame, std::span<const rig::Layer> rig, std::span<const std::string_view> names) {
    Layers out;
    for (const rig::Layer& l : rig) {
        bool wanted = false;
        for (auto n : names) wanted = wanted || n == l.name;
        if (!wanted) continue;
        ui::Image& img = kit::image(frame, {.name = std::string(l.name), .box = {float(l.x), float(l.y), float(l.w), float(l.h)}});
        // The key is a view of the rig's own name, not a copy, so the rig's text has to outlive
        // the returned Layers.
        out.made.emplace_back(l.name, &img);
    }
    return out;
}

SelectMenuScript& tabs(rt::Object& parent, const TabsDef& def, rt::Object& items,
                       std::function<void(SelectMenuScript&)> after_change) {
    rt::Object& strip = kit::group(parent, "Tabs", def.area);
    auto& selector = strip.add<SelectMenuScript>();
    selector.TerminatieOn = std::string(paths::tabs::kOn);
    selector.TerminatieOff = std::string(paths::tabs::kOff);
    // The strip may still be empty at this point: menus() adds the item buttons after this call,
    // and nothing in this function reads its children.
    selector.Chenar = &items;
    selector.IdFunction = def.id_function;
    // Rounds up, so a partly filled row counts: 11 tabs at 6 per row give (11 + 5) / 6 = 2 rows.
    // `per_row` must not be 0.
    int rows = (def.categories + def.per_row - 1) / def.per_row;
    // Whatever height the tabs leave is shared out between the rows, so the area's height decides
    // this gap, not def.gap. menus() sizes the area to make the two equal. A single row has no
    // gap, and the test also avoids dividing by zero.
    float gap_y = rows > 1 ? (def.area.h - rows * def.tab_h) / (rows - 1) : 0;
    for (int k = 1; k <= def.categories; ++k) {
        int row = (k - 1) / def.per_row, col = (k - 1) % def.per_row;
        // The last row may be shorter and is centred by its own width. Of 11 tabs it holds min(6,
        // 11 - 6) = 5; at 150 wide with gaps of about 23.6 they span 844.6, so on a 1080-wide area
        // the row starts at about 117.7.
        int in_row = std::min(def.per_row, def.categories - row * def.per_row);
        float gap_x = def.gap;
        float row_w = in_row * def.tab_w + (in_row - 1) * gap_x;
        float x = (def.area.w - row_w) / 2 + col * (def.tab_w + gap_x);
        float y = rows > 1 ? row * (def.tab_h + gap_y) : (def.area.h - def.tab_h) / 2;
        std::string prefix = paths::tabs::prefix(def.station, k);
        // Pushed in tab order, so entry k - 1 belongs to tab k.
        selector.NumeButoane.push_back(prefix);
        kit::button(strip, {.name = "Tab" + std::to_string(k),
                            .sprite = prefix + std::string(k == 1 ? paths::tabs::kOn : paths::tabs::kOff),
                            .box = {x, y, def.tab_w, def.tab_h},
                            .on_click = [&selector, k, after_change] {
                                // The selection changes first, so that `after_change` refreshes
                                // the highlight for the new category and not the one just left.
                                selector.ChangeSelected(k);
                                if (after_change) after_change(selector);
                            }});
    }
    return selector;
}

// `press` receives the index from 0 while names and icons count from 1. The callers settle the
// difference: the dress-up scene adds 1 before ChangeItem, the box scene passes j as it is.
void item_buttons(rt::Object& container, const ItemsDef& def, std::function<void(int)> press) {
    for (int j = 0; j < def.count; ++j) {
        float x = def.vertical ? 0 : j * def.cell, y = def.vertical ? j * def.cell : 0;
        ui::Button& b = kit::button(container, {.name = "Item" + std::to_string(j + 1),
                                                .sprite = std::string(art::kItemHighlight),
                                                .box = {x, y, def.cell, def.cell},
                                                .on_click = [press, j] { press(j); }});
        b.object().get<ui::Image>()->set_enabled(false);  // the highlight ring shows only on the chosen item
        // The icon takes 86% of the cell and is centred: a 180 cell gives 154.8 with an inset of
        // 12.6. It is a child with an image of its own, apart from the ring's image switched off
        // above.
        float icon = def.cell * 0.86f, inset = (def.cell - icon) / 2;
        kit::image(b.object(), {.name = "Icon",
                                .sprite = std::string(def.first_icons) + std::to_string(j + 1),
                                .box = {inset, inset, icon, icon}});
    }
}

ScrollStrip vertical_item_menu(rt::Object& parent, kit::Box area, int count, float cell) {
    // ItemMenu: [ScrollArea: [Items, ListLength]], with the arrows above and below it.
    rt::Object& menu_object = kit::group(parent, "ItemMenu", area);
    auto& menu = menu_object.add<NewScrollMenu>();
    float arrow = kArrow;
    // Leaves room for an arrow and a 10-unit gap at both ends. With arrows of about 168.2, the box
    // scene's 1340.9-high area keeps a viewport of about 984.6, roughly five and a half cells of
    // 180. An area lower than 2 * (arrow + 10) would give a negative height.
    kit::Box viewport{0, arrow + 10, area.w, area.h - 2 * (arrow + 10)};
    rt::Object& scroll = kit::group(menu_object, "ScrollArea", viewport);
    scroll.add<ui::ScrollView>();
    // Items is one cell wide and centred, while ListLength spans the full width. Both are cell *
    // count long and should change together.
    rt::Object& items = kit::group(scroll, "Items", {(area.w - cell) / 2, 0, cell, cell * count});
    kit::group(scroll, "ListLength", {0, 0, area.w, cell * count});
    // menus() finds both arrows by the names "ItemsPrev" and "ItemsNext" to give them their
    // cooldown, so renaming them here breaks that lookup.
    ui::Button& prev = kit::button(menu_object, {.name = "ItemsPrev", .sprite = std::string(art::kBtnArrowUp),
                                                  .box = {(area.w - arrow) / 2, 0, arrow, arrow}});
    ui::Button& next = kit::button(menu_object, {.name = "ItemsNext", .sprite = std::string(art::kBtnArrowDown),
                                                  .box = {(area.w - arrow) / 2, area.h - arrow, arrow, arrow}});
    menu.ButtonPrev = &prev;
    menu.ButtonNext = &next;
    menu.procMove = 5;     // five cells a second
    menu.TimerStart = 0.45f;
    return {&items, &menu};
}

MagicWand& magic_wand(rt::Object& parent, const WandDef& def) {
    // `right` is the button's right edge, so its width is taken off: in the dress-up scene 832.9 -
    // 126.1 puts the left edge at about 706.8.
    ui::Button& button = kit::button(parent, {.name = "BtnWand", .sprite = std::string(art::kBtnWand),
                                              .box = {def.right - kWand, kWandTop, kWand, kWand}});
    button.object().get<media::AudioSource>()->set_clip(std::string(art::kWandSound));  // its own sound, not the click
    auto& wand = button.object().add<MagicWand>();
    wand.Categories = def.categories;
    wand.Dress = def.outfit;
    wand.Table = def.table;
    wand.Press = def.press;
    wand.Refresh = def.refresh;
    for (ui::Image* l : def.layers) wand.Layers.emplace_back("Layers").set(l);
    for (media::ParticleEffect* e : def.station_effects) wand.StationEffects.emplace_back("StationEffects").set(e);
    // One sparkle is made per layer, in the same order, so Sparkles[i] goes with Layers[i]. They
    // all start as wand-sized boxes on the button.
    for (std::size_t i = 0; i < def.layers.size(); ++i) {
        rt::Object& o = kit::group(button.object(), "WandSparkle" + std::to_string(i + 1), {0, 0, kWand, kWand});
        wand.Sparkles.emplace_back("Sparkles").set(&o.add<media::ParticleEffect>());
    }
    stations::bind_click(button, wand, [&wand] { wand.Wave(); });
    return wand;
}

// Needs at least two tabs and one item already in place, because the hands are aimed at those
// children while this runs.
void first_visit_hands(rt::Object& canvas, const std::string& scene, rt::Object& tabs, rt::Object& items) {
    rt::Object& group = kit::group(canvas, "FirstVisit", {0, 0, 1080, 1920});
    auto& hands = group.add<FirstVisitHands>();
    hands.Key = pref::visited(scene);
    // A hand points up from below its target, or down from above it where it would reach into the
    // banner's band below.
    auto hand = [&](const std::string& name, rt::Object* target, rt::Vec2& tip) {
        const rt::Rect t = target->canvas_rect();
        // canvas_rect counts y upwards from the bottom, unlike the boxes given to the kit, which
        // count down from the top. From the target's centre this takes off the part of the hand
        // below its fingertip and the bobbing distance; the lowest point reached must not fall
        // below the banner band's top edge.
        const bool room_below = t.y + t.h / 2 - (art::kHandHeight - art::kHandTipUpY) - hands.Bob >= kBannerBand;
        // The fingertip's place within the hand's picture. Both sprites share its x, but its y
        // depends on which way the hand points, so sprite and tip must be chosen by the same test.
        tip = {float(art::kHandTipX), float(room_below ? art::kHandTipUpY : art::kHandTipDownY)};
        const std::string_view sprite = room_below ? art::kPointingHand : art::kPointingHandDown;
        return &kit::image(group, {.name = name, .sprite = std::string(sprite),
                                   .box = {0, 0, float(art::kHandWidth), float(art::kHandHeight)}})
                    .object();
    };
    // child() also accepts a name, so the typed index makes clear that this is a lookup by
    // position; index 1 is the second tab.
    hands.TabTarget = tabs.child(std::size_t{1});
    hands.TabsHand = hand("TabsHand", tabs.child(std::size_t{1}), hands.TabsFingertip);
    hands.ItemTarget = items.child(std::size_t{0});
    hands.ItemsHand = hand("ItemsHand", items.child(std::size_t{0}), hands.ItemsFingertip);
    // Covers the buttons present now; one added to either container later would not dismiss the
    // hands. Children without a Button are passed over.
    for (rt::Object* container : {&tabs, &items})
        for (std::size_t i = 0; i < container->child_count(); ++i)
            if (auto* b = container->child(i)->get<ui::Button>()) stations::bind_click(*b, hands, [&hands] { hands.Pressed(); });
}

}  // namespace scenes
