#include "stations/CutieControl.h"

#include <climits>
#include <string>

#include "doll/CharacterInit.h"
#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "stations/SelectMenuScript.h"

std::array<int, 4> CutieControl::NumarElemente{};

namespace {
Character& doll() { return *CharacterInit::Personaj; }
}  // namespace

void CutieControl::on_scene_begin() {
    const Character& d = doll();
    if (engine().active_scene_name() == "Cutie") NumarElemente = {d.Cutie, d.Rama, d.Elemente, d.Sticker};
    LoadCutie();
}

void CutieControl::LoadCutie() {
    const Character& d = doll();
    if (d.Cutie != 0) layer::set(Cutie, paths::box::background(d.Cutie));
    if (d.Rama != 0) layer::set(Rama, paths::box::frame(d.Rama));
    if (d.Elemente != 0) {
        layer::show(Elemente, true);
        layer::set(Elemente, paths::box::decorations(d.Elemente));
    }
    if (d.Sticker != 0) {
        layer::show(Sticker, true);
        layer::set(Sticker, paths::box::sticker(d.Sticker));
    }
}

void CutieControl::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > static_cast<int>(NumarElemente.size())) {
        rt::log("CutieControl: ChangeItem has no box category " + std::to_string(menu));
        return;
    }
    if (ID < 0 || ID == INT_MAX) {
        rt::log("CutieControl: ChangeItem ignores button number " + std::to_string(ID));
        return;
    }
    const int item = ID + 1;
    Character& d = doll();
    std::int32_t* fields[] = {&d.Cutie, &d.Rama, &d.Elemente, &d.Sticker};
    std::int32_t& field = *fields[menu - 1];
    field = field == item ? 0 : item;
    const int value = field;
    NumarElemente[static_cast<std::size_t>(menu - 1)] = value;  // before the picture, so the two always agree

    switch (menu) {
        case 1:  // the background and the frame fall back to their default sprites
            if (value != 0) layer::show(Cutie, true);
            layer::set(Cutie, paths::box::background(value));
            break;
        case 2:
            if (value != 0) layer::show(Rama, true);
            layer::set(Rama, paths::box::frame(value));
            break;
        case 3:
            layer::show(Elemente, value != 0);
            if (value != 0) layer::set(Elemente, paths::box::decorations(value));
            break;
        case 4:
            layer::show(Sticker, value != 0);
            if (value != 0) layer::set(Sticker, paths::box::sticker(value));
            break;
    }
}
