#include "stations/LoadMakeup.h"

#include <climits>
#include <string>

#include "doll/CharacterInit.h"
#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "stations/Effect.h"
#include "stations/SelectMenuScript.h"

std::array<int, 5> LoadMakeup::NumarElemente{};

namespace {
Character& doll() { return *CharacterInit::Personaj; }

// Choosing what the field already holds takes it off. Returns whether an item is now on.
bool toggle(std::int32_t& field, int item) {
    field = field == item ? 0 : item;
    return field != 0;
}

// A button passes its child index; anything else is a wiring mistake that must not reach the doll.
bool valid_button(const char* op, int ID) {
    if (ID >= 0 && ID < INT_MAX) return true;
    rt::log(std::string("LoadMakeup: ") + op + " ignores button number " + std::to_string(ID));
    return false;
}
}  // namespace

void LoadMakeup::on_scene_begin() {
    const Character& d = doll();
    const std::string scene = engine().active_scene_name();
    if (scene == "Makeup") NumarElemente = {d.Culoare, d.FormaGura, d.Nas, d.FormaOchi, d.Sprancene};
    if (scene == "Makeup2") NumarElemente = {d.MakeupRuj, d.MakeupSprancene, d.MakeupFard, d.MakeupBlush, d.MakeupLentile};
    // The face is painted before the effects are touched, so a scene without effects still shows the doll.
    LoadAllMakeup();
    Particule->set_emission(false);
    PartBuze->set_emission(false);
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

// The doll and the table change first, then the picture: a layer the scene left empty then costs
// only its own repaint, never a table that disagrees with the doll.
void LoadMakeup::ChangeItem(int ID) {
    if (!valid_button("ChangeItem", ID)) return;
    const int item = ID + 1;
    Character& d = doll();
    switch (SelectMenuScript::CurrentMenu) {
        case 1: {
            const bool on = toggle(d.Culoare, item);
            NumarElemente[0] = d.Culoare;
            set_culoare();
            set_sprancene();
            set_nas();
            set_ochi();
            if (on) effect::restart(Particule);
            break;
        }
        case 2: {
            const bool on = toggle(d.FormaGura, item);
            NumarElemente[1] = d.FormaGura;
            set_gura();
            if (on) effect::restart(PartBuze);
            break;
        }
        case 3: {
            const bool on = toggle(d.Nas, item);
            NumarElemente[2] = d.Nas;
            layer::show(Nas, on);
            if (on) {
                set_nas();
                effect::restart(Particule);
            }
            break;
        }
        case 4: {
            const bool on = toggle(d.FormaOchi, item);
            NumarElemente[3] = d.FormaOchi;
            layer::show(Ochi, on);
            if (on) set_ochi();
            set_lentile();
            set_fard();
            set_gene();
            if (on) effect::restart(Particule);
            break;
        }
        case 5: {
            const bool on = toggle(d.Sprancene, item);
            NumarElemente[4] = d.Sprancene;
            set_sprancene();
            if (on) effect::restart(Particule);
            break;
        }
        default:
            rt::log("LoadMakeup: ChangeItem has no face category " + std::to_string(SelectMenuScript::CurrentMenu));
            break;
    }
}

void LoadMakeup::ChangeItem2(int ID) {
    if (!valid_button("ChangeItem2", ID)) return;
    const int item = ID + 1;
    Character& d = doll();
    switch (SelectMenuScript::CurrentMenu) {
        case 1: {
            const bool on = toggle(d.MakeupRuj, item);
            NumarElemente[0] = d.MakeupRuj;
            set_gura();
            if (on) effect::restart(PartBuze);
            break;
        }
        case 2: {
            const bool on = toggle(d.MakeupSprancene, item);
            NumarElemente[1] = d.MakeupSprancene;
            set_sprancene();
            if (on) effect::restart(Particule);
            break;
        }
        case 3: {
            const bool on = toggle(d.MakeupFard, item);
            NumarElemente[2] = d.MakeupFard;
            layer::show(Fard, on);  // taken off: hidden, the old sprite stays
            if (on) {
                set_fard();
                effect::restart(Particule);
            }
            break;
        }
        case 4: {
            const bool on = toggle(d.MakeupBlush, item);
            NumarElemente[3] = d.MakeupBlush;
            layer::show(Blush, on);
            if (on) {
                set_blush();
                effect::restart(Particule);
            }
            break;
        }
        case 5: {
            const bool on = toggle(d.MakeupLentile, item);
            NumarElemente[4] = d.MakeupLentile;
            set_lentile();
            if (on) effect::restart(Particule);
            break;
        }
        default:
            rt::log("LoadMakeup: ChangeItem2 has no makeup category " + std::to_string(SelectMenuScript::CurrentMenu));
            break;
    }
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
