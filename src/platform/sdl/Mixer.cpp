#include "platform/sdl/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rt::log(std::string("audio: no audio device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        rt::log(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    channel_voice_.assign(kChannels, 0);
    open_ = true;
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::load_clip(const std::filesystem::path& file) {
    if (!open_) return -1;
    std::string key = file.string();
    if (auto it = by_file_.find(key); it != by_file_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    int id = -1;
    if (!chunk) {
        rt::log("audio: cannot read " + key + ": " + Mix_GetError());
    } else {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        double bytes_per_second = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        clips_.push_back({chunk, bytes_per_second > 0 ? chunk->alen / bytes_per_second : 0});
        id = static_cast<int>(clips_.size()) - 1;
    }
    by_file_.emplace(key, id);
    return id;
}

double Mixer::clip_seconds(int clip) const {
    return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[clip].seconds : 0;
}

int Mixer::play(int clip, float volume, bool loop) {
    if (!open_ || clip < 0 || clip >= static_cast<int>(clips_.size())) return -1;
    int ch = Mix_PlayChannel(-1, clips_[clip].chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;  // every channel busy
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    int voice = next_voice_++;
    channel_voice_[ch] = voice;
    return voice;
}

int Mixer::channel_of(int voice) const {
    if (voice <= 0) return -1;
    auto it = std::find(channel_voice_.begin(), channel_voice_.end(), voice);
    return it == channel_voice_.end() ? -1 : static_cast<int>(it - channel_voice_.begin());
}

void Mixer::set_volume(int voice, float volume) {
    int ch = channel_of(voice);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void Mixer::stop(int voice) {
    int ch = channel_of(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channel_voice_[ch] = 0;
}

bool Mixer::playing(int voice) const {
    int ch = channel_of(voice);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace sdl
