/*
 * Plays named keyframe states on an object by turning elapsed time into a pose. play() picks a
 * state by index and applies its first pose; on_frame() then advances the clock, and sample()
 * blends the two keyframes around it. apply() moves the object itself, while scale and alpha are
 * only stored for drawing to read.
 */
#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace {
const rt::Logger kLog{"Animator"};
}  // namespace

namespace media {

void Animator::add_state(std::string name, std::vector<Keyframe> keyframes, bool loop) {
    // The sort is stable, so keyframes given the same time keep their order and make an instant
    // jump. sample() relies on ascending times.
    std::stable_sort(keyframes.begin(), keyframes.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& s : states_)
        if (s.name == name) {
            s.keys = std::move(keyframes);
            s.loop = loop;
            return;
        }
    states_.push_back({std::move(name), std::move(keyframes), loop});
}

bool Animator::has_state(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](auto& s) { return s.name == name; });
}

const std::string& Animator::state() const {
    static const std::string none;
    return current_ >= 0 ? states_[current_].name : none;
}

void Animator::play(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            current_ = static_cast<int>(i);
            time_ = 0;
            finished_ = false;
            apply(sample(states_[i], 0));
            return;
        }
    kLog.warn("no state named " + std::string(name) + " on " + object().name());
}

void Animator::stop() { finished_ = true; }

Keyframe Animator::sample(const State& s, float t) const {
    if (s.keys.empty()) return {};
    if (t <= s.keys.front().time) return s.keys.front();
    if (t >= s.keys.back().time) return s.keys.back();
    // Finds the first keyframe later than t. The two checks above guarantee that it exists and has
    // one before it.
    auto it = std::upper_bound(s.keys.begin(), s.keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1;
    // Ease in and out between keyframes, so a curtain settles softly.
    f = f * f * (3 - 2 * f);
    auto mix = [f](float x, float y) { return x + (y - x) * f; };
    return {t, {mix(a.offset.x, b.offset.x), mix(a.offset.y, b.offset.y)}, mix(a.scale, b.scale), mix(a.alpha, b.alpha)};
}

void Animator::apply(const Keyframe& k) {
    // Only the change since the last applied offset is added, so other moves of the object are
    // kept: offsets 10 and then 25 move it by 15.
    rt::Vec2 delta = k.offset - applied_;
    if (delta.x != 0 || delta.y != 0) {
        object().rect.position = object().rect.position + delta;
        applied_ = k.offset;
    }
    if (delta.x != 0 || delta.y != 0 || k.scale != pose_.scale || k.alpha != pose_.alpha) object().touch();
    pose_ = k;
}

void Animator::on_frame() {
    if (!playing()) return;
    const State& s = states_[current_];
    time_ += engine().frame_time();
    float end = s.keys.empty() ? 0 : s.keys.back().time;
    if (time_ >= end) {
        if (s.loop && end > 0) {
            // Keeps the overshoot so the loop holds its rhythm: at an end of 1, a time of 1.25
            // becomes 0.25.
            time_ = std::fmod(time_, end);
        } else {
            time_ = end;
            apply(sample(s, time_));
            finished_ = true;
            // A handler may call add_state() or play(), so the name is copied, finished_ is set
            // beforehand, and s is not used afterwards.
            std::string name = s.name;
            rt::Engine::guarded(this, "animation event", [&] { on_finished.invoke(name); });
            return;
        }
    }
    apply(sample(s, time_));
}

}  // namespace media
