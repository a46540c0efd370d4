#include "album/LoadBox.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "album/SerilizeElements.h"
#include "doll/Layer.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/store/Prefs.h"
#include "shared/PrefKeys.h"

namespace {
const rt::Logger kLog{"LoadBox"};
}  // namespace

Serilizer LoadBox::S;
int LoadBox::NrCurent = 0;

namespace {

using layer::set;
using layer::show;

// The body's own layers by name, in declaration order.
constexpr std::array<layer::Field<LoadBox>, 10> kLoadBoxLayers = {{
    {"Culoare", &LoadBox::Culoare},     {"Ochi", &LoadBox::Ochi},           {"Nas", &LoadBox::Nas},
    {"Gura", &LoadBox::Gura},           {"Sprancene", &LoadBox::Sprancene}, {"Lentile", &LoadBox::Lentile},
    {"Fard", &LoadBox::Fard},           {"Gene", &LoadBox::Gene},           {"Blush", &LoadBox::Blush},
    {"Mana", &LoadBox::Mana},
}};

// A button the scene left empty is reported and skipped, so the rest still works.
bool present(const rt::Ref<ui::Button>& b) {
    if (b) return true;
    kLog.warn(std::string("reference '") + b.field() + "' is not set");
    return false;
}
void usable(const rt::Ref<ui::Button>& b, bool on) {
    if (present(b)) b->set_interactable(on);
}

}  // namespace

void LoadBox::LoadAll(const Character& d) {
    namespace body = paths::body;
    set(Culoare, body::skin(d.Culoare));
    set(Mana, body::hand(d.Culoare));
    show(Ochi, d.FormaOchi != 0);
    set(Ochi, body::eyes(d.Culoare, d.FormaOchi));
    set(Lentile, body::lenses(d.MakeupLentile, d.FormaOchi));
    set(Gene, body::lashes(d.FormaOchi));
    set(Sprancene, body::brows(d.Sprancene, d.MakeupSprancene));
    set(Gura, body::lips(d.FormaGura, d.MakeupRuj));
    layer::wear(Nas, d.Nas != 0 || d.Culoare != 0, body::nose(d.Culoare, d.Nas));
    layer::wear(Fard, d.MakeupFard != 0, body::eyeshadow(d.FormaOchi, d.MakeupFard));
    layer::wear(Blush, d.MakeupBlush != 0, body::blush(d.MakeupBlush));
    // What a garment or a part of the box shows: its item, or with none its default or nothing.
    auto paint = [&d](std::span<const catalogue::Category> rows, std::span<rt::Ref<ui::Image>> layers) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const catalogue::Category& c = rows[k];
            const int value = d.*c.field;
            if (c.off == catalogue::Off::Hides) layer::wear(layers[k], value != 0, c.sprite(value));
            else set(layers[k], c.sprite(value));
        }
    };
    paint(catalogue::dressup::kCategories, Garments);
    paint(catalogue::box::kCategories, Box);
}

std::vector<std::string_view> LoadBox::layer_names() {
    return layer::names(kLoadBoxLayers, {catalogue::dressup::kCategories, catalogue::box::kCategories});
}

rt::Ref<ui::Image>* LoadBox::layer(std::string_view name) {
    return layer::find(*this, kLoadBoxLayers, name, {Garments, Box});
}

void LoadBox::on_create() {
    S = SerilizeElements::LoadData();
    const bool empty = S.Poze.empty();
    if (empty) {
        // Reached with nothing filed: show no doll and keep every control of the viewer off.
        logger().info("the album is empty");
        NrCurent = 0;
        show_no_doll();
    } else {
        LoadAll(S.Poze.back());
        NrCurent = static_cast<int>(S.Poze.size()) - 1;
    }

    // The album is stored oldest first and opens on the newest, so Next steps back in time.
    auto alive = std::weak_ptr<const void>(object().life());
    auto wire = [&](const rt::Ref<ui::Button>& b, void (LoadBox::*action)()) {
        if (!present(b)) return;
        b->on_click.add([this, alive, action] {
            if (!alive.expired() && !object().destroyed()) (this->*action)();
        });
    };
    wire(Next, &LoadBox::PrevItem);
    wire(Prev, &LoadBox::NextItem);
    wire(Delete, &LoadBox::DeleteCharacter);
    if (Undo) wire(Undo, &LoadBox::UndoDelete);

    if (empty) {
        set_arrows(false);
        usable(Delete, false);
        usable(MyDools, false);
    } else {
        set_arrows(S.Poze.size() != 1);
    }
}

void LoadBox::NextItem() {
    const int size = static_cast<int>(S.Poze.size());
    if (size == 0) return;  // nothing to browse
    NrCurent = (NrCurent + 1 >= size || NrCurent < 0) ? 0 : NrCurent + 1;
    LoadAll(S.Poze[NrCurent]);
}

