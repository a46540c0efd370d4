// Scenes 4 "Dressup" (clothes and accessories on the full body) and 5 "Cutie" (the presentation
// box): the doll on the left, a scrolling column of item buttons on the right, the tabs below.
#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "album/SerilizeElements.h"
#include "album/TakeScreenshot.h"
#include "doll/CharacterInit.h"
#include "doll/ResourcePaths.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPanels.h"
#include "shared/SceneNumbers.h"
#include "shell/Tranzition.h"
#include "stations/ButtonsCooldown.h"
#include "stations/CutieControl.h"
#include "stations/LoadCharracter.h"
#include "stations/NewScrollMenu.h"
#include "stations/SelectMenuScript.h"

namespace scenes {
namespace {


constexpr float kDollTop = kTopBarHeight;
// The column starts below the Next button; its bottom lines up with the doll's feet.
constexpr float kMenuTop = kCornerTop + kButton + 16;
constexpr kit::Box kMenuArea{780, kMenuTop, 290, kTopBarHeight + 1400 - kMenuTop};
constexpr float kCell = 180;  // 68 dp: four and a half cells show between the arrows of the dress-up column

// The full-body doll of the current record, painted by LoadCharracter. What the painter leaves alone
// for values of 0 is authored so the picture matches the album's: eyes, eyeshadow and blush hidden,
// the nose shown, the lips and the hair in their default sprites.
LoadCharracter& body(rt::Object& canvas, bool with_box, Layers& out, float top = kDollTop) {
    rt::Object& frame = kit::group(canvas, "Doll", {10, top, float(rig::kPortraitWidth), float(rig::kPortraitHeight)});
    std::vector<std::string_view> names = layer_names(kLoadCharracterLayers);
    if (with_box)
        for (const auto& f : kCutieControlLayers) names.push_back(f.name);
    out = doll_layers(frame, rig::kPortrait, names);
    rt::Resources& res = canvas.engine()->resources();
    out["Ochi"].object().hide();
    out["Fard"].object().hide();
    out["Blush"].object().hide();
    out["Gura"].set_sprite(res.sprite(paths::body::lips(0, 0)));
    out["Coafura"].set_sprite(res.sprite(paths::body::hair(0)));

    auto& doll = frame.add<LoadCharracter>();
    bind_layers(doll, out, kLoadCharracterLayers);
    return doll;
}

// Sparkles over the part of the body a category dresses (rig rectangle of that layer).
media::ParticleEffect& sparkles_over(rt::Object& frame, const std::string& name, std::string_view layer) {
    const rig::Layer& l = rig::find(rig::kPortrait, layer);
    return kit::group(frame, name, {float(l.x), float(l.y), float(l.w), float(l.h)}).add<media::ParticleEffect>();
}

// The column of item buttons with its arrows (guarded against fast repeated taps) on the right, and
// the tabs beneath the doll. A tab press refreshes the highlight and scrolls the column back up;
// an item press calls `press(j)` for button j, then refreshes the highlight.
struct MenusDef {
    std::string station;   // tab sprites' station name
    int categories = 4;
    int per_row = 4;
    float tab_w = 170, tab_h = 150;
    float tab_gap = 12 * kDp;
    int id_function = 3;   // icon catalogue, also which highlight refresh runs
    int items = 8;
    std::string_view first_icons;
    float doll_top = kDollTop;      // the tabs lie beneath the doll
    kit::Box menu_area = kMenuArea;
};

SelectMenuScript& menus(rt::Object& parent, const MenusDef& def, std::function<void(int)> press, const std::string& scene) {
    kit::image(parent, {.name = "ItemStrip", .sprite = std::string(art::kItemStrip), .box = def.menu_area});
    ScrollStrip strip = vertical_item_menu(parent, def.menu_area, def.items, kCell);
    rt::Object& column = strip.menu->object();
    auto& cooldown = column.add<ButtonsCooldown>();
    cooldown.Butoane.resize(2);
    cooldown.Butoane[0] = column.child("ItemsPrev")->get<ui::Button>();
    cooldown.Butoane[1] = column.child("ItemsNext")->get<ui::Button>();

    // The tab strip closes above the banner's band, as every strip does.
    const float tabs_y = def.doll_top + rig::kPortraitHeight + 10;
    const float tabs_bottom = rt::kCanvasHeight - kBannerBand - 10;
    kit::image(parent, {.name = "TabStrip", .sprite = std::string(art::kTabStrip), .box = {0, tabs_y, 1080, tabs_bottom - tabs_y}});
    int rows = (def.categories + def.per_row - 1) / def.per_row;
    float area_h = rows * def.tab_h + (rows - 1) * def.tab_gap;
    auto refresh = [id = def.id_function](SelectMenuScript& s) {
        if (id == 3) s.RefreshHighlight3();
        else s.RefreshHighlight4();
    };
    NewScrollMenu& scroll = *strip.menu;
    SelectMenuScript& selector =
        tabs(parent,
             {.station = def.station, .categories = def.categories, .per_row = def.per_row,
              .area = {0, tabs_y + (tabs_bottom - tabs_y - area_h) / 2, 1080, area_h}, .tab_w = def.tab_w,
              .tab_h = def.tab_h, .gap = def.tab_gap, .id_function = def.id_function},
             *strip.items, [refresh, &scroll](SelectMenuScript& s) {
                 refresh(s);
                 scroll.ResetPozition();
             });
    item_buttons(*strip.items, {.count = def.items, .first_icons = def.first_icons, .cell = kCell, .vertical = true},
                 [press, refresh, &selector](int j) {
                     press(j);
                     refresh(selector);
                 });
    first_visit_hands(parent, scene, selector.object(), *strip.items);
    return selector;
}

// The photo's feedback, over everything and never in the way of a tap: the camera flash, the
// shutter, and a sign for a saved photo and one for a photo that could not be saved.
void photo_feedback(rt::Object& canvas, TakeScreenshot& camera) {
    ui::Image& flash = kit::image(canvas, {.name = "PhotoFlash", .fill = true, .shown = false, .color = {1, 1, 1, 0.9f}});
    camera.Flash = &flash;
    camera.Shutter = &canvas.add_child("Shutter").add<media::AudioSource>(std::string(art::kShutter));
    auto sign = [&canvas](const std::string& name, std::string_view icon, const std::string& text) {
        ui::Image& panel = kit::image(canvas, {.name = name, .sprite = std::string(art::kPanelIncomplete),
                                               .box = {(1080 - 615) / 2.0f, 700, 615, 360}, .shown = false});
        kit::image(panel.object(), {.name = "Icon", .sprite = std::string(icon), .box = {50, 125, 180, 180}});
        rt::Object& label = kit::group(panel.object(), "Text", {250, 110, 330, 210});
        auto& words = label.add<ui::Label>(text);
        words.set_size(64);
        words.bold = true;
        return &panel.object();
    };
    camera.SavedSign = sign("PhotoSaved", art::kBtnFinish, "Photo saved!");
    camera.NotSavedSign = sign("PhotoNotSaved", art::kBtnClose, "Not saved");
}

}  // namespace

void build_dressup(rt::Scene& scene) {
    keep_doll(scene);
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgDressup);
    Layers layers;
    // Two rows of tabs need the room above the banner: the doll stands higher (the top of her
    // picture is empty beside the corner buttons) and the item column ends above the tabs.
    const float doll_top = 30;
    LoadCharracter& doll = body(canvas, false, layers, doll_top);
    rt::Object& frame = doll.object();
    std::vector<media::ParticleEffect*> effects;
    auto effect = [&](const std::string& name, std::string_view layer) {
        effects.push_back(&sparkles_over(frame, name, layer));
        return effects.back();
    };
    doll.PartCuafura = effect("PartCuafura", "Coafura");
    doll.PartBluza = effect("PartBluza", "Bluza");
    doll.PartFusta = effect("PartFusta", "Fusta");
    doll.PartGeanta = effect("PartGeanta", "Poseta");
    doll.PartPantofi = effect("PartPantofi", "Pantofi");
    doll.PartRochie = effect("PartRochie", "Rochii");
    doll.PartColier = effect("PartColier", "Coliere");

