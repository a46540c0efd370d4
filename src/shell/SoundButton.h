#pragma once
// The click sound of a button: every press plays the click at the current sound volume and counts one
// click for the pacing of interstitials. Needs a button (or a toggle, whose taps click alike) and an
// audio source with the click on its object.

#include "platform/core/Behaviour.h"

class SoundButton : public rt::Behaviour {
public:
    // The click handler: runs after the button's own handlers.
    void PlaySound();

    void on_scene_begin() override;

};
