#pragma once
// The sound output of a run without a sound device (headless): nothing is opened and nothing is heard,
// but clips have their lengths (read from the WAV header) and voices play for that long in frame
// time, so the game's sources behave as with a device.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace media {

class SilentAudio : public AudioDevice {
public:
    int load_clip(const std::filesystem::path& file) override;
    double clip_seconds(int clip) const override;
    int play(int clip, float volume, bool loop) override;
    void set_volume(int voice, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;

private:
    struct Voice {
        double ends_at = 0;  // frame time, seconds
        bool loop = false;
        float volume = 1;
    };
    std::vector<double> clips_;  // seconds
    std::map<std::string, int> by_file_;
    std::map<int, Voice> voices_;
    int next_voice_ = 1;
};

// The length of a PCM WAV file in seconds; nullopt when it is not one.
std::optional<double> wav_seconds(const std::filesystem::path& file);

}  // namespace media
