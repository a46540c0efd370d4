#pragma once
// Greeting a choice with sparkles: the effect starts over from the beginning.

#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"

namespace effect {

inline void restart(const rt::Ref<media::ParticleEffect>& e) {
    e->set_emission(true);
    e->stop();
    e->play();
}

}  // namespace effect
