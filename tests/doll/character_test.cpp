// The doll record and the current doll.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>

#include "doll/CharacterInit.h"

// The album file stores the fields by these names in this order, so the table must follow the
// record's declaration order exactly.
TEST(Character, FieldTableFollowsTheRecord) {
    const char* const names[] = {"Culoare",   "FormaGura",  "Nas",        "FormaOchi",     "Sprancene",
                                 "Pantofi",   "Fusta",      "Pantaloni",  "Bluza",         "Rochii",
                                 "Coliere",   "Coafura",    "Poseta",     "Coronita",      "Colanti",
                                 "Jacheta",   "MakeupRuj",  "MakeupLentile", "MakeupGene", "MakeupFard",
                                 "MakeupSprancene", "MakeupBlush", "Cutie", "Sticker",     "Elemente", "Rama"};
    constexpr std::size_t fields = std::size(names);
    static_assert(sizeof(Character) == fields * sizeof(std::int32_t));
    Character c;
    for (std::size_t i = 0; i < kCharacterFields.size(); ++i) {
        EXPECT_EQ(kCharacterFields[i].name, names[i]) << i;
        c.*kCharacterFields[i].member = static_cast<std::int32_t>(i + 1);
    }
    std::int32_t raw[fields];
    std::memcpy(raw, &c, sizeof raw);
    for (std::size_t i = 0; i < fields; ++i)
        EXPECT_EQ(raw[i], static_cast<std::int32_t>(i + 1)) << "field " << names[i] << " is not where the table says";
}

// The first use of the holder gives a blank doll; replacing it leaves the old record untouched.
TEST(CharacterInit, StartsBlankAndHandsOver) {
    ASSERT_TRUE(CharacterInit::Personaj);
    EXPECT_EQ(*CharacterInit::Personaj, Character{});
    std::shared_ptr<Character> filed = CharacterInit::Personaj;
    filed->Rochii = 3;
    CharacterInit::Personaj = std::make_shared<Character>();
    CharacterInit::Personaj->Rochii = 5;
    EXPECT_EQ(filed->Rochii, 3);
}
