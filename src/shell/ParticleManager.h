#pragma once
// A particle effect that shrinks itself in the "MakeupScreen" scene.

#include "platform/core/Behaviour.h"

class ParticleManager : public rt::Behaviour {
public:
    void on_create() override;
};
