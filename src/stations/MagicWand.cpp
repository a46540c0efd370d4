/*
 * Draws a whole look first, then replays it as ordinary item presses, one category at a time. Wave
 * is the way in: it has Pick draw the items, takes a snapshot of the layers, lets put press what
 * differs from Table, and compares the layers with the snapshot to place sparkles. Press has to
 * update Table before it returns, since put reads the worn item back from it.
 */
#include "stations/MagicWand.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "stations/ItemPress.h"
#include "stations/SelectMenuScript.h"

void MagicWand::on_create() {
    for (auto& e : Sparkles) stations::silence(e);
}

std::vector<int> MagicWand::Pick() const {
    std::vector<int> pick(Categories.size(), 0);
    for (std::size_t k = 0; k < Categories.size(); ++k) {
        const Category& c = Categories[k];
        pick[k] = rt::random_int(c.may_be_empty ? 0 : 1, c.items);
    }
    if (Dress) {
        const Outfit& o = *Dress;
        const int n = static_cast<int>(Categories.size());
        if (o.dress < 1 || o.blouse < 1 || o.skirt < 1 || o.trousers < 1 || o.dress > n || o.blouse > n || o.skirt > n ||
            o.trousers > n) {
            logger().warn("the outfit names a category the station does not have");
            return pick;
        }
        auto at = [&](int menu) -> int& { return pick[static_cast<std::size_t>(menu - 1)]; };
        auto items = [&](int menu) { return Categories[static_cast<std::size_t>(menu - 1)].items; };
        if (rt::random_int(0, 1) == 0) {  // a dress, alone
            at(o.dress) = rt::random_int(1, items(o.dress));
            at(o.blouse) = at(o.skirt) = at(o.trousers) = 0;
        } else {  // separates: a blouse or none, over a skirt or trousers
            // The blouse keeps its draw from the loop above, so it is 0 only where its category
            // may be empty.
            at(o.dress) = 0;
            const bool skirt = rt::random_int(0, 1) == 0;
            at(o.skirt) = skirt ? rt::random_int(1, items(o.skirt)) : 0;
            at(o.trousers) = skirt ? 0 : rt::random_int(1, items(o.trousers));
        }
    }
    return pick;
}

void MagicWand::put(int menu, int item) {
    const int worn = Table[static_cast<std::size_t>(menu - 1)];
    // A press toggles, so pressing the worn item would remove it. With 3 worn, a pick of 3 presses
    // nothing, 5 presses 5, and 0 presses 3.
    if (worn == item) return;
    SelectMenuScript::CurrentMenu = menu;
    Press(item == 0 ? worn : item);  // the item it holds, pressed again, comes off
}

void MagicWand::Wave() {
    // put indexes Table by category, so a shorter table would be read past its end.
    if (!Press || Table.size() < Categories.size()) {
        logger().warn("'" + object().name() + "' has no station to dress the doll with");
        return;
    }
    const std::vector<int> pick = Pick();
    std::vector<std::pair<const rt::Sprite*, bool>> before;
    // Visibility is kept beside the sprite because a layer can be hidden or shown while its sprite
    // stays the same.
    for (const auto& l : Layers) before.emplace_back(l ? l->sprite().get() : nullptr, l && l->object().shown());

    // What comes off goes first, so what goes on is never taken off by a later choice.
    const int menu = SelectMenuScript::CurrentMenu;
    for (bool putting_on : {false, true})
        for (std::size_t k = 0; k < pick.size(); ++k)
            if ((pick[k] != 0) == putting_on) put(static_cast<int>(k) + 1, pick[k]);
    // Each put moved the selected category; the player's own is restored before Refresh runs.
    SelectMenuScript::CurrentMenu = menu;
    if (Refresh) Refresh();

    for (auto& e : StationEffects)
        if (e) e->stop();
    // Effects are handed out in layer order, and only a changed, visible layer uses one up.
    std::size_t next = 0;
    for (std::size_t i = 0; i < Layers.size(); ++i) {
        const auto& l = Layers[i];
        if (!l || std::pair{l->sprite().get(), l->object().shown()} == before[i]) continue;
        if (!l->object().shown()) continue;  // taken off: nothing to greet
        if (next < Sparkles.size()) stations::sparkle(Sparkles[next++], l);
    }
}
