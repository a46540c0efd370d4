// Scenes 4 "Dressup" (clothes and accessories on the full body) and 5 "Cutie" (the presentation
// box): the doll on the left, a scrolling column of item buttons on the right, the tabs below.
#include "album/SerilizeElements.h"
#include "album/TakeScreenshot.h"
#include "doll/CharacterInit.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "shell/Tranzition.h"
#include "stations/ButtonsCooldown.h"
#include "stations/CutieControl.h"
#include "stations/LoadCharracter.h"
#include "stations/NewScrollMenu.h"
#include "stations/SelectMenuScript.h"

namespace scenes {
namespace {

constexpr std::array<std::string_view, 21> kBodyLayers = {
    "Culoare", "Ochi",  "Nas",    "Gura",    "Sprancene", "Lentile",  "Fard",    "Gene",    "Blush",   "Mana",     "Pantofi",
    "Fusta",   "Pantaloni", "Bluza", "Rochii", "Coliere",   "Coafura", "Poseta",  "Jachete", "Colanti", "Coronite"};
constexpr std::array<std::string_view, 25> kBodyAndBoxLayers = {
    "Culoare", "Ochi",  "Nas",    "Gura",    "Sprancene", "Lentile",  "Fard",    "Gene",    "Blush",   "Mana",     "Pantofi",
    "Fusta",   "Pantaloni", "Bluza", "Rochii", "Coliere",   "Coafura", "Poseta",  "Jachete", "Colanti", "Coronite",
    "Cutie",   "Rama",  "Sticker", "Elemente"};

constexpr float kDollTop = kTopBarHeight;
constexpr kit::Box kMenuArea{780, kTopBarHeight, 290, 1400};
constexpr float kCell = 212;

// The full-body doll of the current record, painted by LoadCharracter. What the painter leaves alone
// for values of 0 is authored so the picture matches the album's: eyes, eyeshadow and blush hidden,
// the nose shown, the lips and the hair in their default sprites.
LoadCharracter& body(rt::Object& canvas, bool with_box, Layers& out) {
    rt::Object& frame = kit::group(canvas, "Doll", {10, kDollTop, float(rig::kPortraitWidth), float(rig::kPortraitHeight)});
    if (with_box) out = doll_layers(frame, rig::kPortrait, kBodyAndBoxLayers);
    else out = doll_layers(frame, rig::kPortrait, kBodyLayers);
    rt::Resources& res = canvas.engine()->resources();
    out["Ochi"].object().hide();
    out["Fard"].object().hide();
    out["Blush"].object().hide();
    out["Gura"].set_sprite(res.sprite(paths::body::lips(0, 0)));
    out["Coafura"].set_sprite(res.sprite(paths::body::hair(0)));

    auto& doll = frame.add<LoadCharracter>();
    doll.Culoare = &out["Culoare"];
    doll.Ochi = &out["Ochi"];
    doll.Nas = &out["Nas"];
    doll.Gura = &out["Gura"];
    doll.Sprancene = &out["Sprancene"];
    doll.Lentile = &out["Lentile"];
    doll.Fard = &out["Fard"];
    doll.Gene = &out["Gene"];
    doll.Blush = &out["Blush"];
    doll.Mana = &out["Mana"];
    doll.Pantofi = &out["Pantofi"];
    doll.Fusta = &out["Fusta"];
    doll.Pantaloni = &out["Pantaloni"];
    doll.Bluza = &out["Bluza"];
    doll.Rochii = &out["Rochii"];
    doll.Coliere = &out["Coliere"];
    doll.Coafura = &out["Coafura"];
    doll.Poseta = &out["Poseta"];
    doll.Jachete = &out["Jachete"];
    doll.Colanti = &out["Colanti"];
    doll.Coronite = &out["Coronite"];
    return doll;
}

// Sparkles over the part of the body a category dresses (rig rectangle of that layer).
media::ParticleEffect& sparkles_over(rt::Object& frame, const std::string& name, std::string_view layer) {
    const rig::Layer& l = rig::find(rig::kPortrait, layer);
    return kit::group(frame, name, {float(l.x), float(l.y), float(l.w), float(l.h)}).add<media::ParticleEffect>();
}

// The column of item buttons with its arrows, its cooldown, and the tabs beneath the doll.
struct Menus {
    rt::Object* items = nullptr;
    NewScrollMenu* scroll = nullptr;
    SelectMenuScript* tabs = nullptr;
};

void cool_down_arrows(rt::Object& menu) {
    auto& cd = menu.add<ButtonsCooldown>();
    cd.Butoane.resize(2);
    cd.Butoane[0] = menu.child("ItemsPrev")->get<ui::Button>();
    cd.Butoane[1] = menu.child("ItemsNext")->get<ui::Button>();
}

}  // namespace

void build_dressup(rt::Scene& scene) {
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgDressup);
    Layers layers;
    LoadCharracter& doll = body(canvas, false, layers);
    rt::Object& frame = doll.object();
    doll.PartCuafura = &sparkles_over(frame, "PartCuafura", "Coafura");
    doll.PartBluza = &sparkles_over(frame, "PartBluza", "Bluza");
    doll.PartFusta = &sparkles_over(frame, "PartFusta", "Fusta");
    doll.PartGeanta = &sparkles_over(frame, "PartGeanta", "Poseta");
    doll.PartPantofi = &sparkles_over(frame, "PartPantofi", "Pantofi");
    doll.PartRochie = &sparkles_over(frame, "PartRochie", "Rochii");
    doll.PartColier = &sparkles_over(frame, "PartColier", "Coliere");

