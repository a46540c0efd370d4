#pragma once
// The box station (scene "Cutie"): the finished doll in a presentation box with a background, a
// frame, decorations and a sticker chosen by the player.

#include <array>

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

    rt::Ref<ui::Image> Cutie{"Cutie"};        // box background
    rt::Ref<ui::Image> Rama{"Rama"};          // frame
    rt::Ref<ui::Image> Sticker{"Sticker"};
    rt::Ref<ui::Image> Elemente{"Elemente"};  // decorations

    // Selection table, in category order: background, frame, decorations, sticker.
    static std::array<int, 4> NumarElemente;

    void on_scene_begin() override;
};

// The box layers by name.
inline constexpr std::array<layer::Field<CutieControl>, 4> kCutieControlLayers = {{
    {"Cutie", &CutieControl::Cutie}, {"Rama", &CutieControl::Rama},
    {"Sticker", &CutieControl::Sticker}, {"Elemente", &CutieControl::Elemente}}};
