#pragma once
// The album viewer: shows the filed dolls one at a time on the full-body portrait in its box,
// browses them with wrap-around and deletes the one shown. Opens on the newest doll. A deletion is
// written at once, and for a few seconds its Undo button puts the doll back where it was; after the
// last doll the panel waits for that time before it closes.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "album/Serilizer.h"
#include "doll/Catalogue.h"
#include "doll/Character.h"
#include "doll/Layer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class LoadBox : public rt::Behaviour {
public:
    // Paints every layer from the doll, which it only reads. Every layer whose visibility
    // depends on the doll is shown or hidden here, so the picture never depends on the doll before.
    void LoadAll(const Character& doll);
    void NextItem();         // one newer, from the newest to the oldest
    void PrevItem();         // one older, from the oldest to the newest
    void DeleteCharacter();  // deletes the doll shown; after the last one the panel closes
    // Puts the doll deleted last back where it was, while its Undo button shows; the album is
    // written whole again, and what emptying the album changed (the progress, the album card) is
    // as it was before.
    void UndoDelete();

    static Serilizer S;     // the album as the viewer last read it
    static int NrCurent;    // position in S of the doll shown, 0 = oldest

    // The portrait's layers, back to front as the scene stacks them.
    rt::Ref<ui::Image> Culoare{"Culoare"};
    rt::Ref<ui::Image> Ochi{"Ochi"};
    rt::Ref<ui::Image> Nas{"Nas"};
    rt::Ref<ui::Image> Gura{"Gura"};
    rt::Ref<ui::Image> Sprancene{"Sprancene"};
    rt::Ref<ui::Image> Lentile{"Lentile"};
    rt::Ref<ui::Image> Fard{"Fard"};
    rt::Ref<ui::Image> Gene{"Gene"};
    rt::Ref<ui::Image> Blush{"Blush"};
    rt::Ref<ui::Image> Mana{"Mana"};
    // The dress-up's categories and the box's, each on a layer of its own in category order
    // (catalogue::dressup, catalogue::box), named after its layer.
    std::array<rt::Ref<ui::Image>, catalogue::dressup::kCount> Garments =
        layer::worn_layers(catalogue::dressup::kCategories);
    std::array<rt::Ref<ui::Image>, catalogue::box::kCount> Box = layer::worn_layers(catalogue::box::kCategories);

    rt::Ref<ui::Button> Next{"Next"};        // steps to older dolls
    rt::Ref<ui::Button> Prev{"Prev"};        // steps to newer dolls
    rt::Ref<ui::Button> Delete{"Delete"};    // deletes the doll shown
    rt::Ref<ui::Button> MyDools{"MyDools"};  // opens the album; switched off when the album is emptied
    rt::Ref<ui::Button> Undo{"Undo"};        // shown after a deletion; none: deletions are final
    float UndoSeconds = 5;                   // frame time a deletion can be undone; default 5

    // Reads the album, shows the newest doll and wires the buttons.
    void on_create() override;
    void on_enable() override;
    void on_frame() override;
    void on_disable() override;

    // Every layer by name: the body's own, the garments', the box's.
    static std::vector<std::string_view> layer_names();
    rt::Ref<ui::Image>* layer(std::string_view name);

private:
    void show_no_doll();            // an empty album: every layer hidden
    void set_arrows(bool usable);
    void close_panel();
    void offer_undo(const Character& doll, int position, bool emptied);
    void end_undo();                // the deletion stays

    // The deletion the Undo button can take back.
    struct Deleted {
        Character doll;
        int position = 0;
        bool emptied = false;              // it was the last doll
        std::optional<int> level_before;   // "LevelMax" before emptying lowered it; none: absent
    };
    std::optional<Deleted> deleted_;
    double undo_left_ = 0;  // seconds
};
