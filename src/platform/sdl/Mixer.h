#pragma once
// The audio device over SDL2_mixer (loaded when the device opens): clips decoded whole, played on
// mixing channels.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace sdl {

class Mixer : public media::AudioDevice {
public:
    Mixer();
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    bool open() const { return open_; }

    int load_clip(const std::filesystem::path& file) override;
    double clip_seconds(int clip) const override;
    int play(int clip, float volume, bool loop) override;
    void set_volume(int voice, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    // Holds every voice where it is (the window is out of sight), or lets them go on.
    void pause_all(bool paused);

private:
    int channel_of(int voice) const;  // -1 when the voice has ended or its channel was reused

    bool open_ = false;
    bool paused_ = false;
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double seconds = 0;
    };
    std::vector<Clip> clips_;
    std::map<std::string, int> by_file_;
    std::vector<int> channel_voice_;  // the voice each channel plays
    int next_voice_ = 1;
};

}  // namespace sdl
