#pragma once
// A Yes/No dialog: the exit dialog (Yes ends the game, No closes it and brings the banner back) or,
// with RateApp, the rate dialog (Yes records the answer). On an object named "Settings" it also
// places the two volume sliders it finds under its first child.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ui {
class Button;
class Slider;
}  // namespace ui

class CloseApp : public rt::Behaviour {
public:
    void ChangeMusicVolume();  // bound to the music slider's value event
    void ChangeSoundVolume();  // bound to the sound slider's value event
    void NoF();                // hides the dialog; the banner shows again
    void YesRate();            // stores "RateApp" = 1 and hides the dialog
    void YesF();               // ends the application

    rt::Ref<rt::Object> Yes{"Yes"};
    rt::Ref<rt::Object> No{"No"};
    bool CloseAppA = true;  // Yes ends the application; default on
    bool RateApp = false;   // Yes records the rating answer; default off
    rt::Ref<ui::Slider> SliderMusic{"SliderMusic"};  // found by the dialog itself when it is named "Settings"
    rt::Ref<ui::Slider> SliderSound{"SliderSound"};

    void on_scene_begin() override;

private:
    ui::Button& ButtonOf(const rt::Ref<rt::Object>& o) const;
};
