#pragma once
// What every station does with an item press: check the number the button passed, put the item on
// or take it off (choosing what the category already holds takes it off), keep the selection table
// equal to the doll, and greet a choice with sparkles over the layer it changed.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "doll/Catalogue.h"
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
// buttons passing the item itself). Nothing, logged as the station's `op`, for a number no button
// passes: below `first`'s start, or one whose item would not fit in a doll field.
inline std::optional<int> pressed_item(const rt::Logger& station, std::string_view op, int number, int first) {
    const int lowest = first == 1 ? 0 : 1;
    if (number >= lowest && number <= INT_MAX - first) return number + first;
    station.warn(std::string(op) + (first == 1 ? " ignores button number " : " ignores item number ") + std::to_string(number));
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

// Toggles the item of a category worn on a layer of its own (`l`, the dress-up's garments and the
// box's parts) and repaints that layer; a choice is greeted by `effect` when there is one.
inline void wear_item(const catalogue::Category& c, const rt::Ref<ui::Image>& l,
                      const rt::Ref<media::ParticleEffect>* effect, int item, int& entry) {
    const bool on = choose(doll().*c.field, item, entry);
    if (c.off == catalogue::Off::Hides) {
        layer::wear(l, on, c.sprite(entry));
    } else {
        if (on && c.off == catalogue::Off::DefaultSprite) layer::show(l, true);
        layer::set(l, c.sprite(entry));
    }
    if (on && effect) sparkle(*effect, l);
}

}  // namespace stations
