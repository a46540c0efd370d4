#pragma once
// Plays the transition animation of its object on demand.

#include "platform/core/Behaviour.h"

class PlayAnim : public rt::Behaviour {
public:
    // Plays the state "scene trannz" of the animation controller on the same object.
    void SwitchD();
};
