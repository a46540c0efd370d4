// Scenes 2 "Makeup" (the face: skin tone and shapes) and 3 "Makeup2" (the makeup colours):
// the face close-up, five item buttons and five category tabs.
#include <algorithm>

#include "doll/CharacterInit.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPanels.h"
#include "shared/SceneNumbers.h"
#include "shell/Tranzition.h"
#include "stations/LoadMakeup.h"
#include "stations/SelectMenuScript.h"

namespace scenes {
namespace {

constexpr float kItemStripHeight = 300, kTabStripHeight = 180;

media::ParticleEffect& sparkles(rt::Object& parent, const std::string& name, kit::Box box) {
    return kit::group(parent, name, box).add<media::ParticleEffect>();
}

void build_face_station(rt::Scene& scene, bool makeup) {
    keep_doll(scene);
    const Character& doll = *CharacterInit::Personaj;
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, makeup ? art::kBgMakeup2 : art::kBgMakeup);

    // The close-up. What the start step leaves alone for values of 0 is authored here: the default
    // hair, eyeshadow and blush hidden, the nose shown only for a chosen nose.
    // From the banner's band up: the tabs, the item strip, then the close-up, whose empty top corners
    // lie beside the corner buttons.
    const float tabs_y = rt::kCanvasHeight - kBannerBand - 10 - kTabStripHeight;
    const float strip_y = tabs_y - 10 - kItemStripHeight;
    const float face_y = strip_y - 10 - rig::kCloseupHeight;
    rt::Object& face = kit::group(canvas, "Face", {40, face_y, float(rig::kCloseupWidth), float(rig::kCloseupHeight)});
    Layers layers = doll_layers(face, rig::kCloseup, layer_names(kLoadMakeupLayers));
    layers["Coafura"].set_sprite(canvas.engine()->resources().sprite(art::kCloseupDefaultHair));
    layers["Fard"].object().hide();
    layers["Blush"].object().hide();
    layers["Nas"].object().set_shown(doll.Nas != 0);

    auto& station = face.add<LoadMakeup>();
    bind_layers(station, layers, kLoadMakeupLayers);
    media::ParticleEffect& particule = sparkles(face, "Particule", {300, 300, 400, 400});
    media::ParticleEffect& part_buze = sparkles(face, "PartBuze", {420, 600, 160, 160});
    station.Particule = &particule;
    station.PartBuze = &part_buze;

    // The item strip: five cards in a row.
    kit::image(canvas, {.name = "ItemStrip", .sprite = std::string(art::kItemStrip), .box = {0, strip_y, 1080, kItemStripHeight}});
    const float cell = 204;
    rt::Object& items =
        kit::group(canvas, "Items", {(1080 - 5 * cell) / 2, strip_y + (kItemStripHeight - cell) / 2, 5 * cell, cell});
    kit::image(canvas, {.name = "TabStrip", .sprite = std::string(art::kTabStrip), .box = {0, tabs_y, 1080, kTabStripHeight}});
    auto refresh = [makeup](SelectMenuScript& s) {
        if (makeup) s.RefreshHighlight2();
        else s.RefreshHighlight1();
    };
    SelectMenuScript& selector =
        tabs(canvas,
             {.station = makeup ? "Makeup" : "Face", .categories = 5, .per_row = 5,
              .area = {0, tabs_y, 1080, kTabStripHeight},
              .tab_w = 170, .tab_h = 150, .id_function = makeup ? 2 : 1},
             items, refresh);
    item_buttons(items,
                 {.count = paths::kFaceItems,
                  .first_icons = makeup ? paths::icons::kMakeup[0] : paths::icons::kFace[0], .cell = cell},
                 [&station, &selector, refresh, makeup](int j) {
                     if (makeup) station.ChangeItem2(j);
                     else station.ChangeItem(j);
                     refresh(selector);
                 });
    first_visit_hands(canvas, std::string(scene_list::name(makeup ? scene_list::kMakeup : scene_list::kFace)), selector.object(), items);

    // The wand: every face part chosen anew; of the makeup, lipstick, eyeshadow and blush may go.
    std::vector<MagicWand::Category> wand_categories(5, {paths::kFaceItems, false});
    if (makeup) wand_categories = {{paths::kMakeupItems, true}, {paths::kMakeupItems, false}, {paths::kMakeupItems, true},
                                   {paths::kMakeupItems, true}, {paths::kMakeupItems, false}};
    std::vector<ui::Image*> wand_layers;
    for (auto& [name, image] : layers.made) wand_layers.push_back(image);
    magic_wand(canvas, {.right = kBesideRightCorner,
                        .categories = wand_categories,
                        .table = LoadMakeup::NumarElemente,
                        .press = [&station, makeup](int item) {
                            if (makeup) station.ChangeItem2(item - 1);
                            else station.ChangeItem(item - 1);
                        },
                        .refresh = [refresh, &selector] { refresh(selector); },
                        .layers = wand_layers,
                        .station_effects = {&particule, &part_buze}});

    ui::Button& back = corner_button(canvas, "BtnPlay", art::kBtnBack, false);
    ui::Button& next = corner_button(canvas, "BtnNext", art::kBtnNext, true);
    Tranzition& back_flow = curtain(canvas, "CurtainBack", false);
    Tranzition& next_flow = curtain(canvas, "CurtainNext", true);
    back.on_click.add([&back_flow] { back_flow.LoadNextScene(scene_list::kLevelSelect); });
    next.on_click.add([&next_flow, makeup] { next_flow.LoadNextScene(makeup ? scene_list::kDressup : scene_list::kMakeup); });
    shell(scene);
}

}  // namespace

void build_face(rt::Scene& scene) { build_face_station(scene, false); }
void build_makeup(rt::Scene& scene) { build_face_station(scene, true); }

}  // namespace scenes
