/*
 * Plays one clip through the installed audio device and keeps the voice id for later calls. The
 * clip is looked up on first need and the result is kept until the path changes. Without a device
 * or a readable file the source stays silent, but started() still reports play().
 */
#include "platform/media/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/media/AudioDevice.h"

namespace {
const rt::Logger kLog{"audio"};
}  // namespace

namespace media {
namespace {
AudioDevice* g_audio = nullptr;
}

AudioDevice* audio() { return g_audio; }
void set_audio(AudioDevice* device) { g_audio = device; }

void AudioSource::set_clip(std::string path) {
    if (path == clip_path_) return;
    stop();
    clip_path_ = std::move(path);
    clip_ = -2;
}

int AudioSource::clip_id() const {
    if (clip_ != -2) return clip_;
    // Set before the lookup, so an early return is remembered as a failure and not tried again
    // until set_clip() gets a different path.
    clip_ = -1;
    auto* dev = audio();
    rt::Engine* engine = rt::Engine::current();
    if (!dev || !engine || clip_path_.empty()) return clip_;
    auto file = engine->resources().file(clip_path_, ".wav");
    if (!file) file = engine->resources().file(clip_path_, ".ogg");
    if (!file) {
        kLog.warn("no sound at " + clip_path_);
        return clip_;
    }
    clip_ = dev->load_clip(*file);
    return clip_;
}

double AudioSource::clip_length() const {
    int id = clip_id();
    auto* dev = audio();
    return id >= 0 && dev ? dev->clip_seconds(id) : 0.0;
}

void AudioSource::play() {
    stop();
    // Must follow stop(), which clears the flag, and does not depend on a voice being obtained.
    started_ = true;
    int id = clip_id();
    if (auto* dev = audio(); dev && id >= 0) voice_ = dev->play(id, volume_, loop);
}

void AudioSource::stop() {
    started_ = false;
    if (voice_ < 0) return;
    if (auto* dev = audio()) dev->stop(voice_);
    voice_ = -1;
}

bool AudioSource::is_playing() const {
    auto* dev = audio();
    return voice_ >= 0 && dev && dev->playing(voice_);
}

void AudioSource::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (auto* dev = audio(); dev && voice_ >= 0) dev->set_volume(voice_, volume_);
}

void AudioSource::on_create() {
    if (play_on_create) play();
}

void AudioSource::on_disable() { stop(); }
void AudioSource::on_destroy() { stop(); }

}  // namespace media
