/*
 * Checks a doll against a table of limits, then against the clothing conflicts. broken_doll_rule
 * walks kCharacterFields, gets each limit from highest_item and returns at the first number out of
 * range, so the clothing checks only see dolls whose numbers all fit.
 */
#include "doll/DollRules.h"

#include <array>

#include "doll/ResourcePaths.h"

namespace {

using Field = std::int32_t Character::*;

// Ties a limit to a pointer to member, so the lookup compares the fields themselves and needs no
// names.
struct Range {
    Field field;
    std::int32_t highest;
};

// Every field with the item count of the station category that sets it.
constexpr std::array<Range, 26> kRanges = {{
    {&Character::Culoare, paths::kFaceItems},         {&Character::FormaGura, paths::kFaceItems},
    {&Character::Nas, paths::kFaceItems},             {&Character::FormaOchi, paths::kFaceItems},
    {&Character::Sprancene, paths::kFaceItems},       {&Character::Pantofi, paths::kDressupItems},
    {&Character::Fusta, paths::kDressupItems},        {&Character::Pantaloni, paths::kDressupItems},
    {&Character::Bluza, paths::kDressupItems},        {&Character::Rochii, paths::kDressupItems},
    {&Character::Coliere, paths::kDressupItems},      {&Character::Coafura, paths::kDressupItems},
    {&Character::Poseta, paths::kDressupItems},       {&Character::Coronita, paths::kDressupItems},
    {&Character::Colanti, paths::kDressupItems},      {&Character::Jacheta, paths::kDressupItems},
    {&Character::MakeupRuj, paths::kMakeupItems},     {&Character::MakeupLentile, paths::kMakeupItems},
    {&Character::MakeupGene, 0},                      {&Character::MakeupFard, paths::kMakeupItems},
    {&Character::MakeupSprancene, paths::kMakeupItems}, {&Character::MakeupBlush, paths::kMakeupItems},
    {&Character::Cutie, paths::kBoxItems},            {&Character::Sticker, paths::kBoxItems},
    {&Character::Elemente, paths::kBoxItems},         {&Character::Rama, paths::kBoxItems},
}};

// Names a garment for a message: "a dress", "Rochii" and 3 give "a dress (Rochii 3)".
std::string worn(const char* what, const char* field, std::int32_t value) {
    return std::string(what) + " (" + field + " " + std::to_string(value) + ")";
}

}  // namespace

std::int32_t highest_item(Field field) {
    for (const Range& r : kRanges)
        if (r.field == field) return r.highest;
    // A field with no row gets 0 as well, so any other number in it is refused.
    return 0;
}

std::string broken_doll_rule(const Character& d) {
    for (const CharacterField& f : kCharacterFields) {
        const std::int32_t value = d.*f.member, highest = highest_item(f.member);
        // Both ends are allowed: with a highest of 20, 0 and 20 pass while -1 and 21 are reported.
        if (value >= 0 && value <= highest) continue;
        std::string name(f.name);
        if (highest == 0) return name + " is " + std::to_string(value) + ", but no station sets it";
        return name + " is " + std::to_string(value) + ", beyond the " + std::to_string(highest) +
               " items of its category";
    }
    // Only the first conflict is told: Rochii 3 with Bluza 2 and Fusta 4 names the blouse and not
    // the skirt.
    if (d.Rochii != 0) {
        const std::string dress = worn("a dress", "Rochii", d.Rochii);
        if (d.Bluza != 0) return dress + " is worn with " + worn("a blouse", "Bluza", d.Bluza);
        if (d.Fusta != 0) return dress + " is worn with " + worn("a skirt", "Fusta", d.Fusta);
        if (d.Pantaloni != 0) return dress + " is worn with " + worn("trousers", "Pantaloni", d.Pantaloni);
    }
    // A doll that gets here with both has no dress, since a dress with either one has already
    // returned.
    if (d.Fusta != 0 && d.Pantaloni != 0)
        return worn("a skirt", "Fusta", d.Fusta) + " is worn with " + worn("trousers", "Pantaloni", d.Pantaloni);
    return {};
}
