#pragma once
// A particle effect: sparkles burst from its object while it plays, drift, twinkle and fade.
// The sprite at `sprite_path` (white, tinted per particle) is used when the art has it, a star made
// in code otherwise.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"
#include "platform/media/Visual.h"

namespace media {

class ParticleEffect : public Visual {
public:
    void set_emission(bool on);          // whether playing emits new particles
    bool emission() const { return emission_; }
    void stop();                          // stops emitting and clears the particles
    void play();                          // plays from the beginning
    bool playing() const { return playing_; }
    int play_count() const { return play_count_; }  // how often play() was called
    std::size_t live_particles() const { return particles_.size(); }

    float duration = 1.0f;       // seconds one play emits; default 1
    float rate = 40;             // particles per second while emitting; default 40
    float burst = 12;            // particles at the start of a play; default 12
    float lifetime = 0.9f;       // seconds a particle lives; default 0.9
    float speed = 320;           // canvas units per second; default 320
    float size = 64;             // canvas units; default 64
    float gravity = -120;        // canvas units per second squared (y up); default -120, a gentle fall
    float local_scale = 1;       // scales size and spread; default 1
    bool play_on_create = false; // default off
    std::string sprite_path = "Sprites/UI/Sparkle";  // also tried in lower case
    std::vector<rt::Color> colors{{1, 0.85f, 0.35f, 1}, {1, 0.6f, 0.85f, 1}, {0.75f, 0.65f, 1, 1},
                                  {0.55f, 0.85f, 1, 1}, {1, 1, 1, 1}};  // picked at random per particle (the game's random source)

    void on_create() override;
    void on_frame() override;
    void paint(Graphics& g, const DrawContext& ctx) override;

private:
    struct Particle {
        rt::Vec2 pos, vel;   // canvas units from the object's pivot, per second
        float age = 0, life = 1, size = 1, spin = 0, phase = 0;
        rt::Color color;
    };
    void emit(int n);

    bool emission_ = true;
    bool playing_ = false;
    int play_count_ = 0;
    float elapsed_ = 0;
    float owed_ = 0;                 // particles due but not yet emitted
    std::vector<Particle> particles_;
    rt::SpritePtr sprite_;
    bool looked_up_ = false;
};

}  // namespace media
