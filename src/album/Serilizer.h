#pragma once
// The album: the filed dolls, oldest first, as they are kept in "Saves.json".

#include <vector>

#include "doll/Character.h"

struct Serilizer {
    // The saved dolls, oldest first; a new album is empty. Held by value: a filed doll is a record
    // of its own, so no later edit of the current doll (or of anyone's pointer to it) can reach it.
    std::vector<Character> Poze;

    friend bool operator==(const Serilizer&, const Serilizer&) = default;
};
