/*
 * Simulates short-lived particles around an object and draws them as tinted sprites. play() emits
 * a burst, on_frame() adds more at a steady rate, then ages and moves them all, and paint()
 * derives size and opacity from each one's age. Positions are relative to the object's pivot, so
 * live particles follow it.
 */
#include "platform/media/ParticleEffect.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/media/Shapes.h"

namespace media {

void ParticleEffect::set_emission(bool on) { emission_ = on; }

void ParticleEffect::stop() {
    playing_ = false;
    elapsed_ = 0;
    owed_ = 0;
    particles_.clear();
    object().touch();
}

// Particles of an earlier play are not cleared, so quick replays overlap; stop() is what removes
// them.
void ParticleEffect::play() {
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
    ++play_count_;
    if (emission_) emit(static_cast<int>(burst));
    object().touch();
}

void ParticleEffect::on_create() {
    if (play_on_create) play();
}

void ParticleEffect::emit(int n) {
    constexpr float kTau = 6.2831853f;
    for (int i = 0; i < n; ++i) {
        Particle p;
        float angle = rt::random01() * kTau;
        // Speeds spread from 35% to 100% of `speed`; the next line adds a small upward push to
        // each.
        float v = speed * (0.35f + 0.65f * rt::random01()) * local_scale;
        p.vel = {std::cos(angle) * v, std::sin(angle) * v + speed * 0.15f * local_scale};
        // Starts each particle 0.05 seconds along its path, so a burst does not begin as a single
        // point.
        p.pos = p.vel * 0.05f;
        p.life = lifetime * (0.7f + 0.6f * rt::random01());
        p.size = size * (0.55f + 0.45f * rt::random01()) * local_scale;
        p.spin = (rt::random01() - 0.5f) * 3;
        p.phase = rt::random01() * kTau;
        // The modulo keeps the index in range even if the product rounds up to colors.size().
        p.color = colors.empty() ? rt::Color{} : colors[static_cast<std::size_t>(rt::random01() * colors.size()) % colors.size()];
        particles_.push_back(p);
    }
}

void ParticleEffect::on_frame() {
    float dt = engine().frame_time();
    if (playing_) {
        elapsed_ += dt;
        if (emission_ && elapsed_ <= duration) {
            // Carries the fraction between frames: at rate 40 and 0.02 seconds a frame, 0.8 emits
            // none, 1.6 emits one and leaves 0.6.
            owed_ += rate * dt;
            int n = static_cast<int>(owed_);
            owed_ -= n;
            emit(n);
        }
        // A play lasts until its last particle has gone, not just until emission ends.
        if (elapsed_ > duration && particles_.empty()) playing_ = false;
    }
    // Returning before touch() lets an idle effect leave the frame undrawn.
    if (particles_.empty()) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * local_scale * dt;
        p.vel = p.vel * std::pow(0.25f, dt);  // air drag: sparkles slow down as they fade
        p.pos = p.pos + p.vel * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](auto& p) { return p.age >= p.life; }),
                     particles_.end());
    object().touch();  // moving particles: the next frame is redrawn
}

void ParticleEffect::paint(Graphics& g, const DrawContext& ctx) {
    if (particles_.empty()) return;
    if (!looked_up_) {
        // Set even if no sprite is found, so the lookup runs once; changing sprite_path afterwards
        // has no effect.
        looked_up_ = true;
        sprite_ = engine().resources().sprite(sprite_path);
        if (!sprite_) {
            std::string lower = sprite_path;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower != sprite_path) sprite_ = engine().resources().sprite(lower);
        }
    }
    const rt::Screen& screen = engine().screen();
    float k = screen.scale() * ctx.scale;
    rt::Vec2 pivot = ctx.map(object().world_position());
    for (auto& p : particles_) {
        float t = p.age / p.life;
        // Grow quickly, then shrink away; a twinkle makes each star breathe.
        float grow = std::min(1.0f, t * 6) * (1 - t * t);
        float twinkle = 0.8f + 0.2f * std::sin(p.phase + p.age * 18);
        float px = std::max(1.0f, p.size * k * grow * twinkle);
        rt::Vec2 c = pivot + p.pos * k;
        rt::Color col = ctx.tint(p.color);
        // Opaque until t reaches 0.375, where (1 - t) * 1.6 is 1, then fades to nothing at the end
        // of life.
        col.a *= std::clamp((1 - t) * 1.6f, 0.0f, 1.0f);
        rt::SpritePtr s = sprite_ ? sprite_ : sparkle_sprite(std::clamp(static_cast<int>(size * screen.scale()), 8, 256));
        g.draw_sprite(*s, {c.x - px / 2, c.y - px / 2, px, px}, col);
    }
}

}  // namespace media
