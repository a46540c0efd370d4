#pragma once
// The face station (scene "Makeup": skin tone and the shapes of lips, nose, eyes and brows) and the
// makeup station (scene "Makeup2": lipstick, brow colour, eyeshadow, blush, eye colour). Paints a
// close-up of the current doll's face and puts on or takes off the item an item button chooses.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "doll/Catalogue.h"
#include "doll/Layer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Image.h"

class LoadMakeup : public rt::Behaviour {
public:
    // Paints the whole close-up from the current doll.
    void LoadAllMakeup();
    // Face scene item buttons: `ID` is the button's child index, the item is ID + 1.
    void ChangeItem(int ID);
    // Makeup scene item buttons, numbered the same way.
    void ChangeItem2(int ID);

    // The close-up's layers.
    rt::Ref<ui::Image> Culoare{"Culoare"};      // base picture in the skin tone
    rt::Ref<ui::Image> Ochi{"Ochi"};            // eyes of the eye shape, in the skin tone
    rt::Ref<ui::Image> Nas{"Nas"};              // nose of the nose shape, in the skin tone
    rt::Ref<ui::Image> Gura{"Gura"};            // lips: shape and lipstick
    rt::Ref<ui::Image> Sprancene{"Sprancene"};  // brows: shape and colour
    rt::Ref<ui::Image> Lentile{"Lentile"};      // eye colour for the eye shape
    rt::Ref<ui::Image> Fard{"Fard"};            // eyeshadow for the eye shape
    rt::Ref<ui::Image> Gene{"Gene"};            // lashes for the eye shape
    rt::Ref<ui::Image> Blush{"Blush"};
    rt::Ref<ui::Image> Coafura{"Coafura"};      // the hairstyle chosen at the dress-up station
    rt::Ref<media::ParticleEffect> Particule{"Particule"};  // greets most choices
    rt::Ref<media::ParticleEffect> PartBuze{"PartBuze"};    // greets the lip shape and lipstick choices

    // Selection table: in "Makeup" the face's categories, in "Makeup2" the makeup's, in category order
    // (catalogue::face, catalogue::makeup).
    static_assert(catalogue::face::kCount == catalogue::makeup::kCount, "the two scenes share one table");
    static std::array<int, catalogue::face::kCount> NumarElemente;

    void on_scene_begin() override;

    // Every layer by name.
    static std::vector<std::string_view> layer_names();
    rt::Ref<ui::Image>* layer(std::string_view name);

private:
    struct Category;
    // An item press of a scene whose categories are `categories`.
    void press(std::span<const Category> categories, const char* op, const char* scene, int ID);

    // Each gives its layer the sprite for the doll's current values.
    void set_skin_tone();  // the skin and every layer drawn in it
    void set_eye_parts();  // what sits on the eye shape: lenses, eyeshadow, lashes
    void set_culoare();
    void set_coafura();
    void set_ochi();
    void set_lentile();
    void set_gene();
    void set_sprancene();
    void set_gura();
    void set_nas();
    void set_fard();
    void set_blush();
};
