#pragma once
// The sound output the audio sources play through. The backend (platform/sdl) provides it; with no
// backend, sources stay silent.

#include <filesystem>

namespace media {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A clip decoded from a sound file, cached by file; -1 when it cannot be read.
    virtual int load_clip(const std::filesystem::path& file) = 0;
    virtual double clip_seconds(int clip) const = 0;
    // Plays a clip from its start; a voice id, or -1 when nothing could play.
    virtual int play(int clip, float volume, bool loop) = 0;
    virtual void set_volume(int voice, float volume) = 0;  // 0..1
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
};

AudioDevice* audio();
void set_audio(AudioDevice* device);

}  // namespace media
