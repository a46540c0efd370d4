#include "doll/DollRules.h"

#include <array>

#include "doll/Catalogue.h"

namespace {

using Field = std::int32_t Character::*;

// A garment as the rules name it.
struct Garment {
    Field field;
    const char* key;   // its field's name
    const char* what;  // in words
};
constexpr Garment kDress{&Character::Rochii, "Rochii", "a dress"};
constexpr Garment kBlouse{&Character::Bluza, "Bluza", "a blouse"};
constexpr Garment kSkirt{&Character::Fusta, "Fusta", "a skirt"};
constexpr Garment kTrousers{&Character::Pantaloni, "Pantaloni", "trousers"};

// The pairs never worn together, in the order a doll is checked.
constexpr std::array<std::array<Garment, 2>, 4> kNeverTogether = {{
    {kDress, kBlouse},
    {kDress, kSkirt},
    {kDress, kTrousers},
    {kSkirt, kTrousers},
}};

std::string worn(const Garment& g, std::int32_t value) {
    return std::string(g.what) + " (" + g.key + " " + std::to_string(value) + ")";
}

}  // namespace

std::int32_t highest_item(Field field) {
    for (const catalogue::Station& s : catalogue::kStations)
        if (catalogue::number(s.categories, field) != 0) return s.items;
    return 0;
}

bool never_worn_together(Field a, Field b) {
    for (const auto& [one, other] : kNeverTogether)
        if ((one.field == a && other.field == b) || (one.field == b && other.field == a)) return true;
    return false;
}

std::string broken_doll_rule(const Character& d) {
    for (const CharacterField& f : kCharacterFields) {
        const std::int32_t value = d.*f.member, highest = highest_item(f.member);
        if (value >= 0 && value <= highest) continue;
        std::string name(f.name);
        if (highest == 0) return name + " is " + std::to_string(value) + ", but no station sets it";
        return name + " is " + std::to_string(value) + ", beyond the " + std::to_string(highest) +
               " items of its category";
    }
    for (const auto& [one, other] : kNeverTogether)
        if (d.*one.field != 0 && d.*other.field != 0)
            return worn(one, d.*one.field) + " is worn with " + worn(other, d.*other.field);
    return {};
}