    // Dress-up buttons pass the item number itself.
    SelectMenuScript& selector = menus(canvas,
          {.station = "Dressup", .categories = 11, .per_row = 6, .tab_w = 150, .tab_h = 132, .tab_gap = 9 * kDp, .id_function = 3,
           .items = paths::kDressupItems, .first_icons = paths::icons::kDressup[0], .doll_top = doll_top,
           .menu_area = {kMenuArea.x, kMenuArea.y, kMenuArea.w, doll_top + rig::kPortraitHeight - kMenuArea.y}},
          [&doll](int j) { doll.ChangeItem(j + 1); }, std::string(scene_list::name(scene_list::kDressup)));

    // The wand: hair, an outfit and shoes always; necklace, handbag, jacket, tights and crown may go.
    constexpr int n = paths::kDressupItems;
    std::vector<ui::Image*> garments;
    for (const char* name : {"Coafura", "Rochii", "Bluza", "Fusta", "Pantaloni", "Coliere", "Poseta", "Pantofi", "Jachete",
                             "Colanti", "Coronite"})
        garments.push_back(&layers[name]);
    magic_wand(canvas, {.right = kBesideRightCorner,
                        .categories = {{n, false}, {n, false}, {n, true}, {n, false}, {n, false}, {n, true},
                                       {n, true}, {n, false}, {n, true}, {n, true}, {n, true}},
                        .outfit = MagicWand::Outfit{.dress = 2, .blouse = 3, .skirt = 4, .trousers = 5},
                        .table = LoadCharracter::NumarElemente,
                        .press = [&doll](int item) { doll.ChangeItem(item); },
                        .refresh = [&selector] { selector.RefreshHighlight3(); },
                        .layers = garments,
                        .station_effects = effects});

