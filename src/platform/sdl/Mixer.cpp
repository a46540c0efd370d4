/*
 * Plays sound clips through SDL_mixer functions looked up at run time and held in one table, which
 * all mixers share. load_clip turns a file into an index in clips_, and play turns that index into
 * a voice number, counted from 1, by which callers steer the sound afterwards. channel_voice_
 * links voices to mixing channels: it holds the voice last started on a channel, so a voice whose
 * channel went to another is no longer found. While a clip's file is on its way its voices rest in
 * waiting_, and poll has to be called regularly to decode the clip and start them.
 */
#include "platform/sdl/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <type_traits>

#include "platform/core/Log.h"

namespace {
const rt::Logger kAudioLog{"audio"};
}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" int dm_page_art_ready(const char* file);  // 1 here, 0 on its way, -1 never
#endif

namespace sdl {

namespace {
constexpr int kChannels = 32;

// SDL_mixer, loaded when a sound device opens rather than with the program: it brings a dozen codec
// and sound-server libraries that a run without sound never needs and would wait for at start.
struct MixerLibrary {
    void* handle = nullptr;
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    int (*QuerySpec)(int*, Uint16*, int*) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*Playing)(int) = nullptr;
    void (*Pause)(int) = nullptr;
    void (*Resume)(int) = nullptr;

    // Fills the table and tells whether every entry was found. In the web build handle is set to
    // the table's own address merely to read as loaded; it is no library that could be unloaded.
    bool load() {
#ifdef __EMSCRIPTEN__
        // The browser loads no libraries at run time: the web build links SDL_mixer in.
        handle = this;
        OpenAudio = Mix_OpenAudio;
        CloseAudio = Mix_CloseAudio;
        AllocateChannels = Mix_AllocateChannels;
        QuerySpec = Mix_QuerySpec;
        LoadWAV_RW = Mix_LoadWAV_RW;
        FreeChunk = Mix_FreeChunk;
        PlayChannelTimed = Mix_PlayChannelTimed;
        HaltChannel = Mix_HaltChannel;
        Volume = Mix_Volume;
        Playing = Mix_Playing;
        Pause = Mix_Pause;
        Resume = Mix_Resume;
        return true;
#endif
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
            if ((handle = SDL_LoadObject(name))) break;
        if (!handle) return false;
        // The cast takes its type from the field passed in, so the compiler cannot notice a name
        // paired with a field of another signature.
        auto get = [this](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_LoadFunction(handle, name));
            return f != nullptr;
        };
        return get(OpenAudio, "Mix_OpenAudio") && get(CloseAudio, "Mix_CloseAudio") &&
               get(AllocateChannels, "Mix_AllocateChannels") && get(QuerySpec, "Mix_QuerySpec") &&
               get(LoadWAV_RW, "Mix_LoadWAV_RW") && get(FreeChunk, "Mix_FreeChunk") &&
               get(PlayChannelTimed, "Mix_PlayChannelTimed") && get(HaltChannel, "Mix_HaltChannel") &&
               get(Volume, "Mix_Volume") && get(Playing, "Mix_Playing") && get(Pause, "Mix_Pause") && get(Resume, "Mix_Resume");
    }
};
MixerLibrary mix;

// Whether a sound file can be read whole now: always on the desktop; in the browser once it arrived
// (web/library.js asks for it otherwise).
enum class Arrival { Here, Coming, Never };
Arrival arrival(const std::string& file) {
#ifdef __EMSCRIPTEN__
    int state = dm_page_art_ready(file.c_str());
    return state > 0 ? Arrival::Here : state == 0 ? Arrival::Coming : Arrival::Never;
#else
    (void)file;
    return Arrival::Here;
#endif
}
}  // namespace

Mixer::Mixer() {
    if (!mix.handle && !mix.load()) {
        kAudioLog.warn(std::string("cannot load SDL_mixer: ") + SDL_GetError());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        kAudioLog.warn(std::string("no audio device: ") + SDL_GetError());
        return;
    }
    // A buffer of 1024 frames at 44100 Hz is about 23 ms of sound, which bounds how promptly a
    // started voice is heard.
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        kAudioLog.warn(std::string("cannot open the mixer: ") + SDL_GetError());
        // Gives back the audio subsystem here, because the destructor returns early while open_ is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix.AllocateChannels(kChannels);
    channel_voice_.assign(kChannels, 0);
    open_ = true;
}

