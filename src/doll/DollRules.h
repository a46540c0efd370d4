#pragma once
// The rules every doll of the game keeps, in one place. The stations keep them as the player dresses
// the doll; a doll read from a file (the doll in progress, the album) is checked against them before
// it is shown, and one that breaks a rule is treated as damaged. Whatever makes a doll by itself (a
// test, a random doll) checks its doll here too.
//
// The rules:
// - every item number lies between 0 (nothing chosen) and the number of items its category offers:
//   the face and makeup categories 5 (paths::kFaceItems, paths::kMakeupItems), the dress-up
//   categories 20 (paths::kDressupItems), the box categories 8 (paths::kBoxItems); MakeupGene, which
//   no station sets, is always 0;
// - a dress is worn alone: with a dress (Rochii) there is no blouse (Bluza), skirt (Fusta) or
//   trousers (Pantaloni);
// - a skirt and trousers are never worn together.

#include <cstdint>
#include <string>

#include "doll/Character.h"

// The first rule the doll breaks, in words ("Coafura is 21, beyond the 20 items of its category",
// "a dress (Rochii 3) is worn with a blouse (Bluza 2)"), or an empty text when it keeps them all.
std::string broken_doll_rule(const Character& doll);

// The highest item number a field of the record can hold; 0 for MakeupGene.
std::int32_t highest_item(std::int32_t Character::*field);
