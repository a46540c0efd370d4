#include "stations/LoadMakeup.h"

#include <string>

#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shared/SceneNumbers.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

std::array<int, catalogue::face::kCount> LoadMakeup::NumarElemente{};

using stations::doll;

// How one category of the face or the makeup scene is painted, in the catalogue's order: the effect
// greeting a choice over the layer it changes, the layer hidden while nothing is chosen (none: always
// shown, repainted with the default sprite), how that layer is painted, and what is repainted with it.
struct LoadMakeup::Category {
    std::int32_t Character::*field;  // as the catalogue's row of the category has it (checked)
    rt::Ref<media::ParticleEffect> LoadMakeup::*effect;
    rt::Ref<ui::Image> LoadMakeup::*over;
    rt::Ref<ui::Image> LoadMakeup::*hides;
    void (LoadMakeup::*paint)();
    void (LoadMakeup::*also)();
};

namespace {
// Whether a painting table has the catalogue's rows, in its order.
template <class Painting>
constexpr bool same_fields(const Painting& painting, std::span<const catalogue::Category> rows) {
    if (painting.size() != rows.size()) return false;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (painting[k].field != rows[k].field) return false;
    return true;
}

// The close-up's layers by name, in declaration order.
constexpr std::array<layer::Field<LoadMakeup>, 10> kLoadMakeupLayers = {{
    {"Culoare", &LoadMakeup::Culoare}, {"Ochi", &LoadMakeup::Ochi},   {"Nas", &LoadMakeup::Nas},
    {"Gura", &LoadMakeup::Gura},       {"Sprancene", &LoadMakeup::Sprancene}, {"Lentile", &LoadMakeup::Lentile},
    {"Fard", &LoadMakeup::Fard},       {"Gene", &LoadMakeup::Gene},   {"Blush", &LoadMakeup::Blush},
    {"Coafura", &LoadMakeup::Coafura},
}};

}  // namespace

std::vector<std::string_view> LoadMakeup::layer_names() { return layer::names(kLoadMakeupLayers); }

rt::Ref<ui::Image>* LoadMakeup::layer(std::string_view name) { return layer::find(*this, kLoadMakeupLayers, name); }

void LoadMakeup::on_scene_begin() {
    const Character& d = doll();
    const std::string scene = engine().active_scene_name();
    auto fill = [&d](std::span<const catalogue::Category> rows) {
        for (std::size_t k = 0; k < rows.size(); ++k) NumarElemente[k] = d.*rows[k].field;
    };
    if (scene == scene_list::name(scene_list::kFace)) fill(catalogue::face::kCategories);
    if (scene == scene_list::name(scene_list::kMakeup)) fill(catalogue::makeup::kCategories);
    // The face is painted before the effects are touched, so a scene without effects still shows the doll.
    LoadAllMakeup();
    stations::silence(Particule);
    stations::silence(PartBuze);
}

void LoadMakeup::LoadAllMakeup() {
    const Character& d = doll();
    set_culoare();
    if (d.Coafura != 0) set_coafura();
    layer::show(Ochi, d.FormaOchi != 0);
    set_ochi();
    set_lentile();
    set_gene();
    set_sprancene();
    set_gura();
    if (d.Nas != 0) set_nas();
    if (d.MakeupFard != 0) {
        layer::show(Fard, true);
        set_fard();
    }
    if (d.MakeupBlush != 0) {
        layer::show(Blush, true);
        set_blush();
    }
}

void LoadMakeup::ChangeItem(int ID) {
    using C = LoadMakeup;
    static constexpr auto face = std::to_array<Category>({
        {&Character::Culoare, &C::Particule, &C::Culoare, nullptr, &C::set_skin_tone, nullptr},
        {&Character::FormaGura, &C::PartBuze, &C::Gura, nullptr, &C::set_gura, nullptr},
        {&Character::Nas, &C::Particule, &C::Nas, &C::Nas, &C::set_nas, nullptr},
        {&Character::FormaOchi, &C::Particule, &C::Ochi, &C::Ochi, &C::set_ochi, &C::set_eye_parts},
        {&Character::Sprancene, &C::Particule, &C::Sprancene, nullptr, &C::set_sprancene, nullptr},
    });
    static_assert(same_fields(face, catalogue::face::kCategories));
    press(face, "ChangeItem", "face", ID);
}

