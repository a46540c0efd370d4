#pragma once
// Dolls for tests that keep the game's rules and still tell each other apart: doll n holds n in
// mixed-radix digits, one digit per field a doll may fill freely (in record order, each counting up
// to its category's item count), so dolls 0 to 5 differ only in their skin tone (Culoare = n) and
// doll 0 is the blank doll. The separates (blouse, skirt, trousers) and the lashes stay 0, so a dress
// never breaks a rule.

#include <cstdint>
#include <limits>

#include "doll/Character.h"
#include "doll/DollRules.h"

namespace testing_support {

inline bool numbered_field(std::int32_t Character::*field) {
    return field != &Character::MakeupGene && field != &Character::Bluza && field != &Character::Fusta &&
           field != &Character::Pantaloni;
}

inline Character numbered_doll(long long n) {
    Character c;
    for (const CharacterField& f : kCharacterFields) {
        if (!numbered_field(f.member)) continue;
        const long long radix = highest_item(f.member) + 1;
        c.*f.member = static_cast<std::int32_t>(n % radix);
        n /= radix;
    }
    return c;
}

// The number of a numbered doll; -1 for a doll that is none (or whose number goes beyond 63 bits).
inline long long number_of(const Character& c) {
    long long n = 0, weight = 1;
    bool beyond = false;  // the digits from here on weigh more than 63 bits can hold
    for (const CharacterField& f : kCharacterFields) {
        const long long digit = c.*f.member;
        if (!numbered_field(f.member)) {
            if (digit != 0) return -1;
            continue;
        }
        if (digit != 0 && beyond) return -1;
        if (!beyond) n += weight * digit;
        const long long radix = highest_item(f.member) + 1;
        if (weight > std::numeric_limits<long long>::max() / radix) beyond = true;
        else weight *= radix;
    }
    return n;
}

}  // namespace testing_support
