#pragma once
// Ignores fast repeated taps: after a press on any of a set of buttons, all of them are switched
// off for a short time.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class ButtonsCooldown : public rt::Behaviour {
public:
    void CoolDown();  // switches the set off
    void Restore();   // switches the set on

    std::vector<rt::Ref<ui::Button>> Butoane;  // the buttons guarded together
    float TimeDisabled = 0.3f;                 // seconds the set stays off after a press; default 0.3

    void on_scene_begin() override;
    void on_frame() override;

private:
    float TimeCD = 0;      // seconds left
    bool enabledO = true;  // the set is on
};
