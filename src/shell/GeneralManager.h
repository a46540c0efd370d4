#pragma once
// The persistent manager and the process-wide settings and counters the shell and the adverts share.

#include <climits>
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace media {
class AudioSource;
}

class GeneralManager : public rt::Behaviour {
public:
    static inline bool ActiveAds = false;       // adverts are allowed in this build; only ever turns true
    static inline float MusicVolume = 1.0f;     // 0..1, stored under "MusicVolume"
    static inline float SoundVolume = 1.0f;     // 0..1, stored under "SoundVolume"
    static inline media::AudioSource* musicSource = nullptr;  // plays the background music
    // Paces interstitials; starts far below zero so only the first transition lifts it.
    static inline std::int32_t NrClickuri = INT32_MIN;
    static inline GeneralManager* instance = nullptr;

    // The music follows MusicVolume at once; every writer of MusicVolume calls this.
    static void ChangeMusicVolume();

    bool activeteAds = false;  // adverts are allowed in this build; default off
};
