#pragma once
// Holder of the current doll: the one record the stations edit in place for the whole run.

#include <memory>

#include "doll/Character.h"
#include "platform/core/Behaviour.h"

class CharacterInit : public rt::Behaviour {
public:
    // The current doll. Filing it in the album hands the record over and puts a blank one here,
    // so later edits never reach the filed copy.
    static std::shared_ptr<Character> Personaj;
};
