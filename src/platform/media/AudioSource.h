#pragma once
// An audio source plays one clip, loaded by resource path (a .wav or .ogg file in the resource folder).
// Hiding or destroying its object stops it.

#include <string>

#include "platform/core/Component.h"

namespace media {

class AudioSource : public rt::Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip_path) : clip_path_(std::move(clip_path)) {}

    void set_clip(std::string path);         // a path that names no sound leaves the source silent
    const std::string& clip() const { return clip_path_; }
    double clip_length() const;              // seconds; 0 without a clip
    void play();                             // from the start
    void stop();
    bool is_playing() const;
    // play() ran and no stop() since (the sound may have ended); true without a sound device too.
    bool started() const { return started_; }
    void set_volume(float v);                // 0..1, applies to the sound playing now
    float volume() const { return volume_; }

    bool loop = false;             // default off
    bool play_on_create = false;   // starts playing when first active; default off

    void on_create() override;
    void on_disable() override;
    void on_destroy() override;

private:
    int clip_id() const;

    std::string clip_path_;
    float volume_ = 1;
    mutable int clip_ = -2;  // -2: not looked up yet
    int voice_ = -1;
    bool started_ = false;
};

}  // namespace media
