#include "stations/CutieControl.h"

#include <string>

#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shared/SceneNumbers.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

std::array<int, 4> CutieControl::NumarElemente{};

namespace {
using stations::doll;

// In category order. The background and the frame fall back to their default sprites; the
// decorations and the sticker are hidden when taken off.
const std::array<stations::WornCategory<CutieControl>, 4>& categories() {
    using C = CutieControl;
    namespace box = paths::box;
    static const std::array<stations::WornCategory<C>, 4> table = {{
        {&Character::Cutie, &C::Cutie, box::background, stations::Off::DefaultSprite},
        {&Character::Rama, &C::Rama, box::frame, stations::Off::DefaultSprite},
        {&Character::Elemente, &C::Elemente, box::decorations},
        {&Character::Sticker, &C::Sticker, box::sticker},
    }};
    return table;
}
}  // namespace

void CutieControl::on_scene_begin() {
    const Character& d = doll();
    if (engine().active_scene_name() == scene_list::name(scene_list::kBox)) NumarElemente = {d.Cutie, d.Rama, d.Elemente, d.Sticker};
    LoadCutie();
}

void CutieControl::LoadCutie() {
    const Character& d = doll();
    for (const auto& c : categories()) {
        const int value = d.*c.field;
        if (value == 0) continue;
        if (c.off == stations::Off::Hides) layer::wear(this->*c.layer, true, c.path(value));
        else layer::set(this->*c.layer, c.path(value));
    }
}

void CutieControl::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > static_cast<int>(categories().size())) {
        rt::log("CutieControl: ChangeItem has no box category " + std::to_string(menu));
        return;
    }
    const std::optional<int> item = stations::pressed_item("CutieControl: ChangeItem", ID, 1);
    if (!item) return;
    const auto k = static_cast<std::size_t>(menu - 1);
    stations::wear_item(*this, categories()[k], *item, NumarElemente[k]);
}
