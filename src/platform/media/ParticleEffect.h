#pragma once
// A particle effect: sparkles emitted from its object while it plays.

#include <cstdint>

#include "platform/core/Component.h"

namespace media {

class ParticleEffect : public rt::Component {
public:
    void set_emission(bool on);          // whether playing emits new particles
    bool emission() const { return emission_; }
    void stop();                          // stops emitting and clears the particles
    void play();                          // plays from the beginning
    bool playing() const { return playing_; }
    int play_count() const { return play_count_; }  // how often play() was called

    float duration = 1.0f;       // seconds one play emits; default 1
    float rate = 40;             // particles per second while emitting; default 40
    float lifetime = 0.9f;       // seconds a particle lives; default 0.9
    float speed = 320;           // canvas units per second; default 320
    float size = 64;             // canvas units; default 64
    float local_scale = 1;       // scales size and spread; default 1
    bool play_on_create = false; // default off

private:
    bool emission_ = true;
    bool playing_ = false;
    int play_count_ = 0;
    float elapsed_ = 0;
};

}  // namespace media
