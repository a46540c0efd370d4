#include "stations/LoadCharracter.h"

#include <string>
#include <vector>

#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shared/SceneNumbers.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

std::array<int, 11> LoadCharracter::NumarElemente{};

namespace {
using stations::doll;

// One dress-up category: what it wears and where, and the categories taken off before it is
// chosen, in order. The hair is never hidden: taking a hairstyle off shows the default one.
struct Category {
    stations::WornCategory<LoadCharracter> worn;
    std::vector<int> takes_off;
};

const std::array<Category, 11>& categories() {
    using C = LoadCharracter;
    namespace b = paths::body;
    static const std::array<Category, 11> table = {{
        {{&Character::Coafura, &C::Coafura, b::hair, stations::Off::DefaultHair, &C::PartCuafura}, {}},
        {{&Character::Rochii, &C::Rochii, b::dress, stations::Off::Hides, &C::PartRochie}, {5, 4, 3}},
        {{&Character::Bluza, &C::Bluza, b::blouse, stations::Off::Hides, &C::PartBluza}, {2}},
        {{&Character::Fusta, &C::Fusta, b::skirt, stations::Off::Hides, &C::PartFusta}, {2, 5}},
        {{&Character::Pantaloni, &C::Pantaloni, b::trousers, stations::Off::Hides, &C::PartFusta}, {2, 4}},
        {{&Character::Coliere, &C::Coliere, b::necklace, stations::Off::Hides, &C::PartColier}, {}},
        {{&Character::Poseta, &C::Poseta, b::handbag, stations::Off::Hides, &C::PartGeanta}, {}},
        {{&Character::Pantofi, &C::Pantofi, b::shoes, stations::Off::Hides, &C::PartPantofi}, {}},
        {{&Character::Jacheta, &C::Jachete, b::jacket, stations::Off::Hides, &C::PartBluza}, {}},
        {{&Character::Colanti, &C::Colanti, b::tights, stations::Off::Hides, &C::PartFusta}, {}},
        {{&Character::Coronita, &C::Coronite, b::crown, stations::Off::Hides, &C::PartCuafura}, {}},
    }};
    return table;
}
}  // namespace

void LoadCharracter::on_create() {
    const Character& d = doll();
    if (engine().active_scene_name() == scene_list::name(scene_list::kDressup))
        NumarElemente = {d.Coafura, d.Rochii,  d.Bluza,   d.Fusta,   d.Pantaloni, d.Coliere,
                         d.Poseta,  d.Pantofi, d.Jacheta, d.Colanti, d.Coronita};
    // The doll is painted before the effects are touched, so a half-authored scene still shows her.
    LoadAllMakeup();
    LoadAllCloths();
    for (auto* e : {&PartCuafura, &PartBluza, &PartFusta, &PartGeanta, &PartPantofi, &PartRochie, &PartColier})
        stations::silence(*e);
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

void LoadCharracter::LoadAllCloths() {
    const Character& d = doll();
    for (const Category& c : categories()) {
        const stations::WornCategory<LoadCharracter>& w = c.worn;
        const int value = d.*w.field;
        if (w.off == stations::Off::Hides)
            layer::wear(this->*w.layer, value != 0, w.path(value));
        else if (value != 0)
            layer::set(this->*w.layer, w.path(value));  // 0 keeps the authored hair
    }
}

// Garments that cannot go with the new one come off first. A layer or effect the scene left empty
// costs only its own repaint, never a broken rule.
void LoadCharracter::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > static_cast<int>(categories().size())) {
        rt::log("LoadCharracter: ChangeItem has no dress-up category " + std::to_string(menu));
        return;
    }
    const std::optional<int> item = stations::pressed_item("LoadCharracter: ChangeItem", ID, 0);
    if (!item) return;
    Character& d = doll();
    const Category& c = categories()[static_cast<std::size_t>(menu - 1)];
    for (int other : c.takes_off) {
        const stations::WornCategory<LoadCharracter>& o = categories()[static_cast<std::size_t>(other - 1)].worn;
        if (d.*o.field == 0) continue;
        d.*o.field = 0;
        NumarElemente[static_cast<std::size_t>(other - 1)] = 0;
        layer::show(this->*o.layer, false);
    }
    stations::wear_item(*this, c.worn, *item, NumarElemente[static_cast<std::size_t>(menu - 1)]);
}
