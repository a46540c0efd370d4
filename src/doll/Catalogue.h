#pragma once
// What every station offers, in one place: its categories in tab order, each with the doll field it
// sets and the icons of its item buttons, and how many items every category of the station offers.
// The tabs, the item buttons and their highlight, the magic wand, the doll's rules, the painters of
// the portrait and the art generator all read these tables, so another category is a row here (with
// its doll field, its layer in the rig and its art) and another item is a number here (and its art).
//
// A category worn on a layer of its own (the dress-up's and the box's) also names that layer, its
// sprite and what taking its item off does. Which garments are never worn together is a rule of the
// doll (doll/DollRules.h).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "doll/Character.h"
#include "doll/DollRig.h"
#include "doll/ResourcePaths.h"

namespace catalogue {

// What taking an item off does to the layer that shows it.
enum class Off {
    Hides,          // the layer is hidden (its sprite stays); choosing shows it
    DefaultSprite,  // the layer shows item 0's sprite; choosing shows it
    DefaultHair,    // item 0's sprite, and the layer keeps the visibility the scene gave it
};

struct Category {
    std::int32_t Character::*field;  // the doll's item number in this category: 0 nothing, else 1 to the station's kItems
    std::string_view icons;          // the icon of item n's button is `icons` + n (n from 1)
    bool may_be_empty = false;       // the magic wand may leave it empty: no necklace is a look of its own
    // Only for a category worn on a layer of its own (none for the face and the makeup, whose
    // painter works out each part from several fields):
    const char* layer = nullptr;                // that layer, as rig::kPortrait names it; also the painters' name
    std::string (*sprite)(int item) = nullptr;  // its sprite for item 1.. (0: the default, for DefaultSprite and DefaultHair)
    Off off = Off::Hides;
    const char* sparkles = nullptr;  // the station's effect that greets a choice, by name; none: not greeted
};

// A station's table: its categories, and how many items each offers (numbered from 1).
struct Station {
    std::span<const Category> categories;
    int items;
};

// Category number (from 1, as the tabs count) of the category that sets `field`; 0 for none.
constexpr int number(std::span<const Category> rows, std::int32_t Character::*field) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].field == field) return static_cast<int>(k) + 1;
    return 0;
}

// The face station (scene "Makeup"): the skin tone and the shapes.
namespace face {
inline constexpr int kItems = 5;
inline constexpr auto kCategories = std::to_array<Category>({
    {&Character::Culoare, "Sprites/ButoaneL1/B_nuantaPiele"},
    {&Character::FormaGura, "Sprites/ButoaneL1/B_formaBuze"},
    {&Character::Nas, "Sprites/ButoaneL1/B_formaNas"},
    {&Character::FormaOchi, "Sprites/ButoaneL1/B_formaOchi"},
    {&Character::Sprancene, "Sprites/ButoaneL1/B_formaSprancene"},
});
inline constexpr int kCount = static_cast<int>(kCategories.size());
inline constexpr Station kStation{kCategories, kItems};
}  // namespace face

// The makeup station (scene "Makeup2"): the colours.
namespace makeup {
inline constexpr int kItems = 5;
inline constexpr auto kCategories = std::to_array<Category>({
    {&Character::MakeupRuj, "Sprites/ButoaneMakeup/B_culoare_buze", true},
    {&Character::MakeupSprancene, "Sprites/ButoaneMakeup/B_culoare_sprancene"},
    {&Character::MakeupFard, "Sprites/ButoaneMakeup/B_fard", true},
    {&Character::MakeupBlush, "Sprites/ButoaneMakeup/B_blush", true},
    {&Character::MakeupLentile, "Sprites/ButoaneMakeup/B_culoare_ochi"},
});
inline constexpr int kCount = static_cast<int>(kCategories.size());
inline constexpr Station kStation{kCategories, kItems};
}  // namespace makeup

