/*
 * Turns three dropdown choices into an age in whole years and a child verdict, or takes both from
 * the stored age. on_scene_begin calls Load first and fills and wires the lists only when no age
 * is stored. OnPressOk, OnPressCancel and a Load that finds an age set Age and IsUnderage before
 * RemovePanel, which saves the preferences, starts the adverts and destroys the object. That order
 * matters because advert_request reads IsUnderage.
 */
#include "ads/AgeData.h"

#include <ctime>
#include <tuple>

#include "ads/AdMob.h"
#include "ads/StoredInt.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/media/AudioSource.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"

namespace {
struct Date {
    int year, month, day;
    friend bool operator<(const Date& a, const Date& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    }
};

Date today() {
    std::tm now = device::local_time();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

// The birthday in a later year; 29 February falls on 28 February in a common year.
Date anniversary(const Date& birth, int years) {
    int year = birth.year + years;
    int last = device::days_in_month(year, birth.month);
    return {year, birth.month, birth.day > last ? last : birth.day};
}
}  // namespace

void AgeData::on_scene_begin() {
    if (!Load()) return;
    IsActive = true;
    int year = today().year;
    for (int y = year; y > year - 100; --y) yearDropdown->add_option(std::to_string(y));
    for (const std::string& name : device::month_names())
        if (!name.empty()) monthDropdown->add_option(name);
    yearListener = yearDropdown->on_value_changed.add([this](int i) { GenerateDayDropDown(i); });
    monthListener = monthDropdown->on_value_changed.add([this](int i) { GenerateDayDropDown(i); });
    GenerateDayDropDown(0);
}

void AgeData::on_destroy() {
    // The lists may outlive the gate; they must not call into it afterwards.
    if (yearDropdown) yearDropdown->on_value_changed.remove(yearListener);
    if (monthDropdown) monthDropdown->on_value_changed.remove(monthListener);
}

bool AgeData::Load() {
    if (std::optional<int> stored = stored_int(ageKey)) {
        Age = *stored;
        // Worked out again from the stored age, so a changed ageCutoff takes effect at the next
        // start.
        IsUnderage = Age < ageCutoff;
        RemovePanel();
        return false;
    }
    agePanel->show();
    return true;
}

int AgeData::Year() const {
    int index = yearDropdown->value();
    if (index == 0) return today().year;
    return std::stoi(yearDropdown->options()[index]);
}

int AgeData::Month() const {
    // The months were added in order after entry 0, so the index is already the month number; the
    // years run downwards and have to be parsed from their text.
    int index = monthDropdown->value();
    return index != 0 ? index : today().month;
}

int AgeData::Day() const {
    int index = dayDropdown->value();
    return index != 0 ? index : today().day;
}

void AgeData::GenerateDayDropDown(int) {
    // The selection goes back to entry 0 before the days are removed, so it cannot point at a
    // removed one; a day picked earlier has to be picked again.
    dayDropdown->set_value(0);
    while (dayDropdown->option_count() > 1) dayDropdown->remove_option(1);
    const int days = device::days_in_month(Year(), Month());
    for (int d = 1; d <= days; ++d) dayDropdown->add_option(std::to_string(d));
}

void AgeData::OnPressOk() {
    if (yearDropdown->value() != 0 && monthDropdown->value() != 0 && dayDropdown->value() != 0) {
        Date birth{Year(), Month(), Day()};
        Date now = today();
        // Born on 29 February 2012: on 27 February 2025 the difference of 13 drops to 12, and from
        // the 28th, the anniversary in a common year, it stays 13.
        Age = now.year - birth.year;
        // From midnight of the birthday the new year of age counts.
        if (now < anniversary(birth, Age)) --Age;
        store_int(ageKey, Age);
        IsUnderage = Age < ageCutoff;
        RemovePanel();
        if (!IsUnderage && AdMob::Instance && AdMob::IsInitialized && !AdMob::ConsentAnswered() && AskConsent)
            AskConsent();
        return;
    }
    agePanel->hide();
    incorrectText->set_text(GenerateIncorrectMessage());
    incorrectPanel->show();
}

void AgeData::OnPressCancel() {
    Age = 0;
    // A stored 0 is below the default cutoff of 13, so the next start takes the player for a child
    // without asking.
    store_int(ageKey, 0);
    IsUnderage = true;
    RemovePanel();
}

// Nothing chosen gives "Select a year, month and day"; only the day chosen gives "Select a year
// and month".
std::string AgeData::GenerateIncorrectMessage() const {
    bool year = yearDropdown->value() != 0, month = monthDropdown->value() != 0, day = dayDropdown->value() != 0;
    std::string message = "Select a ";
    if (!year) message += "year";
    if (!month) {
        if (!year) message += day ? " and " : ", ";
        message += "month";
    }
    if (day) return message;
    if (!year || !month) message += " and ";
    return message + "day";
}

void AgeData::RemovePanel() {
    if (rt::Prefs* prefs = rt::Prefs::current()) prefs->save();
    IsActive = false;
    // The gate ends whatever the service does: missing, or failing to initialise.
    AdMob* service = adMobManager ? adMobManager.get() : AdMob::Instance;
    if (!service) logger().warn("no advertising service to start");
    else rt::Engine::guarded(service, "Initialize", [service] { service->Initialize(); });
    object().destroy();
}

void AgeData::PlayButtonSFX() { start_routine(PlayButtonSFXCo()); }

rt::Routine AgeData::PlayButtonSFXCo() {
    rt::Object& sfx = object().add_child("SFX");
    // The gate may be destroyed during the wait and take this child object with it, so the token
    // is tested before the reference is used again.
    std::weak_ptr<const void> alive = sfx.life();
    auto& source = sfx.add<media::AudioSource>(buttonSFX);
    source.play();
    co_await rt::wait_seconds(source.clip_length() + 0.1);
    if (!alive.expired()) sfx.destroy();
}
