#pragma once
// The box station (scene "Cutie"): the finished doll in a presentation box with a background, a
// frame, decorations and a sticker chosen by the player.

#include <array>
#include <string_view>
#include <vector>

#include "doll/Catalogue.h"
#include "doll/Layer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class CutieControl : public rt::Behaviour {
public:
    // Paints the chosen box items of the current doll; a value of 0 keeps the scene's own look.
    void LoadCutie();
    // Item buttons: `ID` is the button's child index, the item is ID + 1.
    void ChangeItem(int ID);

    // One layer per box category, in category order (catalogue::box), named after its layer.
    std::array<rt::Ref<ui::Image>, catalogue::box::kCount> Box = layer::worn_layers(catalogue::box::kCategories);

    // Selection table, in the box's category order.
    static std::array<int, catalogue::box::kCount> NumarElemente;

    void on_scene_begin() override;

    // Every layer by name: the box's.
    static std::vector<std::string_view> layer_names();
    rt::Ref<ui::Image>* layer(std::string_view name);
};
