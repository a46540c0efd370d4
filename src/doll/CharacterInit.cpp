/*
 * Creates the blank doll that Personaj holds from program start.
 */
#include "doll/CharacterInit.h"

std::shared_ptr<Character> CharacterInit::Personaj = std::make_shared<Character>();
