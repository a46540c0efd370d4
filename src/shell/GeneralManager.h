#pragma once
// The persistent manager: the first one created lives for the whole game and plays the music; every
// frame it turns the back key into closing what is on top (the parent gate, the album, an open exit
// dialog, a panel), going back, or the exit dialog; between scenes it presses nothing. It also holds the
// process-wide settings and counters the shell and the adverts share.

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shared/SharedCounters.h"

namespace media {
class AudioSource;
}

class GeneralManager : public rt::Behaviour {
public:
    static inline bool& ActiveAds = shared::ActiveAds;  // adverts are allowed in this build; only ever turns true
    static inline float MusicVolume = 1.0f;     // 0..1, stored under "MusicVolume"
    static inline float SoundVolume = 1.0f;     // 0..1, stored under "SoundVolume"
    // Plays the background music; empty once the manager's object is gone.
    static inline rt::Ref<media::AudioSource> musicSource{"musicSource"};
    // Paces interstitials; starts far below zero so only the first transition lifts it.
    static inline std::int32_t& NrClickuri = shared::NrClickuri;
    // The surviving manager; cleared when it is destroyed.
    static inline GeneralManager* instance = nullptr;

    // The music follows MusicVolume at once; every writer of MusicVolume calls this.
    static void ChangeMusicVolume();
    // A volume the player set: kept, applied (the music at once) and stored.
    static void SetMusicVolume(float v);
    static void SetSoundVolume(float v);

    bool activeteAds = false;  // adverts are allowed in this build; default off

    void on_create() override;
    void on_scene_begin() override;
    void on_frame() override;
    void on_destroy() override;

private:
    void LoadVolumes();
    void BackKey();
    rt::Object* ExitDialog() const;  // the exit dialog of the scene, shown or hidden; nullptr for none
    void ShowExitDialog();
    void HideBanner();

};
