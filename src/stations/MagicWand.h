#pragma once
// The magic wand of a station: one wave dresses the doll anew, a random item in every category of
// the station, chosen from the game's one random source (so a fixed seed replays it). Each choice
// goes through the station's own item press, so its rules hold as for a player's press: a dress
// takes off the separates, the selection table follows the doll. A category is left empty only where
// an empty look is a look of its own (no necklace, no sticker), never where it would leave a part of
// the doll missing. Every layer that changed is greeted with sparkles.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Image.h"

class MagicWand : public rt::Behaviour {
public:
    // A category of the station, in the station's category order.
    struct Category {
        int items = 1;             // items 1 to `items` can be chosen
        bool may_be_empty = false; // nothing chosen is a possible pick
    };
    // The categories of an outfit: a dress, or a blouse (or none) over a skirt or trousers. Numbers
    // of the categories, counted from 1 as the tabs count them.
    struct Outfit {
        int dress, blouse, skirt, trousers;
    };

    // Picks the new look and puts it on (bound to the wand's button).
    void Wave();
    // The pick for every category (what Wave puts on): 0 for nothing. Uses the random source.
    std::vector<int> Pick() const;

    std::vector<Category> Categories;      // set in the scene
    std::optional<Outfit> Dress;           // the station's garments that exclude each other; none: no such rule
    std::span<int> Table;                  // the station's selection table: what the doll wears, category by category
    // Presses item `item` (counted from 1) of the selected category as an item button does: puts it
    // on, or takes it off when the category already holds it.
    std::function<void(int item)> Press;
    std::function<void()> Refresh;         // the highlight of the item buttons, after a wave
    std::vector<rt::Ref<ui::Image>> Layers;                  // the doll's layers at this station
    std::vector<rt::Ref<media::ParticleEffect>> Sparkles;    // at least as many as Layers, silent until a wave
    // The station's own effects, which its presses start over the last layer they change: quietened
    // after a wave, which greets every changed layer itself.
    std::vector<rt::Ref<media::ParticleEffect>> StationEffects;

    void on_create() override;

private:
    // Puts `item` into category `menu` (0: takes off what it holds) through the station's press.
    void put(int menu, int item);
};
