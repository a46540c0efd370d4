#pragma once
// What every station does with an item press: check the number the button passed, put the item on
// or take it off (choosing what the category already holds takes it off), keep the selection table
// equal to the doll, and greet a choice with sparkles over the layer it changed.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "doll/CharacterInit.h"
#include "doll/Layer.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Image.h"

namespace stations {

// The current doll, which every station edits in place.
inline Character& doll() { return *CharacterInit::Personaj; }

// The item a button names: its number plus `first` (1 for buttons passing their child index, 0 for
// buttons passing the item itself). Nothing, logged, for a number no button passes: below `first`'s
// start, or one whose item would not fit in a doll field.
inline std::optional<int> pressed_item(const char* who, int number, int first) {
    const int lowest = first == 1 ? 0 : 1;
    if (number >= lowest && number <= INT_MAX - first) return number + first;
    rt::log(std::string(who) + (first == 1 ? " ignores button number " : " ignores item number ") + std::to_string(number));
    return std::nullopt;
}

// Puts `item` on, or takes it off when the field already holds it; the table entry follows.
// Returns whether an item is now on.
inline bool choose(std::int32_t& field, int item, int& entry) {
    field = field == item ? 0 : item;
    entry = field;
    return field != 0;
}

// Starts the sparkles over the centre of `over`, where the choice shows. An effect or layer the
// scene left empty costs only the sparkles (logged).
inline void sparkle(const rt::Ref<media::ParticleEffect>& e, const rt::Ref<ui::Image>& over) {
    if (!e) {
        rt::log(std::string("effect reference '") + e.field() + "' is not set; the choice gets no sparkles");
        return;
    }
    if (over) e->object().set_world_position(over->object().screen_rect().centre());
    e->set_emission(true);
    e->stop();
    e->play();
}

// Keeps an effect quiet until a choice starts it; an empty one is skipped.
inline void silence(const rt::Ref<media::ParticleEffect>& e) {
    if (e) e->set_emission(false);
}

// What taking an item off does to its layer.
enum class Off {
    Hides,          // the layer is hidden (its sprite stays); choosing shows it
    DefaultSprite,  // the layer shows item 0's sprite; choosing shows it
    DefaultHair,    // item 0's sprite, and the layer keeps the visibility the scene gave it
};

// A category that wears one item on one layer: the dress-up station's garments and the box's parts.
template <class Station>
struct WornCategory {
    std::int32_t Character::*field;
    rt::Ref<ui::Image> Station::*layer;
    std::string (*path)(int);
    Off off = Off::Hides;
    rt::Ref<media::ParticleEffect> Station::*effect = nullptr;  // none: the choice is not greeted
};

// Toggles the category's item and repaints its layer.
template <class Station>
void wear_item(Station& station, const WornCategory<Station>& c, int item, int& entry) {
    const bool on = choose(doll().*c.field, item, entry);
    const rt::Ref<ui::Image>& l = station.*c.layer;
    if (c.off == Off::Hides) {
        layer::wear(l, on, c.path(entry));
    } else {
        if (on && c.off == Off::DefaultSprite) layer::show(l, true);
        layer::set(l, c.path(entry));
    }
    if (on && c.effect) sparkle(station.*c.effect, l);
}

}  // namespace stations
