#pragma once
// The dress-up station (scene "Dressup") and the full-body doll wherever a scene shows the current
// doll. Paints the doll from its record when created; at the station, an item press puts the item
// of the selected category on or takes it off, first taking off garments that cannot go with it.

#include <array>
#include <string_view>
#include <vector>

#include "doll/Catalogue.h"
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
    // One layer per dress-up category, in category order (catalogue::dressup), named after its layer.
    std::array<rt::Ref<ui::Image>, catalogue::dressup::kCount> Garments =
        layer::worn_layers(catalogue::dressup::kCategories);

    // Selection table, in the dress-up's category order.
    static std::array<int, catalogue::dressup::kCount> NumarElemente;

    // Effects; a scene that only shows the doll leaves PartCuafura (and so all of them) empty.
    rt::Ref<media::ParticleEffect> PartCuafura{"PartCuafura"};  // hairstyle and crown
    rt::Ref<media::ParticleEffect> PartBluza{"PartBluza"};      // blouse and jacket
    rt::Ref<media::ParticleEffect> PartFusta{"PartFusta"};      // skirt, trousers and tights
    rt::Ref<media::ParticleEffect> PartGeanta{"PartGeanta"};    // handbag
    rt::Ref<media::ParticleEffect> PartPantofi{"PartPantofi"};  // shoes
    rt::Ref<media::ParticleEffect> PartRochie{"PartRochie"};    // dress
    rt::Ref<media::ParticleEffect> PartColier{"PartColier"};    // necklace

    void on_create() override;

    // Every layer by name: the body's own, then the garments'.
    static std::vector<std::string_view> layer_names();
    rt::Ref<ui::Image>* layer(std::string_view name);

private:
    std::array<rt::Ref<media::ParticleEffect>*, 7> effects();
    // The effect a category's row names; none for a row that names none.
    rt::Ref<media::ParticleEffect>* effect(const catalogue::Category& c);
};
