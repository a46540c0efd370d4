#pragma once
// The album viewer: shows the filed dolls one at a time on the full-body portrait in its box,
// browses them with wrap-around and deletes the one shown. Opens on the newest doll. A deletion is
// written at once, and for a few seconds its Undo button puts the doll back where it was; after the
// last doll the panel waits for that time before it closes.

#include <array>
#include <optional>

#include "album/Serilizer.h"
#include "doll/Character.h"
#include "doll/Layer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class LoadBox : public rt::Behaviour {
public:
    // Paints all 25 layers from the doll, which it only reads. Every layer whose visibility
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
    // The presentation box.
    rt::Ref<ui::Image> Cutie{"Cutie"};
    rt::Ref<ui::Image> Rama{"Rama"};
    rt::Ref<ui::Image> Sticker{"Sticker"};
    rt::Ref<ui::Image> Elemente{"Elemente"};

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

// The viewer's layers by name, in declaration order.
inline constexpr std::array<layer::Field<LoadBox>, 25> kLoadBoxLayers = {{
    {"Culoare", &LoadBox::Culoare},     {"Ochi", &LoadBox::Ochi},           {"Nas", &LoadBox::Nas},
    {"Gura", &LoadBox::Gura},           {"Sprancene", &LoadBox::Sprancene}, {"Lentile", &LoadBox::Lentile},
    {"Fard", &LoadBox::Fard},           {"Gene", &LoadBox::Gene},           {"Blush", &LoadBox::Blush},
    {"Mana", &LoadBox::Mana},           {"Pantofi", &LoadBox::Pantofi},     {"Fusta", &LoadBox::Fusta},
    {"Pantaloni", &LoadBox::Pantaloni}, {"Bluza", &LoadBox::Bluza},         {"Rochii", &LoadBox::Rochii},
    {"Coliere", &LoadBox::Coliere},     {"Coafura", &LoadBox::Coafura},     {"Poseta", &LoadBox::Poseta},
    {"Jachete", &LoadBox::Jachete},     {"Colanti", &LoadBox::Colanti},     {"Coronite", &LoadBox::Coronite},
    {"Cutie", &LoadBox::Cutie},         {"Rama", &LoadBox::Rama},           {"Sticker", &LoadBox::Sticker},
    {"Elemente", &LoadBox::Elemente},
}};
