#pragma once
// An animation controller: named states of keyframes that move, scale and fade its object
// (and everything below it). States are built in code; play(name) starts one from its beginning.
//
//   anim.add_state("pulse", {{0, {}, 1, 1}, {0.5f, {}, 1.15f, 1}, {1, {}, 1, 1}}, true);
//   anim.play("pulse");

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/media/Visual.h"

namespace media {

struct Keyframe {
    float time = 0;        // seconds from the state's start
    rt::Vec2 offset{};     // canvas units added to the object's position
    float scale = 1;       // about the object's pivot
    float alpha = 1;       // multiplies the object's drawing
};

class Animator : public rt::Component, public DrawModifier {
public:
    // Keyframes in time order; a looping state starts over after its last keyframe.
    void add_state(std::string name, std::vector<Keyframe> keyframes, bool loop = false);
    bool has_state(std::string_view name) const;
    void play(std::string_view name);   // an unknown name is logged and changes nothing
    void stop();                        // stays at the current pose
    bool playing() const { return current_ >= 0 && !finished_; }
    const std::string& state() const;   // the state playing or last played; empty if none
    float state_time() const { return time_; }

    rt::Event<const std::string&> on_finished;  // a state that does not loop reached its end

    float draw_alpha() const override { return pose_.alpha; }
    float draw_scale() const override { return pose_.scale; }
    void on_frame() override;

private:
    struct State {
        std::string name;
        std::vector<Keyframe> keys;
        bool loop = false;
    };
    Keyframe sample(const State& s, float t) const;
    void apply(const Keyframe& k);

    std::vector<State> states_;
    int current_ = -1;
    float time_ = 0;
    bool finished_ = false;
    Keyframe pose_{};        // the pose shown now
    rt::Vec2 applied_{};     // the offset added to the object's position so far
};

}  // namespace media
