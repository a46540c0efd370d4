/*
 * Defines the doll as a flat record of 32-bit numbers and a table that pairs each field with its
 * name. Code that must treat the fields alike, such as the JSON reader and writer, loops over the
 * table and reaches each value through its member pointer. A new field therefore needs a row in
 * the table as well.
 */
#pragma once
// The doll record: one item number per category. 0 means nothing chosen; other values count
// items from 1. The field names and their order are also the keys of the album file.

#include <array>
#include <cstdint>
#include <string_view>

struct Character {
    std::int32_t Culoare = 0;
    std::int32_t FormaGura = 0;
    std::int32_t Nas = 0;
    std::int32_t FormaOchi = 0;
    std::int32_t Sprancene = 0;
    std::int32_t Pantofi = 0;
    std::int32_t Fusta = 0;
    std::int32_t Pantaloni = 0;
    std::int32_t Bluza = 0;
    std::int32_t Rochii = 0;
    std::int32_t Coliere = 0;
    std::int32_t Coafura = 0;
    std::int32_t Poseta = 0;
    std::int32_t Coronita = 0;
    std::int32_t Colanti = 0;
    std::int32_t Jacheta = 0;
    std::int32_t MakeupRuj = 0;
    std::int32_t MakeupLentile = 0;
    std::int32_t MakeupGene = 0;
    std::int32_t MakeupFard = 0;
    std::int32_t MakeupSprancene = 0;
    std::int32_t MakeupBlush = 0;
    std::int32_t Cutie = 0;
    std::int32_t Sticker = 0;
    std::int32_t Elemente = 0;
    std::int32_t Rama = 0;

    // Compares every field, so two dolls are equal only when all their item numbers match.
    friend bool operator==(const Character&, const Character&) = default;
};

// Every field by name, in record order: the album file's keys.
struct CharacterField {
    std::string_view name;
    // Used as doll.*member, it picks the same field out of whichever doll it is applied to.
    std::int32_t Character::*member;
};
inline constexpr auto kCharacterFields = std::to_array<CharacterField>({
    {"Culoare", &Character::Culoare},
    {"FormaGura", &Character::FormaGura},
    {"Nas", &Character::Nas},
    {"FormaOchi", &Character::FormaOchi},
    {"Sprancene", &Character::Sprancene},
    {"Pantofi", &Character::Pantofi},
    {"Fusta", &Character::Fusta},
    {"Pantaloni", &Character::Pantaloni},
    {"Bluza", &Character::Bluza},
    {"Rochii", &Character::Rochii},
    {"Coliere", &Character::Coliere},
    {"Coafura", &Character::Coafura},
    {"Poseta", &Character::Poseta},
    {"Coronita", &Character::Coronita},
    {"Colanti", &Character::Colanti},
    {"Jacheta", &Character::Jacheta},
    {"MakeupRuj", &Character::MakeupRuj},
    {"MakeupLentile", &Character::MakeupLentile},
    {"MakeupGene", &Character::MakeupGene},
    {"MakeupFard", &Character::MakeupFard},
    {"MakeupSprancene", &Character::MakeupSprancene},
    {"MakeupBlush", &Character::MakeupBlush},
    {"Cutie", &Character::Cutie},
    {"Sticker", &Character::Sticker},
    {"Elemente", &Character::Elemente},
    {"Rama", &Character::Rama},
});
// Works because the fields share one four-byte type and leave no padding: 26 rows times 4 is 104
// bytes. Only the count is compared; names and order are kept by hand.
static_assert(kCharacterFields.size() * sizeof(std::int32_t) == sizeof(Character), "a field of the record has no key");
