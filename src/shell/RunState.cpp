#include "shell/RunState.h"

#include <climits>

#include "platform/media/AudioSource.h"
#include "shell/GeneralManager.h"
#include "shell/Tranzition.h"

namespace shell {

void reset_run_state() {
    GeneralManager::ActiveAds = false;
    GeneralManager::MusicVolume = 1.0f;
    GeneralManager::SoundVolume = 1.0f;
    GeneralManager::musicSource.reset();
    GeneralManager::NrClickuri = INT32_MIN;
    GeneralManager::instance = nullptr;
    Tranzition::NameScene.clear();
    Tranzition::SetFinal = false;
}

}  // namespace shell
