/*
 * Paints the box layers from the current doll and changes one of them when an item is pressed. One
 * index k runs through kCategories, Box and NumarElemente, so the three must keep the same order.
 * Scene start copies the doll's values into the table, then paints; a press picks its row from the
 * menu that is open.
 */
#include "stations/CutieControl.h"

#include <string>

#include "doll/Layer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shared/SceneNumbers.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

std::array<int, catalogue::box::kCount> CutieControl::NumarElemente{};

namespace {
using stations::doll;
using catalogue::box::kCategories;
constexpr std::array<layer::Field<CutieControl>, 0> kNoOwnLayers{};
}  // namespace

std::vector<std::string_view> CutieControl::layer_names() { return layer::names(kNoOwnLayers, {kCategories}); }

rt::Ref<ui::Image>* CutieControl::layer(std::string_view name) { return layer::find(*this, kNoOwnLayers, name, {Box}); }

void CutieControl::on_scene_begin() {
    const Character& d = doll();
    // The table is static and outlives this controller. In a scene other than the box it is left
    // as it was, while the layers are still painted.
    if (engine().active_scene_name() == scene_list::name(scene_list::kBox))
        for (std::size_t k = 0; k < kCategories.size(); ++k) NumarElemente[k] = d.*kCategories[k].field;
    LoadCutie();
}

void CutieControl::LoadCutie() {
    const Character& d = doll();
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const catalogue::Category& c = kCategories[k];
        const int value = d.*c.field;
        if (value == 0) continue;
        if (c.off == catalogue::Off::Hides) layer::wear(Box[k], true, c.sprite(value));
        else layer::set(Box[k], c.sprite(value));
    }
}

void CutieControl::ChangeItem(int ID) {
    const int menu = SelectMenuScript::CurrentMenu;
    // Menus count from 1 and rows from 0, so menu 1 is row 0; a menu of 0 would index before the
    // arrays.
    if (menu < 1 || menu > catalogue::box::kCount) {
        logger().warn("ChangeItem has no box category " + std::to_string(menu));
        return;
    }
    const std::optional<int> item = stations::pressed_item(logger(), "ChangeItem", ID, 1);
    if (!item) return;
    const auto k = static_cast<std::size_t>(menu - 1);
    stations::wear_item(kCategories[k], Box[k], nullptr, *item, NumarElemente[k]);
}
