// Scene 1, "LS": the five level cards and the album of filed dolls.
#include <filesystem>

#include "album/LoadBox.h"
#include "album/SerilizeElements.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/store/DataFolders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "shell/Tranzition.h"

namespace scenes {
namespace {

// The padlock over a level card follows whether the card can be pressed.
class LockBadge : public rt::Behaviour {
public:
    rt::Ref<ui::Button> Card{"Card"};
    void on_frame() override {
        if (!Card) return;
        if (auto* img = object().get<ui::Image>()) img->set_enabled(!Card->interactable());
    }
};

// The album card opens nothing while the album is empty: the viewer needs a doll to show.
class AlbumGate : public rt::Behaviour {
public:
    rt::Ref<ui::Button> MyDools{"MyDools"};
    void on_scene_begin() override {
        // No album file yet is the usual first run, not something to log on every visit.
        bool empty = !std::filesystem::exists(rt::data_dir() / "Saves.json") || SerilizeElements::LoadData().Poze.empty();
        if (empty) MyDools->set_interactable(false);
    }
};

constexpr std::array<std::string_view, 5> kCards = {art::kLevelCard1, art::kLevelCard2, art::kLevelCard3,
                                                     art::kLevelCard4, art::kLevelCard5};
// Card boxes: two rows of two, the album card centred below.
constexpr std::array<kit::Box, 5> kCardBoxes = {{{150, 330, 300, 380},
                                                 {630, 330, 300, 380},
                                                 {150, 820, 300, 380},
                                                 {630, 820, 300, 380},
                                                 {390, 1310, 300, 380}}};

void album_panel(rt::Object& canvas, ui::Button& my_dolls) {
    rt::Object& panel = canvas.add_child("AlbumPanel");
    kit::fill(panel);
    panel.hide();
    dim_layer(panel);
    kit::image(panel, {.name = "Frame", .sprite = std::string(art::kPanelAlbum), .box = {110, 100, 860, 1500}});

    rt::Object& viewer = kit::group(panel, "Viewer", {160, 150, float(rig::kPortraitWidth), float(rig::kPortraitHeight)});
    Layers layers = doll_layers(viewer, rig::kPortrait, layer_names(kLoadBoxLayers));
    auto& box = viewer.add<LoadBox>();
    bind_layers(box, layers, kLoadBoxLayers);

    float y = 1640;
    box.Prev = &kit::button(panel, {.name = "AlbumPrev", .sprite = std::string(art::kBtnArrowLeft), .box = {150, y, 180, 180}});
    box.Delete = &kit::button(panel, {.name = "AlbumDelete", .sprite = std::string(art::kBtnDelete), .box = {450, y, 180, 180}});
    box.Next = &kit::button(panel, {.name = "AlbumNext", .sprite = std::string(art::kBtnArrowRight), .box = {750, y, 180, 180}});
    box.MyDools = &my_dolls;
    ui::Button& close = kit::button(panel, {.name = "AlbumClose", .sprite = std::string(art::kBtnClose), .box = {850, 40, 160, 160}});
    close.on_click.add([&panel] { panel.hide(); });
    my_dolls.on_click.add([&panel] { panel.show(); });
}

}  // namespace

void build_level_select(rt::Scene& scene) {
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgLevels);
    ui::Button& back = corner_button(canvas, "BtnPlay", art::kBtnBack, false);

    std::array<ui::Button*, 5> cards{};
    std::array<rt::Object*, 4> hands{};
    for (int i = 0; i < 5; ++i) {
        kit::Box b = kCardBoxes[i];
        cards[i] = &kit::button(canvas, {.name = "Level" + std::to_string(i + 1), .sprite = std::string(kCards[i]), .box = b});
        ui::Image& lock = kit::image(cards[i]->object(), {.name = "Lock", .sprite = std::string(art::kLevelLocked),
                                                           .box = {0, 0, b.w, b.h}, .image_enabled = false});
        lock.object().add<LockBadge>().Card = cards[i];
    }
    for (int i = 0; i < 4; ++i) {
        kit::Box b = kCardBoxes[i];
        // The fingertip points at the card's lower right corner.
        hands[i] = &kit::image(canvas, {.name = "Hand" + std::to_string(i + 1), .sprite = std::string(art::kPointingHand),
                                        .box = {b.x + b.w - 70, b.y + b.h - 60, 160, 180}, .shown = false})
                        .object();
    }
    auto& gate = canvas.add_child("AlbumGate").add<AlbumGate>();
    gate.MyDools = cards[4];
    album_panel(canvas, *cards[4]);

    Tranzition& flow = curtain(canvas, "Curtain", false);
    flow.lvl2 = &cards[1]->object();
    flow.lvl3 = &cards[2]->object();
    flow.lvl4 = &cards[3]->object();
    flow.lvl5 = &cards[4]->object();
    flow.Mana1 = hands[0];
    flow.Mana2 = hands[1];
    flow.Mana3 = hands[2];
    flow.Mana4 = hands[3];
    for (int i = 0; i < 4; ++i) cards[i]->on_click.add([&flow, i] { flow.LoadNextScene(2 + i); });
    back.on_click.add([&flow] { flow.LoadNextScene(0); });
}

}  // namespace scenes
