#pragma once
// The dress-up station (scene "Dressup") and the full-body doll wherever a scene shows the current
// doll. Paints the doll from its record when created; at the station, an item press puts the item
// of the selected category on or takes it off, first taking off garments that cannot go with it.

#include <array>

#include "doll/Layer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Image.h"

class LoadCharracter : public rt::Behaviour {
public:
    // Skin, face and hand of the current doll.
    void LoadAllMakeup();
    // Garments, hair and accessories of the current doll.
    void LoadAllCloths();
    // Item buttons of the dress-up scene: `ID` is the item number itself (child index + 1).
    void ChangeItem(int ID);

    // The full-body layers.
    rt::Ref<ui::Image> Culoare{"Culoare"};      // the body in its skin tone
    rt::Ref<ui::Image> Ochi{"Ochi"};
    rt::Ref<ui::Image> Nas{"Nas"};
    rt::Ref<ui::Image> Gura{"Gura"};
    rt::Ref<ui::Image> Sprancene{"Sprancene"};
    rt::Ref<ui::Image> Lentile{"Lentile"};
    rt::Ref<ui::Image> Fard{"Fard"};
    rt::Ref<ui::Image> Gene{"Gene"};
    rt::Ref<ui::Image> Blush{"Blush"};
    rt::Ref<ui::Image> Mana{"Mana"};            // the hand, in the skin tone
    rt::Ref<ui::Image> Pantofi{"Pantofi"};
    rt::Ref<ui::Image> Fusta{"Fusta"};
    rt::Ref<ui::Image> Pantaloni{"Pantaloni"};
    rt::Ref<ui::Image> Bluza{"Bluza"};
    rt::Ref<ui::Image> Rochii{"Rochii"};
    rt::Ref<ui::Image> Coliere{"Coliere"};
    rt::Ref<ui::Image> Coafura{"Coafura"};
    rt::Ref<ui::Image> Poseta{"Poseta"};
    rt::Ref<ui::Image> Jachete{"Jachete"};
    rt::Ref<ui::Image> Colanti{"Colanti"};
    rt::Ref<ui::Image> Coronite{"Coronite"};

    // Selection table, in category order: hair, dress, blouse, skirt, trousers, necklace, handbag,
    // shoes, jacket, tights, crown.
    static std::array<int, 11> NumarElemente;

    // Effects; a scene that only shows the doll leaves PartCuafura (and so all of them) empty.
    rt::Ref<media::ParticleEffect> PartCuafura{"PartCuafura"};  // hairstyle and crown
    rt::Ref<media::ParticleEffect> PartBluza{"PartBluza"};      // blouse and jacket
    rt::Ref<media::ParticleEffect> PartFusta{"PartFusta"};      // skirt, trousers and tights
    rt::Ref<media::ParticleEffect> PartGeanta{"PartGeanta"};    // handbag
    rt::Ref<media::ParticleEffect> PartPantofi{"PartPantofi"};  // shoes
    rt::Ref<media::ParticleEffect> PartRochie{"PartRochie"};    // dress
    rt::Ref<media::ParticleEffect> PartColier{"PartColier"};    // necklace

    void on_create() override;
};

// The full body's layers by name, in declaration order.
inline constexpr std::array<layer::Field<LoadCharracter>, 21> kLoadCharracterLayers = {{
    {"Culoare", &LoadCharracter::Culoare},     {"Ochi", &LoadCharracter::Ochi},
    {"Nas", &LoadCharracter::Nas},             {"Gura", &LoadCharracter::Gura},
    {"Sprancene", &LoadCharracter::Sprancene}, {"Lentile", &LoadCharracter::Lentile},
    {"Fard", &LoadCharracter::Fard},           {"Gene", &LoadCharracter::Gene},
    {"Blush", &LoadCharracter::Blush},         {"Mana", &LoadCharracter::Mana},
    {"Pantofi", &LoadCharracter::Pantofi},     {"Fusta", &LoadCharracter::Fusta},
    {"Pantaloni", &LoadCharracter::Pantaloni}, {"Bluza", &LoadCharracter::Bluza},
    {"Rochii", &LoadCharracter::Rochii},       {"Coliere", &LoadCharracter::Coliere},
    {"Coafura", &LoadCharracter::Coafura},     {"Poseta", &LoadCharracter::Poseta},
    {"Jachete", &LoadCharracter::Jachete},     {"Colanti", &LoadCharracter::Colanti},
    {"Coronite", &LoadCharracter::Coronite},
}};