void LoadBox::PrevItem() {
    const int size = static_cast<int>(S.Poze.size());
    if (size == 0) return;
    NrCurent = (NrCurent <= 0 || NrCurent >= size) ? size - 1 : NrCurent - 1;
    LoadAll(S.Poze[NrCurent]);
}

void LoadBox::DeleteCharacter() {
    if (S.Poze.empty()) {
        logger().info("the album is empty, nothing to delete");
        return;
    }
    const int position = NrCurent >= 0 && NrCurent < static_cast<int>(S.Poze.size()) ? NrCurent : 0;
    const Character doll = S.Poze[position];
    if (S.Poze.size() < 2) {
        if (!SerilizeElements::DeleteElement(NrCurent)) return;  // the file is as it was; so is the view
        // With no doll left the box station has to be played again to file one.
        std::optional<int> level_before;
        if (auto* prefs = rt::Prefs::current()) {
            if (prefs->has_int(pref::kLevelMax)) level_before = prefs->get_int(pref::kLevelMax);
            prefs->set_int(pref::kLevelMax, 3);
        } else {
            logger().warn("no preference store to lower \"LevelMax\" in");
        }
        usable(MyDools, false);
        if (!Undo) return close_panel();
        // The panel stays while the deletion can be undone, showing no doll.
        show_no_doll();
        set_arrows(false);
        usable(Delete, false);
        offer_undo(doll, position, true);
        deleted_->level_before = level_before;
        return;
    }

    if (!SerilizeElements::DeleteElement(NrCurent)) return;
    S = SerilizeElements::LoadData();
    if (NrCurent > 0) --NrCurent;
    if (S.Poze.empty()) {  // the file was emptied or damaged behind the viewer's back
        show_no_doll();
        set_arrows(false);
        return;
    }
    if (NrCurent >= static_cast<int>(S.Poze.size())) NrCurent = static_cast<int>(S.Poze.size()) - 1;
    LoadAll(S.Poze[NrCurent]);
    if (S.Poze.size() == 1) set_arrows(false);
    if (Undo) offer_undo(doll, position, false);
}

void LoadBox::offer_undo(const Character& doll, int position, bool emptied) {
    deleted_ = Deleted{doll, position, emptied, std::nullopt};
    undo_left_ = UndoSeconds;
    Undo->object().show();
}

void LoadBox::UndoDelete() {
    if (!deleted_) return;  // nothing to undo: the time has passed
    const Deleted d = *deleted_;
    deleted_.reset();
    if (Undo) Undo->object().hide();
    if (!SerilizeElements::InsertElement(d.position, d.doll)) {
        logger().warn("the doll could not be put back; the deletion stays");
        if (d.emptied) close_panel();
        return;
    }
    if (d.emptied) {
        if (auto* prefs = rt::Prefs::current()) {
            if (d.level_before) prefs->set_int(pref::kLevelMax, *d.level_before);
            else prefs->remove(pref::kLevelMax);
        }
        usable(MyDools, true);
        usable(Delete, true);
    }
    S = SerilizeElements::LoadData();
    if (S.Poze.empty()) {
        show_no_doll();
        return;
    }
    // Back from showing no doll: the layers the portrait always shows come back, LoadAll the rest.
    if (d.emptied)
        for (std::string_view name : layer_names()) show(*layer(name), true);
    NrCurent = std::clamp(d.position, 0, static_cast<int>(S.Poze.size()) - 1);
    LoadAll(S.Poze[NrCurent]);
    set_arrows(S.Poze.size() != 1);
}

void LoadBox::end_undo() {
    const bool emptied = deleted_ && deleted_->emptied;
    deleted_.reset();
    if (Undo) Undo->object().hide();
    if (emptied) close_panel();
}

void LoadBox::on_enable() {
    // Opened again: a deletion of an earlier opening is final.
    if (Undo && !deleted_) Undo->object().hide();
}

void LoadBox::on_frame() {
    if (!deleted_) return;
    undo_left_ -= engine().frame_time();
    if (undo_left_ <= 0) end_undo();
}

void LoadBox::on_disable() {
    // The panel closed (or the scene ended) while the deletion could be undone: it stays.
    deleted_.reset();
}

void LoadBox::close_panel() {
    if (auto* panel = object().parent())
        panel->hide();
    else
        logger().warn("the viewer has no panel to close");
}

void LoadBox::show_no_doll() {
    for (std::string_view name : layer_names()) show(*layer(name), false);
}

void LoadBox::set_arrows(bool on) {
    usable(Prev, on);
    usable(Next, on);
}
