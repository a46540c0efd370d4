/*
 * Keeps the settings controls in step with values held elsewhere: volumes in GeneralManager,
 * consent in AdMob, the age group in AgeData. Control events write to those owners, and after a
 * consent change UpdateWithdrawUI reads the value back and sets the toggles. The consent handlers
 * are attached by scene start or by AskConsent, whichever runs first.
 */
#include "shell/SettingsMenu.h"

#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/GeneralManager.h"

void SettingsMenu::on_scene_begin() {
    // Placed before any handler is attached, so opening the panel stores nothing.
    SoundSlider->set_value(GeneralManager::SoundVolume);
    MusicSlider->set_value(GeneralManager::MusicVolume);
    MusicSlider->on_value_changed.add([](float v) { GeneralManager::SetMusicVolume(v); });
    SoundSlider->on_value_changed.add([](float v) { GeneralManager::SetSoundVolume(v); });
    WireConsent();
}

void SettingsMenu::WireConsent() {
    // Both on_scene_begin and AskConsent come here; without the flag, each control would get its
    // handler twice and store every answer twice.
    if (consentWired_) return;
    consentWired_ = true;
    YesConsent->on_value_changed.add([this](bool on) {
        // Only turning on counts as an answer. When the choice moves from Yes to No, Yes going off
        // is ignored and No going on stores false.
        if (on) SetConsent(true);
    });
    NoConsent->on_value_changed.add([this](bool on) {
        if (on) SetConsent(false);
    });
    YesWithdrawConsent->on_click.add([this] { SetConsent(false); });
}

void SettingsMenu::AskConsent() {
    rt::Engine::guarded(this, "consent question", [this] {
        WireConsent();
        UpdateWithdrawUI();
        ConsentPanel->show();
    });
}

void SettingsMenu::on_enable() {
    // Each part on its own, so one missing control does not keep the others stale.
    rt::Engine::guarded(this, "enable", [this] { UpdateWithdrawUI(); });
    rt::Engine::guarded(this, "enable", [this] { PrivacySettings->set_interactable(!AgeData::IsUnderage); });
    rt::Engine::guarded(this, "enable", [this] { ShowPolicy(); });
}

void SettingsMenu::ShowPolicy() {
    std::string path = std::string("Privacy Policy/") + (AgeData::IsUnderage ? "Underage" : "Overage");
    auto text = engine().resources().text(path);
    if (!text) logger().warn("no text at " + path);
    // A missing text empties the label, so the policy of another age group does not stay on it.
    privacyPolicy->set_text(text.value_or(""));
}

void SettingsMenu::UpdateWithdrawUI() {
    bool consent = AdMob::AdConsent();
    // A child takes this branch even with no answer given: when AdConsent() is false, No shows as
    // chosen.
    if (AdMob::ConsentAnswered() || AgeData::IsUnderage) {
        YesConsent->set_is_on(consent);
        NoConsent->set_is_on(!consent);
    } else {
        // Not answered yet: neither answer is chosen for the grown-up, and nothing is stored.
        YesConsent->set_is_on_without_notify(false);
        NoConsent->set_is_on_without_notify(false);
    }
    YesConsent->interactable = NoConsent->interactable = !AgeData::IsUnderage;
    WithdrawConsent->set_interactable(consent);
}

void SettingsMenu::SetConsent(bool _value) {
    // Stored first, because UpdateWithdrawUI asks AdMob for the consent and does not see _value.
    AdMob::SetAdConsent(_value);
    UpdateWithdrawUI();
}

void SettingsMenu::on_disable() {
    for (auto& panel : nonSettingsPanels)
        if (panel) panel->hide();
}
