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
    // Once a frame: clips whose files were on their way are decoded once they arrived, and the
    // voices waiting for them start.
    void poll();

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double seconds = 0;
        std::string file;
        bool coming = false;  // its file is on its way
    };
    struct Waiting {  // a voice asked of a clip still coming
        int voice, clip;
        float volume;
        bool loop;
    };
    int channel_of(int voice) const;  // -1 when the voice has ended or its channel was reused
    bool decode(Clip& clip);
    int start(int clip, float volume, bool loop);  // the channel, or -1
    Waiting* waiting(int voice);

    bool open_ = false;
    bool paused_ = false;
    std::vector<Waiting> waiting_;
    std::vector<Clip> clips_;
    std::map<std::string, int> by_file_;
    std::vector<int> channel_voice_;  // the voice each channel plays
    int next_voice_ = 1;
};

}  // namespace sdl
