#include "stations/LoadCharracter.h"

#include <string>
#include <vector>

#include "doll/CharacterInit.h"
#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "stations/Effect.h"
#include "stations/SelectMenuScript.h"

std::array<int, 11> LoadCharracter::NumarElemente{};

namespace {
Character& doll() { return *CharacterInit::Personaj; }

using Layer = rt::Ref<ui::Image> LoadCharracter::*;
using Effect = rt::Ref<media::ParticleEffect> LoadCharracter::*;

// One dress-up category: the doll field it edits, its layer, sprite path and effect, and the
// categories taken off before it is chosen, in order.
struct Category {
    std::int32_t Character::*field;
    Layer layer;
    std::string (*path)(int);
    Effect effect;
    std::vector<int> takes_off;
};

const std::array<Category, 11>& categories() {
    using C = LoadCharracter;
    static const std::array<Category, 11> table = {{
        {&Character::Coafura, &C::Coafura, paths::body::hair, &C::PartCuafura, {}},
        {&Character::Rochii, &C::Rochii, paths::body::dress, &C::PartRochie, {5, 4, 3}},
        {&Character::Bluza, &C::Bluza, paths::body::blouse, &C::PartBluza, {2}},
        {&Character::Fusta, &C::Fusta, paths::body::skirt, &C::PartFusta, {2, 5}},
        {&Character::Pantaloni, &C::Pantaloni, paths::body::trousers, &C::PartFusta, {2, 4}},
        {&Character::Coliere, &C::Coliere, paths::body::necklace, &C::PartColier, {}},
        {&Character::Poseta, &C::Poseta, paths::body::handbag, &C::PartGeanta, {}},
        {&Character::Pantofi, &C::Pantofi, paths::body::shoes, &C::PartPantofi, {}},
        {&Character::Jacheta, &C::Jachete, paths::body::jacket, &C::PartBluza, {}},
        {&Character::Colanti, &C::Colanti, paths::body::tights, &C::PartFusta, {}},
        {&Character::Coronita, &C::Coronite, paths::body::crown, &C::PartCuafura, {}},
    }};
    return table;
}
}  // namespace

void LoadCharracter::on_create() {
    const Character& d = doll();
    if (engine().active_scene_name() == "Dressup")
        NumarElemente = {d.Coafura, d.Rochii,  d.Bluza,   d.Fusta,   d.Pantaloni, d.Coliere,
                         d.Poseta,  d.Pantofi, d.Jacheta, d.Colanti, d.Coronita};
    // The doll is painted before the effects are touched, so a half-authored scene still shows her.
    LoadAllMakeup();
    LoadAllCloths();
    if (PartCuafura) {
        for (Effect e : {&LoadCharracter::PartCuafura, &LoadCharracter::PartBluza, &LoadCharracter::PartFusta,
                         &LoadCharracter::PartGeanta, &LoadCharracter::PartPantofi, &LoadCharracter::PartRochie,
                         &LoadCharracter::PartColier})
            (this->*e)->set_emission(false);
    }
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
    if (d.MakeupFard != 0) {
        layer::show(Fard, true);
        layer::set(Fard, paths::body::eyeshadow(d.FormaOchi, d.MakeupFard));
    }
    if (d.MakeupBlush != 0) {
        layer::show(Blush, true);
        layer::set(Blush, paths::body::blush(d.MakeupBlush));
    }
}

void LoadCharracter::LoadAllCloths() {
    const Character& d = doll();
    wear(Bluza, d.Bluza, paths::body::blouse);
    wear(Coliere, d.Coliere, paths::body::necklace);
    wear(Fusta, d.Fusta, paths::body::skirt);
    if (d.Coafura != 0) layer::set(Coafura, paths::body::hair(d.Coafura));  // 0 keeps the authored hair
    wear(Pantaloni, d.Pantaloni, paths::body::trousers);
    wear(Pantofi, d.Pantofi, paths::body::shoes);
    wear(Poseta, d.Poseta, paths::body::handbag);
    wear(Rochii, d.Rochii, paths::body::dress);
    wear(Jachete, d.Jacheta, paths::body::jacket);
    wear(Colanti, d.Colanti, paths::body::tights);
    wear(Coronite, d.Coronita, paths::body::crown);
}

void LoadCharracter::wear(const rt::Ref<ui::Image>& l, int value, std::string (*path)(int)) {
    layer::show(l, value != 0);
    if (value != 0) layer::set(l, path(value));
}

// The doll and the table change first, exclusions included, then the picture and the effect: a
// layer or effect the scene left empty costs only its own repaint, never a broken rule.
void LoadCharracter::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > static_cast<int>(categories().size())) {
        rt::log("LoadCharracter: ChangeItem has no dress-up category " + std::to_string(menu));
        return;
    }
    if (ID < 1) {
        rt::log("LoadCharracter: ChangeItem ignores item number " + std::to_string(ID));
        return;
    }
    Character& d = doll();
    const Category& c = categories()[static_cast<std::size_t>(menu - 1)];

    std::vector<Layer> taken_off;
    for (int other : c.takes_off) {
        const Category& o = categories()[static_cast<std::size_t>(other - 1)];
        if (d.*o.field == 0) continue;
        d.*o.field = 0;
        NumarElemente[static_cast<std::size_t>(other - 1)] = 0;
        taken_off.push_back(o.layer);
    }
    std::int32_t& field = d.*c.field;
    field = field == ID ? 0 : ID;
    const int value = field;
    NumarElemente[static_cast<std::size_t>(menu - 1)] = value;

    for (Layer l : taken_off) layer::show(this->*l, false);
    const rt::Ref<ui::Image>& l = this->*c.layer;
    if (c.layer == &LoadCharracter::Coafura) {
        layer::set(l, c.path(value));  // the hair is never hidden: 0 is the default hairstyle
    } else {
        layer::show(l, value != 0);
        if (value != 0) layer::set(l, c.path(value));
    }
    if (value != 0) effect::restart(this->*c.effect);
}
