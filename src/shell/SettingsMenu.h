#pragma once
// The settings panel: the music and sound volumes, the advertising consent with its withdrawal, and
// the privacy policy written for the player's age. It keeps no state: each opening shows the current
// volumes and consent.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ui {
class Button;
class RichText;
class Slider;
class Toggle;
}  // namespace ui

class SettingsMenu : public rt::Behaviour {
public:
    // The two toggles and the withdraw button follow the consent: neither toggle is on while the
    // question has no answer, and a child can use neither.
    void UpdateWithdrawUI();
    // Stores the consent through the advertising service, then updates the toggles.
    void SetConsent(bool _value);
    // Asks a grown-up the consent question: the consent panel on its own, neither answer chosen.
    // Works before the settings were ever opened.
    void AskConsent();

    rt::Ref<ui::Slider> MusicSlider{"MusicSlider"};
    rt::Ref<ui::Slider> SoundSlider{"SoundSlider"};
    rt::Ref<ui::RichText> privacyPolicy{"privacyPolicy"};
    rt::Ref<ui::Button> PrivacySettings{"PrivacySettings"};  // usable only for players who are not children
    rt::Ref<ui::Button> WithdrawConsent{"WithdrawConsent"};  // usable only while consent is given
    rt::Ref<ui::Toggle> YesConsent{"YesConsent"};
    rt::Ref<ui::Toggle> NoConsent{"NoConsent"};
    rt::Ref<ui::Button> YesWithdrawConsent{"YesWithdrawConsent"};
    // Panels that open from this one; all hidden when it closes.
    std::vector<rt::Ref<rt::Object>> nonSettingsPanels;
    rt::Ref<rt::Object> ConsentPanel{"ConsentPanel"};  // the panel with the two toggles

    void on_enable() override;
    void on_scene_begin() override;
    void on_disable() override;

private:
    void ShowPolicy();
    void WireConsent();  // the consent handlers, attached once

    bool consentWired_ = false;
};