    ui::Button& back = corner_button(canvas, "BtnPlay", art::kBtnBack, false);
    ui::Button& next = corner_button(canvas, "BtnNext", art::kBtnNext, true);
    Tranzition& back_flow = curtain(canvas, "CurtainBack", false);
    Tranzition& next_flow = curtain(canvas, "CurtainNext", true);
    back.on_click.add([&back_flow] { back_flow.LoadNextScene(scene_list::kLevelSelect); });
    next.on_click.add([&next_flow] { next_flow.LoadNextScene(scene_list::kBox); });
    shell(scene);
}

void build_box(rt::Scene& scene) {
    keep_doll(scene);
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgCutie);
    canvas.add_child("Album").add<SerilizeElements>();

    Layers layers;
    rt::Object& doll = body(canvas, true, layers).object();
    // The box opens on its default background and frame; decorations and sticker only when chosen.
    rt::Resources& res = canvas.engine()->resources();
    layers["Cutie"].set_sprite(res.sprite(paths::box::background(0)));
    layers["Rama"].set_sprite(res.sprite(paths::box::frame(0)));
    layers["Elemente"].object().hide();
    layers["Sticker"].object().hide();
    auto& box = canvas.add_child("Box").add<CutieControl>();
    bind_layers(box, layers, kCutieControlLayers);

    rt::Object& menu_group = kit::group(canvas, "Menus", {0, 0, 1080, 1920});
    SelectMenuScript& selector = menus(menu_group,
          {.station = "Box", .categories = 4, .per_row = 4, .tab_w = 150, .tab_h = 132, .id_function = 4,
           .items = paths::kBoxItems, .first_icons = paths::icons::kBox[0]},
          [&box](int j) { box.ChangeItem(j); }, std::string(scene_list::name(scene_list::kBox)));

    rt::Object& controls = kit::group(canvas, "Controls", {0, 0, 1080, kTopBarHeight});
    ui::Button& back = corner_button(controls, "BtnPlay", art::kBtnBack, false);
    ui::Button& finish = corner_button(controls, "BtnFinish", art::kBtnFinish, true);
    const float photo_x = kBesideRightCorner - kButton;
    ui::Button& photo = kit::button(controls, {.name = "BtnPhoto", .sprite = std::string(art::kBtnCamera),
                                               .box = {photo_x, kCornerTop, kButton, kButton}});
    // The wand, with the controls (so never in a photo): a background and a frame always, decorations
    // and a sticker may go.
    constexpr int n = paths::kBoxItems;
    magic_wand(controls, {.right = photo_x - kButtonGap,
                          .categories = {{n, false}, {n, false}, {n, true}, {n, true}},
                          .table = CutieControl::NumarElemente,
                          .press = [&box](int item) { box.ChangeItem(item - 1); },
                          .refresh = [&selector] { selector.RefreshHighlight4(); },
                          .layers = {&layers["Cutie"], &layers["Rama"], &layers["Elemente"], &layers["Sticker"]}});
    auto& camera = canvas.add_child("Camera").add<TakeScreenshot>();
    camera.specialHide[0] = &controls;
    camera.specialHide[1] = &menu_group;
    camera.hiders.clear();  // nothing needs only its own image switched off
    camera.Subject = &doll;  // the doll in her box, in the middle of the photo
    if (adsdk::current())
        camera.NotInPicture.push_back([](bool in_picture) {
            if (AdBanner* banner = AdMob::Banner()) banner->SetBackdropInPicture(in_picture);
        });
    photo.on_click.add([&camera] { camera.Snapshot(); });

    auto* album = canvas.child("Album")->get<SerilizeElements>();
    Tranzition& back_flow = curtain(canvas, "CurtainBack", false);
    Tranzition& finish_flow = curtain(canvas, "CurtainNext", true);
    photo_feedback(canvas, camera);
    back.on_click.add([&back_flow] { back_flow.LoadNextScene(scene_list::kLevelSelect); });
    finish.on_click.add([&finish_flow, album] {
        finish_flow.SwitchFinalTrue();
        album->SaveDataAddElement();
        finish_flow.LoadNextScene(scene_list::kLevelSelect);
    });
    shell(scene);
}

}  // namespace scenes
