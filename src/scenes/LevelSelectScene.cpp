// Scene 1, "LS": the five level cards and the album of filed dolls.
#include "album/AlbumPlace.h"
#include "album/AlbumGate.h"
#include "album/LoadBox.h"
#include "platform/core/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Shapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPanels.h"
#include "shared/SceneNumbers.h"
#include "shell/GeneralManager.h"
#include "shell/LevelStars.h"
#include "shell/LockBadge.h"
#include "shell/Tranzition.h"

namespace scenes {
namespace {

void lock_badge(ui::Button& card, kit::Box b) {
    rt::Object& o = card.object();
    // A shake of an eighth of the card's width each way, dying down in half a second: as plain on a
    // small phone as on a tablet, since it grows with the card.
    auto& wiggle = o.add<media::Animator>();
    const float swing = b.w / 8;
    wiggle.add_state("wiggle", {{.time = 0},
                                {.time = 0.06f, .offset = {-swing, 0}},
                                {.time = 0.16f, .offset = {swing * 0.9f, 0}},
                                {.time = 0.26f, .offset = {-swing * 0.65f, 0}},
                                {.time = 0.36f, .offset = {swing * 0.35f, 0}},
                                {.time = 0.45f, .offset = {0, 0}}});
    // Not a press of the game: no click and no count towards the adverts' pacing.
    ui::Button& lock = kit::button(o, {.name = "Lock", .sprite = std::string(art::kLevelLocked), .box = {0, 0, b.w, b.h},
                                       .click = false});
    // ...and the padlock itself bounces up in size and back.
    kit::pivot_at_centre(lock.object());
    auto& pop = lock.object().add<media::Animator>();
    pop.add_state("pop", {{.time = 0}, {.time = 0.12f, .scale = 1.18f}, {.time = 0.3f, .scale = 1}});
    auto& sound = lock.object().add<media::AudioSource>(std::string(art::kLockedTap));
    lock.on_click.add([&wiggle, &pop, &sound] {
        wiggle.play("wiggle");
        pop.play("pop");
        sound.set_volume(GeneralManager::SoundVolume);
        sound.play();
    });
    o.add<LockBadge>().Lock = &lock.object();
}

// Three stars in a row near the card's bottom, in the places its picture leaves free for them.
void level_stars(ui::Button& card, int level) {
    constexpr float star = art::kStarSize, step = art::kCardStarStep, first_x = art::kCardStarX, y = art::kCardStarY;
    rt::Object& row = kit::group(card.object(), "Stars", {first_x - star / 2, y - star / 2, 2 * step + star, star});
    for (int i = 0; i < 3; ++i)
        kit::image(row, {.name = "Star" + std::to_string(i + 1), .box = {i * step, 0, star, star}});
    auto& stars = row.add<LevelStars>();
    stars.Level = level;
    stars.StarOn = std::string(art::kStarOn);
    stars.StarOff = std::string(art::kStarOff);
}

constexpr std::array<std::string_view, 5> kCards = {art::kLevelCard1, art::kLevelCard2, art::kLevelCard3,
                                                     art::kLevelCard4, art::kLevelCard5};
// Card boxes: two rows of two, the album card centred below.
constexpr std::array<kit::Box, 5> kCardBoxes = {{{150, 330, 300, 380},
                                                 {630, 330, 300, 380},
                                                 {150, 820, 300, 380},
                                                 {630, 820, 300, 380},
                                                 {390, 1310, 300, 380}}};

rt::Object& album_panel(rt::Object& canvas, ui::Button& my_dolls) {
    rt::Object& panel = canvas.add_child("AlbumPanel");
    kit::fill(panel);
    panel.hide();
    dim_layer(panel);
    kit::image(panel, {.name = "Frame", .sprite = std::string(art::kPanelAlbum), .box = {110, 100, 860, 1500}});

    rt::Object& viewer = kit::group(panel, "Viewer", {160, 150, float(rig::kPortraitWidth), float(rig::kPortraitHeight)});
    Layers layers = doll_layers(viewer, rig::kPortrait, layer_names(kLoadBoxLayers));
    auto& box = viewer.add<LoadBox>();
    bind_layers(box, layers, kLoadBoxLayers);
    // "2 of 5" on the frame's lower edge, under the doll.
    ui::Image& place = kit::image(panel, {.name = "AlbumPlaceTag", .box = {420, 1505, 240, 60}, .color = {1, 1, 1, 0.95f}});
    place.set_sprite(media::rounded_rect_sprite(240, 60, 30));
    rt::Object& place_text = kit::group(place.object(), "AlbumPlace", {0, 0, 240, 60});
    auto& words = place_text.add<ui::Label>();
    words.set_size(44);
    words.bold = true;
    words.set_color({0.33f, 0.2f, 0.4f, 1});
    place_text.add<AlbumPlace>();

    float y = rt::kCanvasHeight - kBannerBand - 180;  // above the banner
    box.Prev = &kit::button(panel, {.name = "AlbumPrev", .sprite = std::string(art::kBtnArrowLeft), .box = {150, y, 180, 180}});
    box.Delete = &kit::button(panel, {.name = "AlbumDelete", .sprite = std::string(art::kBtnDelete), .box = {450, y, 180, 180}});
    box.Next = &kit::button(panel, {.name = "AlbumNext", .sprite = std::string(art::kBtnArrowRight), .box = {750, y, 180, 180}});
    box.MyDools = &my_dolls;
    // After a deletion, over the bottom of the frame above the bin and its place tag: the doll can
    // come back.
    const float undo_w = 340, undo_h = 140, tag_top = -place.object().rect.position.y;
    ui::Button& undo = kit::button(
        panel, {.name = "AlbumUndo", .box = {(1080 - undo_w) / 2, tag_top - 16 - undo_h, undo_w, undo_h}, .shown = false});
    undo.object().get<ui::Image>()->set_sprite(media::rounded_rect_sprite(int(undo_w), int(undo_h), int(undo_h / 2)));
    undo.object().get<ui::Image>()->set_color({0.62f, 0.45f, 0.9f, 1});
    rt::Object& word = kit::group(undo.object(), "Text", {20, 0, undo_w - 40, undo_h});
    auto& label = word.add<ui::Label>("Undo");
    label.set_size(64);
    label.bold = true;
    label.set_color({1, 1, 1, 1});
    box.Undo = &undo;
    ui::Button& close = kit::button(panel, {.name = "AlbumClose", .sprite = std::string(art::kBtnClose), .box = {850, 40, 160, 160}});
    close.on_click.add([&panel] { panel.hide(); });
    my_dolls.on_click.add([&panel] { panel.show(); });
    return panel;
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
        if (i < 4) level_stars(*cards[i], i + 1);
        lock_badge(*cards[i], b);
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

    Tranzition& flow = curtain(canvas, "Curtain", false);
    flow.lvl2 = &cards[1]->object();
    flow.lvl3 = &cards[2]->object();
    flow.lvl4 = &cards[3]->object();
    flow.lvl5 = &cards[4]->object();
    flow.Mana1 = hands[0];
    flow.Mana2 = hands[1];
    flow.Mana3 = hands[2];
    flow.Mana4 = hands[3];
    for (int i = 0; i < 4; ++i) cards[i]->on_click.add([&flow, i] { flow.LoadNextScene(scene_list::kFace + i); });
    back.on_click.add([&flow] { flow.LoadNextScene(scene_list::kCover); });
    shell(scene, {.panels = true, .exit_menu = "BackgroundLS", .level_select = true});
    // The album opens over everything, the shell's settings button and messages included.
    gate.Panel = &album_panel(kit::canvas(scene), *cards[4]);
}

}  // namespace scenes