// The dress-up station (scene "Dressup"): clothes and accessories on the full body. The hair is
// never hidden: taking a hairstyle off shows the default one.
namespace dressup {
inline constexpr int kItems = 20;
namespace b = paths::body;
inline constexpr auto kCategories = std::to_array<Category>({
    {.field = &Character::Coafura, .icons = "Sprites/ButoaneDressup/B_L3_coafura", .layer = "Coafura",
     .sprite = b::hair, .off = Off::DefaultHair, .sparkles = "PartCuafura"},
    {.field = &Character::Rochii, .icons = "Sprites/ButoaneDressup/B_rochita", .layer = "Rochii",
     .sprite = b::dress, .sparkles = "PartRochie"},
    {.field = &Character::Bluza, .icons = "Sprites/ButoaneDressup/B_bluza", .may_be_empty = true, .layer = "Bluza",
     .sprite = b::blouse, .sparkles = "PartBluza"},
    {.field = &Character::Fusta, .icons = "Sprites/ButoaneDressup/B_fusta", .layer = "Fusta",
     .sprite = b::skirt, .sparkles = "PartFusta"},
    {.field = &Character::Pantaloni, .icons = "Sprites/ButoaneDressup/B_pantaloni", .layer = "Pantaloni",
     .sprite = b::trousers, .sparkles = "PartFusta"},
    {.field = &Character::Coliere, .icons = "Sprites/ButoaneDressup/B_colier", .may_be_empty = true, .layer = "Coliere",
     .sprite = b::necklace, .sparkles = "PartColier"},
    {.field = &Character::Poseta, .icons = "Sprites/ButoaneDressup/B_poseta", .may_be_empty = true, .layer = "Poseta",
     .sprite = b::handbag, .sparkles = "PartGeanta"},
    {.field = &Character::Pantofi, .icons = "Sprites/ButoaneDressup/B_pantofi", .layer = "Pantofi",
     .sprite = b::shoes, .sparkles = "PartPantofi"},
    {.field = &Character::Jacheta, .icons = "Sprites/ButoaneDressup/B_jacheta", .may_be_empty = true, .layer = "Jachete",
     .sprite = b::jacket, .sparkles = "PartBluza"},
    {.field = &Character::Colanti, .icons = "Sprites/ButoaneDressup/B_colanti", .may_be_empty = true, .layer = "Colanti",
     .sprite = b::tights, .sparkles = "PartFusta"},
    {.field = &Character::Coronita, .icons = "Sprites/ButoaneDressup/B_coronita", .may_be_empty = true,
     .layer = "Coronite", .sprite = b::crown, .sparkles = "PartCuafura"},
});
inline constexpr int kCount = static_cast<int>(kCategories.size());
inline constexpr Station kStation{kCategories, kItems};
}  // namespace dressup

// The box station (scene "Cutie"): the presentation box. The background and the frame fall back to
// their default sprites.
namespace box {
inline constexpr int kItems = 8;
namespace p = paths::box;
inline constexpr auto kCategories = std::to_array<Category>({
    {.field = &Character::Cutie, .icons = "Sprites/ButoaneL4/B_fundal", .layer = "Cutie", .sprite = p::background,
     .off = Off::DefaultSprite},
    {.field = &Character::Rama, .icons = "Sprites/ButoaneL4/B_rama", .layer = "Rama", .sprite = p::frame,
     .off = Off::DefaultSprite},
    {.field = &Character::Elemente, .icons = "Sprites/ButoaneL4/B_elemente", .may_be_empty = true, .layer = "Elemente",
     .sprite = p::decorations},
    {.field = &Character::Sticker, .icons = "Sprites/ButoaneL4/B_sticker", .may_be_empty = true, .layer = "Sticker",
     .sprite = p::sticker},
});
inline constexpr int kCount = static_cast<int>(kCategories.size());
inline constexpr Station kStation{kCategories, kItems};
}  // namespace box

// Every station, in the order of its scenes.
inline constexpr std::array<Station, 4> kStations = {face::kStation, makeup::kStation, dressup::kStation, box::kStation};

// The tables' own consistency: every field is set by one category of one station; a worn category
// names a layer of the portrait, and only a worn category names one. (Its sprite is not checked here:
// a sanitized build cannot compare a function's address while compiling; the art's tests call it.)
namespace check {
constexpr bool worn_rows_name_their_layer(std::span<const Category> rows, bool worn) {
    for (const Category& c : rows) {
        if (!c.field || c.icons.empty()) return false;
        if (!worn) {
            if (c.layer || c.sparkles) return false;
            continue;
        }
        if (!c.layer) return false;
        bool found = false;
        for (const rig::Layer& l : rig::kPortrait) found = found || l.name == c.layer;
        if (!found) return false;
    }
    return true;
}
constexpr bool each_field_once() {
    for (const CharacterField& f : kCharacterFields) {
        int setters = 0;
        for (const Station& s : kStations)
            for (const Category& c : s.categories) setters += c.field == f.member;
        if (setters > 1) return false;
    }
    return true;
}
static_assert(worn_rows_name_their_layer(face::kCategories, false));
static_assert(worn_rows_name_their_layer(makeup::kCategories, false));
static_assert(worn_rows_name_their_layer(dressup::kCategories, true));
static_assert(worn_rows_name_their_layer(box::kCategories, true));
static_assert(each_field_once(), "a doll field is set by two categories");
}  // namespace check

}  // namespace catalogue
