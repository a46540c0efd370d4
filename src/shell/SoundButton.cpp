/*
 * Hooks PlaySound onto the object's button, or onto its toggle when there is no button. Each click
 * also raises the count that Tranzition needs above 4 for an interstitial.
 */
#include "shell/SoundButton.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/GeneralManager.h"

void SoundButton::on_scene_begin() {
    if (auto* button = object().get<ui::Button>()) {
        button->on_click.add([this] { PlaySound(); });
    } else if (auto* toggle = object().get<ui::Toggle>()) {
        toggle->on_click.add([this] { PlaySound(); });
    } else {
        logger().warn("no button on " + object().name());
        return;
    }
    if (auto* source = object().get<media::AudioSource>()) source->set_volume(GeneralManager::SoundVolume);
}

void SoundButton::PlaySound() {
    if (auto* source = object().get<media::AudioSource>()) {
        // Read again at each press, since the settings slider may have moved since scene start.
        source->set_volume(GeneralManager::SoundVolume);
        source->play();
    }
    ++GeneralManager::NrClickuri;
}
