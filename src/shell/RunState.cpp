/*
 * Puts the static state of the shell's classes back by plain assignment; the parent gate's
 * counters are private, so it resets them itself.
 */
#include "shell/RunState.h"


#include "platform/media/AudioSource.h"
#include "shell/GeneralManager.h"
#include "shell/ParentGate.h"
#include "shell/Tranzition.h"

namespace shell {

void reset_run_state() {
    GeneralManager::MusicVolume = 1.0f;
    GeneralManager::SoundVolume = 1.0f;
    GeneralManager::musicSource.reset();
    GeneralManager::instance = nullptr;
    Tranzition::NameScene.clear();
    Tranzition::SetFinal = false;
    ParentGate::forget_run();
}

}  // namespace shell
