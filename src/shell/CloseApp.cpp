/*
 * Wires the buttons of a Yes/No dialog when its scene begins; flags set on the object decide what
 * Yes does. On an object named "Settings" it also copies the manager's current volumes into the
 * sliders, and later slider moves go back through the manager, which keeps and stores them. The
 * back key closes an open exit dialog by clicking No, so it takes the same path as a tap.
 */
#include "shell/CloseApp.h"

#include <stdexcept>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "shared/PrefKeys.h"
#include "shell/GeneralManager.h"

namespace {
const rt::Logger kLog{"CloseApp"};
}  // namespace

namespace {
ui::Slider* slider_at(rt::Object& dialog, std::size_t index) {
    rt::Object* first = dialog.child(std::size_t{0});
    // The index counts among the children of the dialog's first child, so reordering them in the
    // scene breaks the lookup.
    rt::Object* o = first ? first->child(index) : nullptr;
    ui::Slider* s = o ? o->get<ui::Slider>() : nullptr;
    if (!s) kLog.warn("no slider on child " + std::to_string(index) + " of the first child of " + dialog.name());
    return s;
}
}  // namespace

ui::Button& CloseApp::ButtonOf(const rt::Ref<rt::Object>& o) const {
    auto* b = o->get<ui::Button>();
    if (!b) throw std::runtime_error(o->name() + " has no button");
    return *b;
}

void CloseApp::on_scene_begin() {
    // Each wiring on its own: a missing button leaves the others working.
    rt::Engine::guarded(this, "scene begin", [this] {
        if (RateApp) ButtonOf(Yes).on_click.add([this] { YesRate(); });
    });
    if (object().name() == "Settings") {
        SliderSound = slider_at(object(), 1);
        SliderMusic = slider_at(object(), 2);
        if (SliderSound) SliderSound->set_value(GeneralManager::SoundVolume);
        if (SliderMusic) SliderMusic->set_value(GeneralManager::MusicVolume);
    }
    rt::Engine::guarded(this, "scene begin", [this] {
        // Not an alternative to RateApp: with both flags on, Yes records the answer and then also
        // ends the game, so a rate dialog needs CloseAppA off.
        if (CloseAppA) ButtonOf(Yes).on_click.add([this] { YesF(); });
    });
    rt::Engine::guarded(this, "scene begin", [this] { ButtonOf(No).on_click.add([this] { NoF(); }); });
}

void CloseApp::ChangeMusicVolume() { GeneralManager::SetMusicVolume(SliderMusic->value()); }

void CloseApp::ChangeSoundVolume() { GeneralManager::SetSoundVolume(SliderSound->value()); }

void CloseApp::NoF() {
    object().hide();
    if (AdBanner* banner = AdMob::Banner(); banner && banner->HasAd()) banner->SetHidden(false);
}

void CloseApp::YesRate() {
    // Without a preference store the answer is not kept, but the dialog still closes.
    if (rt::Prefs* p = rt::Prefs::current()) p->set_int(pref::kRateApp, 1);
    object().hide();
}

void CloseApp::YesF() {
    // On a phone the Android bridge ends the process at once; on the desktop the engine quits
    // normally, so the preference store is written on the way out.
    logger().info("the player ends the game");
    device::quit();
}