void LoadMakeup::ChangeItem2(int ID) {
    using C = LoadMakeup;
    static constexpr auto makeup = std::to_array<Category>({
        {&Character::MakeupRuj, &C::PartBuze, &C::Gura, nullptr, &C::set_gura, nullptr},
        {&Character::MakeupSprancene, &C::Particule, &C::Sprancene, nullptr, &C::set_sprancene, nullptr},
        {&Character::MakeupFard, &C::Particule, &C::Fard, &C::Fard, &C::set_fard, nullptr},
        {&Character::MakeupBlush, &C::Particule, &C::Blush, &C::Blush, &C::set_blush, nullptr},
        {&Character::MakeupLentile, &C::Particule, &C::Lentile, nullptr, &C::set_lentile, nullptr},
    });
    static_assert(same_fields(makeup, catalogue::makeup::kCategories));
    press(makeup, "ChangeItem2", "makeup", ID);
}

// The doll and the table change first, then the picture: a layer taken off is hidden and keeps its
// old sprite.
void LoadMakeup::press(std::span<const Category> categories, const char* op, const char* scene, int ID) {
    const std::optional<int> item = stations::pressed_item(logger(), op, ID, 1);
    if (!item) return;
    const int menu = SelectMenuScript::CurrentMenu;
    if (menu < 1 || menu > static_cast<int>(categories.size())) {
        logger().warn(std::string(op) + " has no " + scene + " category " + std::to_string(menu));
        return;
    }
    const Category& c = categories[static_cast<std::size_t>(menu - 1)];
    const bool on = stations::choose(doll().*c.field, *item, NumarElemente[static_cast<std::size_t>(menu - 1)]);
    if (c.hides) layer::show(this->*c.hides, on);
    if (on || !c.hides) (this->*c.paint)();
    if (c.also) (this->*c.also)();
    if (on) stations::sparkle(this->*c.effect, this->*c.over);
}

void LoadMakeup::set_skin_tone() {
    set_culoare();
    set_sprancene();
    set_nas();
    set_ochi();
}
void LoadMakeup::set_eye_parts() {
    set_lentile();
    set_fard();
    set_gene();
}
void LoadMakeup::set_culoare() { layer::set(Culoare, paths::face::skin(doll().Culoare)); }
void LoadMakeup::set_coafura() { layer::set(Coafura, paths::face::hair(doll().Coafura)); }
void LoadMakeup::set_ochi() { layer::set(Ochi, paths::face::eyes(doll().FormaOchi, doll().Culoare)); }
void LoadMakeup::set_lentile() { layer::set(Lentile, paths::face::lenses(doll().FormaOchi, doll().MakeupLentile)); }
void LoadMakeup::set_gene() { layer::set(Gene, paths::face::lashes(doll().FormaOchi)); }
void LoadMakeup::set_sprancene() { layer::set(Sprancene, paths::face::brows(doll().Sprancene, doll().MakeupSprancene)); }
void LoadMakeup::set_gura() { layer::set(Gura, paths::face::lips(doll().FormaGura, doll().MakeupRuj)); }
void LoadMakeup::set_nas() { layer::set(Nas, paths::face::nose(doll().Nas, doll().Culoare)); }
void LoadMakeup::set_fard() { layer::set(Fard, paths::face::eyeshadow(doll().FormaOchi, doll().MakeupFard)); }
void LoadMakeup::set_blush() { layer::set(Blush, paths::face::blush(doll().MakeupBlush)); }