    kit::image(canvas, {.name = "ItemStrip", .sprite = std::string(art::kItemStrip), .box = kMenuArea});
    ScrollStrip strip = vertical_item_menu(canvas, kMenuArea, paths::kDressupItems, kCell);
    cool_down_arrows(strip.menu->object());

    const float tabs_y = kDollTop + rig::kPortraitHeight + 10;
    kit::image(canvas, {.name = "TabStrip", .sprite = std::string(art::kTabStrip), .box = {0, tabs_y, 1080, 1920 - tabs_y}});
    NewScrollMenu& scroll = *strip.menu;
    SelectMenuScript& selector =
        tabs(canvas,
             {.station = "Dressup", .categories = 11, .per_row = 6, .area = {0, tabs_y + 10, 1080, 300},
              .tab_w = 160, .tab_h = 140, .id_function = 3},
             *strip.items, [&scroll](SelectMenuScript& s) {
                 s.RefreshHighlight3();
                 scroll.ResetPozition();
             });
    // Dress-up buttons pass the item number itself.
    item_buttons(*strip.items, {.count = paths::kDressupItems, .first_icons = paths::icons::kDressup[0], .cell = kCell, .vertical = true},
                 [&doll, &selector](int j) {
                     doll.ChangeItem(j + 1);
                     selector.RefreshHighlight3();
                 });

    ui::Button& back = corner_button(canvas, "BtnPlay", art::kBtnBack, false);
    ui::Button& next = corner_button(canvas, "BtnNext", art::kBtnNext, true);
    Tranzition& back_flow = curtain(canvas, "CurtainBack", false);
    Tranzition& next_flow = curtain(canvas, "CurtainNext", true);
    back.on_click.add([&back_flow] { back_flow.LoadNextScene(1); });
    next.on_click.add([&next_flow] { next_flow.LoadNextScene(5); });
}

void build_box(rt::Scene& scene) {
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgCutie);
    canvas.add_child("Album").add<SerilizeElements>();

    Layers layers;
    body(canvas, true, layers);
    // The box opens on its default background and frame; decorations and sticker only when chosen.
    rt::Resources& res = canvas.engine()->resources();
    layers["Cutie"].set_sprite(res.sprite(paths::box::background(0)));
    layers["Rama"].set_sprite(res.sprite(paths::box::frame(0)));
    layers["Elemente"].object().hide();
    layers["Sticker"].object().hide();
    auto& box = canvas.add_child("Box").add<CutieControl>();
    box.Cutie = &layers["Cutie"];
    box.Rama = &layers["Rama"];
    box.Sticker = &layers["Sticker"];
    box.Elemente = &layers["Elemente"];

    rt::Object& menus = kit::group(canvas, "Menus", {0, 0, 1080, 1920});
    kit::image(menus, {.name = "ItemStrip", .sprite = std::string(art::kItemStrip), .box = kMenuArea});
    ScrollStrip strip = vertical_item_menu(menus, kMenuArea, paths::kBoxItems, kCell);
    cool_down_arrows(strip.menu->object());
    const float tabs_y = kDollTop + rig::kPortraitHeight + 10;
    kit::image(menus, {.name = "TabStrip", .sprite = std::string(art::kTabStrip), .box = {0, tabs_y, 1080, 1920 - tabs_y}});
    NewScrollMenu& scroll = *strip.menu;
    SelectMenuScript& selector =
        tabs(menus,
             {.station = "Box", .categories = 4, .per_row = 4, .area = {0, tabs_y + 20, 1080, 200},
              .tab_w = 170, .tab_h = 150, .id_function = 4},
             *strip.items, [&scroll](SelectMenuScript& s) {
                 s.RefreshHighlight4();
                 scroll.ResetPozition();
             });
    item_buttons(*strip.items, {.count = paths::kBoxItems, .first_icons = paths::icons::kBox[0], .cell = kCell, .vertical = true},
                 [&box, &selector](int j) {
                     box.ChangeItem(j);
                     selector.RefreshHighlight4();
                 });

    rt::Object& controls = kit::group(canvas, "Controls", {0, 0, 1080, kTopBarHeight});
    ui::Button& back = corner_button(controls, "BtnPlay", art::kBtnBack, false);
    ui::Button& finish = corner_button(controls, "BtnFinish", art::kBtnFinish, true);
    ui::Button& photo = kit::button(controls, {.name = "BtnPhoto", .sprite = std::string(art::kBtnCamera),
                                               .box = {1080 - 24 - 2 * kButton - 30, 10, kButton, kButton}});
    auto& camera = canvas.add_child("Camera").add<TakeScreenshot>();
    camera.specialHide = {rt::Ref<rt::Object>("specialHide"), rt::Ref<rt::Object>("specialHide")};
    camera.specialHide[0] = &controls;
    camera.specialHide[1] = &menus;
    camera.hiders.clear();
    photo.on_click.add([&camera] { camera.Snapshot(); });

    auto* album = canvas.child("Album")->get<SerilizeElements>();
    Tranzition& back_flow = curtain(canvas, "CurtainBack", false);
    Tranzition& finish_flow = curtain(canvas, "CurtainNext", true);
    back.on_click.add([&back_flow] { back_flow.LoadNextScene(1); });
    finish.on_click.add([&finish_flow, album] {
        finish_flow.SwitchFinalTrue();
        album->SaveDataAddElement();
        finish_flow.LoadNextScene(1);
    });
}

}  // namespace scenes
