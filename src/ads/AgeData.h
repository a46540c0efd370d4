#pragma once
// The age gate: asks the birth date once, the first time the game runs, and from then on tells the
// game whether the player counts as a child. Whichever way it ends (the age already stored, OK or
// Cancel) it saves the preferences, starts the advertising service and removes itself.
// The verdict lives in the statics; the age is stored under "Age".

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "shared/PrefKeys.h"

class AdMob;
namespace ui {
class Dropdown;
class Label;
}  // namespace ui

class AgeData : public rt::Behaviour {
public:
    static constexpr const char* ageKey = pref::kAge;  // preference key of the stored age, in whole years

    static inline bool IsActive = false;    // the age panel is up, waiting for an answer
    static inline int Age = 0;              // the player's age in whole years
    static inline bool IsUnderage = false;  // below the gate's cutoff, or the player pressed Cancel

    void OnPressOk();
    void OnPressCancel();
    void PlayButtonSFX();
    // Rebuilds the day list for the chosen (or current) year and month; the index is ignored.
    void GenerateDayDropDown(int index);
    std::string GenerateIncorrectMessage() const;
    // True when the panel is needed; false when the stored age was taken (and the gate has ended).
    bool Load();
    void RemovePanel();

    // The date as chosen; a part not chosen reads as today's.
    int Year() const;
    int Month() const;
    int Day() const;

    rt::Ref<rt::Object> agePanel{"agePanel"};
    rt::Ref<ui::Dropdown> yearDropdown{"yearDropdown"};
    rt::Ref<ui::Dropdown> monthDropdown{"monthDropdown"};
    rt::Ref<ui::Dropdown> dayDropdown{"dayDropdown"};
    rt::Ref<rt::Object> incorrectPanel{"incorrectPanel"};
    rt::Ref<ui::Label> incorrectText{"incorrectText"};
    int ageCutoff = 13;                    // the age from which a player is not a child; default 13
    rt::Ref<AdMob> adMobManager{"adMobManager"};
    std::string buttonSFX;                 // resource path of the buttons' chime
    // Asks a grown-up for consent to personalised adverts; run once, right after a grown-up answered
    // the age question, while no consent was ever answered. Set by the scene; empty for none.
    std::function<void()> AskConsent;

    void on_scene_begin() override;
    void on_destroy() override;

private:
    rt::Routine PlayButtonSFXCo();

    rt::Event<int>::Token yearListener = 0, monthListener = 0;
};
