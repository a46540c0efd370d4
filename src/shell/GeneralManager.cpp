#include "shell/GeneralManager.h"

#include "platform/media/AudioSource.h"

void GeneralManager::ChangeMusicVolume() {
    if (musicSource) musicSource->set_volume(MusicVolume);
}