Mixer::~Mixer() {
    if (!open_) return;
    // Channels are silenced before the clips they read from are freed, and the chunks are freed
    // while the mixer is still open.
    mix.HaltChannel(-1);
    for (auto& c : clips_)
        if (c.chunk) mix.FreeChunk(c.chunk);
    mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Reads the whole file into clip.chunk and works out its length. coming is cleared even on
// failure, so poll does not try the same file again every frame.
bool Mixer::decode(Clip& clip) {
    clip.chunk = mix.LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1);
    clip.coming = false;
    if (!clip.chunk) {
        kAudioLog.warn("cannot read " + clip.file + ": " + SDL_GetError());
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    mix.QuerySpec(&freq, &format, &channels);
    // The chunk has been converted to the device's format, which may differ from the one asked
    // for, so the length follows from the queried values. At 44100 Hz, 2 channels and 16 bits that
    // is 176400 bytes a second, and a chunk of 352800 bytes lasts 2 seconds.
    double bytes_per_second = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    clip.seconds = bytes_per_second > 0 ? clip.chunk->alen / bytes_per_second : 0;
    return true;
}

int Mixer::load_clip(const std::filesystem::path& file) {
    if (!open_) return -1;
    std::string key = file.string();
    // Failures are remembered too, as -1, so an unreadable file is neither read nor logged again.
    if (auto it = by_file_.find(key); it != by_file_.end()) return it->second;
    Clip clip;
    clip.file = key;
    int id = -1;
    // A clip whose file is on its way (the browser's music) is decoded when it arrives; meanwhile
    // it counts as playing where it was asked to play.
    if (arrival(key) == Arrival::Coming) clip.coming = true;
    else if (!decode(clip)) clip.file.clear();
    if (clip.coming || clip.chunk) {
        // Clips are only appended until the mixer goes, which keeps the indices handed out valid.
        clips_.push_back(std::move(clip));
        id = static_cast<int>(clips_.size()) - 1;
    }
    by_file_.emplace(key, id);
    return id;
}

void Mixer::poll() {
    bool any = false;
    for (auto& c : clips_) {
        if (!c.coming) continue;
        Arrival a = arrival(c.file);
        if (a == Arrival::Coming) continue;
        if (a == Arrival::Here) decode(c);
        else c.coming = false;  // it will not come: the page said why
        any = true;
    }
    if (!any) return;
    // The list is moved out first, since voices whose clips are still coming are put back into
    // waiting_ during the loop. A voice whose clip failed, or that finds no free channel, is
    // dropped, and playing then answers false for it.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& w : waiting) {
        if (clips_[w.clip].coming) {
            waiting_.push_back(w);
        } else if (clips_[w.clip].chunk) {
            int ch = start(w.clip, w.volume, w.loop);
            // The voice keeps the number play gave out, so the caller's handle now reaches the
            // channel.
            if (ch >= 0) channel_voice_[ch] = w.voice;
        }
    }
}

int Mixer::start(int clip, float volume, bool loop) {
    // The first -1 asks for any free channel, the last sets no time limit; a loop count of -1
    // repeats without end and 0 plays once.
    int ch = mix.PlayChannelTimed(-1, clips_[clip].chunk, loop ? -1 : 0, -1);
    if (ch < 0 || ch >= kChannels) return -1;  // every channel busy
    // A channel keeps its volume from the voice before, so it is set at every start. The 0.5
    // rounds to the nearest step: 0.7 of 128 is 89.6, which gives 90.
    mix.Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    // Pausing all channels does not reach one started later, so a voice begun during a pause is
    // held by itself.
    if (paused_) mix.Pause(ch);
    return ch;
}

double Mixer::clip_seconds(int clip) const {
    return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[clip].seconds : 0;
}

int Mixer::play(int clip, float volume, bool loop) {
    if (!open_ || clip < 0 || clip >= static_cast<int>(clips_.size())) return -1;
    if (clips_[clip].coming) {
        int voice = next_voice_++;
        waiting_.push_back({voice, clip, volume, loop});
        return voice;
    }
    int ch = start(clip, volume, loop);
    if (ch < 0) return -1;
    int voice = next_voice_++;
    channel_voice_[ch] = voice;
    return voice;
}

Mixer::Waiting* Mixer::waiting(int voice) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; });
    return it == waiting_.end() ? nullptr : &*it;
}

int Mixer::channel_of(int voice) const {
    // 0 marks a channel without a voice and -1 is a failed play; without this test, voice 0 would
    // match an idle channel.
    if (voice <= 0) return -1;
    auto it = std::find(channel_voice_.begin(), channel_voice_.end(), voice);
    return it == channel_voice_.end() ? -1 : static_cast<int>(it - channel_voice_.begin());
}

// Works on a waiting voice as well, whose stored volume is applied when it starts. Without an open
// device channel_voice_ is empty, so no channel is found and the library is not called.
void Mixer::set_volume(int voice, float volume) {
    if (Waiting* w = waiting(voice)) w->volume = volume;
    int ch = channel_of(voice);
    if (ch >= 0) mix.Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void Mixer::stop(int voice) {
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    int ch = channel_of(voice);
    if (ch < 0) return;
    mix.HaltChannel(ch);
    // Frees the number at once, so later calls with this voice find no channel.
    channel_voice_[ch] = 0;
}

void Mixer::pause_all(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused) mix.Pause(-1);
    else mix.Resume(-1);
}

bool Mixer::playing(int voice) const {
    if (const_cast<Mixer*>(this)->waiting(voice)) return true;
    int ch = channel_of(voice);
    // A channel keeps its voice number after the sound has run out, so the mixer is asked as well.
    // A paused channel still counts as playing.
    return ch >= 0 && mix.Playing(ch);
}

}  // namespace sdl
