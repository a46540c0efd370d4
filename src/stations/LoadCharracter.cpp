#include "stations/LoadCharracter.h"

#include <cassert>
#include <string>
#include <vector>

#include "doll/DollRules.h"
#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shared/SceneNumbers.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

std::array<int, catalogue::dressup::kCount> LoadCharracter::NumarElemente{};

namespace {
using stations::doll;
using catalogue::dressup::kCategories;

// The body's own layers by name, in declaration order.
constexpr std::array<layer::Field<LoadCharracter>, 10> kLoadCharracterLayers = {{
    {"Culoare", &LoadCharracter::Culoare},     {"Ochi", &LoadCharracter::Ochi},
    {"Nas", &LoadCharracter::Nas},             {"Gura", &LoadCharracter::Gura},
    {"Sprancene", &LoadCharracter::Sprancene}, {"Lentile", &LoadCharracter::Lentile},
    {"Fard", &LoadCharracter::Fard},           {"Gene", &LoadCharracter::Gene},
    {"Blush", &LoadCharracter::Blush},         {"Mana", &LoadCharracter::Mana},
}};
}  // namespace

std::vector<std::string_view> LoadCharracter::layer_names() {
    return layer::names(kLoadCharracterLayers, {kCategories});
}

rt::Ref<ui::Image>* LoadCharracter::layer(std::string_view name) {
    return layer::find(*this, kLoadCharracterLayers, name, {Garments});
}

std::array<rt::Ref<media::ParticleEffect>*, 7> LoadCharracter::effects() {
    return {&PartCuafura, &PartBluza, &PartFusta, &PartGeanta, &PartPantofi, &PartRochie, &PartColier};
}

rt::Ref<media::ParticleEffect>* LoadCharracter::effect(const catalogue::Category& c) {
    if (!c.sparkles) return nullptr;
    for (rt::Ref<media::ParticleEffect>* e : effects())
        if (std::string_view(e->field()) == c.sparkles) return e;
    assert(!"a dress-up category names sparkles the station does not have");
    return nullptr;
}

void LoadCharracter::on_create() {
    const Character& d = doll();
    if (engine().active_scene_name() == scene_list::name(scene_list::kDressup))
        for (std::size_t k = 0; k < kCategories.size(); ++k) NumarElemente[k] = d.*kCategories[k].field;
    // The doll is painted before the effects are touched, so a half-authored scene still shows her.
    LoadAllMakeup();
    LoadAllCloths();
    for (auto* e : effects()) stations::silence(*e);
}

// Where a value is 0 the scene's own look stays: the eyes keep their authored visibility, and the
// lips, nose, eyeshadow and blush are left as authored.
void LoadCharracter::LoadAllMakeup() {
    const Character& d = doll();
    layer::set(Culoare, paths::body::skin(d.Culoare));
    layer::set(Mana, paths::body::hand(d.Culoare));
    if (d.FormaOchi != 0) layer::show(Ochi, true);
    layer::set(Ochi, paths::body::eyes(d.Culoare, d.FormaOchi));
    layer::set(Lentile, paths::body::lenses(d.MakeupLentile, d.FormaOchi));
    layer::set(Gene, paths::body::lashes(d.FormaOchi));
    layer::set(Sprancene, paths::body::brows(d.Sprancene, d.MakeupSprancene));
    if (d.FormaGura != 0 || d.MakeupRuj != 0) layer::set(Gura, paths::body::lips(d.FormaGura, d.MakeupRuj));
    if (d.Nas != 0 || d.Culoare != 0) layer::set(Nas, paths::body::nose(d.Culoare, d.Nas));
    if (d.MakeupFard != 0) layer::wear(Fard, true, paths::body::eyeshadow(d.FormaOchi, d.MakeupFard));
    if (d.MakeupBlush != 0) layer::wear(Blush, true, paths::body::blush(d.MakeupBlush));
}

// A garment of 0 is hidden; a hairstyle of 0 keeps the authored hair.
void LoadCharracter::LoadAllCloths() {
    const Character& d = doll();
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const catalogue::Category& c = kCategories[k];
        const int value = d.*c.field;
        if (c.off == catalogue::Off::Hides)
            layer::wear(Garments[k], value != 0, c.sprite(value));
        else if (value != 0)
            layer::set(Garments[k], c.sprite(value));
    }
}

// Garments that cannot go with the new one come off first. A layer or effect the scene left empty
// costs only its own repaint, never a broken rule.
void LoadCharracter::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > catalogue::dressup::kCount) {
        logger().warn("ChangeItem has no dress-up category " + std::to_string(menu));
        return;
    }
    const std::optional<int> item = stations::pressed_item(logger(), "ChangeItem", ID, 0);
    if (!item) return;
    Character& d = doll();
    const auto chosen = static_cast<std::size_t>(menu - 1);
    const catalogue::Category& c = kCategories[chosen];
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const catalogue::Category& other = kCategories[k];
        if (d.*other.field == 0 || !never_worn_together(c.field, other.field)) continue;
        d.*other.field = 0;
        NumarElemente[k] = 0;
        layer::show(Garments[k], false);
    }
    stations::wear_item(c, Garments[chosen], effect(c), *item, NumarElemente[chosen]);
}
