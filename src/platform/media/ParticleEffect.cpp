#include "platform/media/ParticleEffect.h"

#include "platform/core/Object.h"

namespace media {

void ParticleEffect::set_emission(bool on) { emission_ = on; }

void ParticleEffect::stop() {
    playing_ = false;
    elapsed_ = 0;
    object().touch();
}

void ParticleEffect::play() {
    playing_ = true;
    elapsed_ = 0;
    ++play_count_;
    object().touch();
}

}  // namespace media
