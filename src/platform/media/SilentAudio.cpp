/*
 * Stands in for a sound device by keeping time only. A clip is an index into a list of lengths
 * taken from WAV headers, and a voice is an end time on the engine's clock. Nothing runs when a
 * voice ends: asking whether it plays compares times, and the next successful play sweeps out the
 * ended ones.
 */
#include "platform/media/SilentAudio.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
const rt::Logger kLog{"audio"};
}  // namespace

namespace media {
namespace {
// Without an engine the time stays 0, so a voice with any length does not run out.
double now() {
    rt::Engine* e = rt::Engine::current();
    return e ? e->time() : 0;
}
}  // namespace

std::optional<double> wav_seconds(const std::filesystem::path& file) {
    // Unbuffered, reading only the chunk headers (the browser's art folder knows them before the
    // sound itself arrived).
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in || std::setvbuf(in.get(), nullptr, _IONBF, 0) != 0) return std::nullopt;
    auto read = [&](void* into, std::size_t n) { return std::fread(into, 1, n, in.get()) == n; };
    char riff[12];
    if (!read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return std::nullopt;
    // WAV numbers are little-endian; building them from bytes works whatever the host's order.
    auto u32 = [](const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24; };
    std::uint32_t byte_rate = 0;
    unsigned char head[8];
    // Walks the chunks, each an id of four bytes and a size, until the data chunk gives the
    // length.
    while (read(head, 8)) {
        std::string id(reinterpret_cast<char*>(head), 4);
        std::uint32_t size = u32(head + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !read(fmt, 16)) return std::nullopt;
            byte_rate = u32(fmt + 8);
            // Skips what is left of the chunk, plus the pad byte after an odd size: a size of 18
            // leaves 2 bytes to skip.
            if (std::fseek(in.get(), long(size - 16 + (size & 1)), SEEK_CUR) != 0) return std::nullopt;
        } else if (id == "data") {
            // The format chunk has to come first, since its byte rate is the divisor: 176400 bytes
            // at 88200 a second last 2 seconds.
            if (byte_rate == 0) return std::nullopt;
            return double(size) / byte_rate;
        } else if (std::fseek(in.get(), long(size + (size & 1)), SEEK_CUR) != 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

int SilentAudio::load_clip(const std::filesystem::path& file) {
    std::string key = file.string();
    if (auto it = by_file_.find(key); it != by_file_.end()) return it->second;
    int id = -1;
    if (auto seconds = wav_seconds(file)) {
        clips_.push_back(*seconds);
        id = static_cast<int>(clips_.size()) - 1;
    } else {
        kLog.warn("cannot read " + key + ": not a WAV file");
    }
    // Failures are remembered too, as -1, so a bad file is read and logged once.
    by_file_.emplace(key, id);
    return id;
}

double SilentAudio::clip_seconds(int clip) const {
    return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[clip] : 0;
}

int SilentAudio::play(int clip, float volume, bool loop) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return -1;
    // Looping voices stay until stopped; dropping the others here keeps the map from growing with
    // every sound played.
    std::erase_if(voices_, [t = now()](const auto& v) { return !v.second.loop && t >= v.second.ends_at; });
    int voice = next_voice_++;
    voices_[voice] = {now() + clips_[clip], loop, std::clamp(volume, 0.0f, 1.0f)};
    return voice;
}

void SilentAudio::set_volume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudio::stop(int voice) { voices_.erase(voice); }

bool SilentAudio::playing(int voice) const {
    auto it = voices_.find(voice);
    // A voice that was stopped, swept out or never started counts as not playing.
    return it != voices_.end() && (it->second.loop || now() < it->second.ends_at);
}

}  // namespace media
