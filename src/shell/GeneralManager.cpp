#include "shell/GeneralManager.h"

#include <cmath>
#include <limits>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNumbers.h"
#include "shell/CloseApp.h"
#include "shell/Tranzition.h"

namespace {
const rt::Logger kLog{"GeneralManager"};
}  // namespace

namespace {
// The button on an object, or nullptr with one log line naming what is missing.
ui::Button* button_at(rt::Object* o, const std::string& what) {
    ui::Button* b = o ? o->get<ui::Button>() : nullptr;
    if (!b) kLog.warn("back key: no button " + what);
    return b;
}

// A stored volume: kept only when it is a number from 0 to 1.
void read_volume(const rt::Prefs& prefs, const char* key, float& volume) {
    if (!prefs.has_key(key)) return;
    float v = prefs.get_float(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isfinite(v) || v < 0 || v > 1) {
        kLog.warn(std::string("the stored ") + key + " is not a volume from 0 to 1; keeping " +
                  std::to_string(volume));
        return;
    }
    volume = v;
}
}  // namespace

void GeneralManager::ChangeMusicVolume() {
    if (musicSource) musicSource->set_volume(MusicVolume);
}

void GeneralManager::SetMusicVolume(float v) {
    MusicVolume = v;
    ChangeMusicVolume();
    if (rt::Prefs* p = rt::Prefs::current()) p->set_float(pref::kMusicVolume, v);
}

void GeneralManager::SetSoundVolume(float v) {
    SoundVolume = v;
    if (rt::Prefs* p = rt::Prefs::current()) p->set_float(pref::kSoundVolume, v);
}

void GeneralManager::on_create() {
    if (instance) {
        // Another manager came with an earlier scene: this copy goes before its start-up runs.
        object().destroy();
        return;
    }
    instance = this;
    object().keep_over_loads();
}

void GeneralManager::on_scene_begin() {
    if (instance != this) return;
    if (activeteAds) ActiveAds = true;
    engine().set_target_fps(24);
    LoadVolumes();
    musicSource = object().get<media::AudioSource>();
    if (!musicSource) {
        logger().warn("no audio source for the music");
    } else {
        musicSource->set_volume(MusicVolume);
        // Started here rather than on creation, so the first note already has the stored volume.
        if (!musicSource->started()) musicSource->play();
    }
}

void GeneralManager::LoadVolumes() {
    rt::Prefs* prefs = rt::Prefs::current();
    if (!prefs) {
        logger().warn("no preference store; the volumes stay at their defaults");
        return;
    }
    read_volume(*prefs, pref::kMusicVolume, MusicVolume);
    read_volume(*prefs, pref::kSoundVolume, SoundVolume);
}

void GeneralManager::on_frame() {
    if (instance == this && engine().input().back_down) BackKey();
}

void GeneralManager::BackKey() {
    rt::Engine& e = engine();
    const std::string scene = e.active_scene_name();
    const char* back_name = scene == scene_list::name(scene_list::kCover) ? "BtnReturn" : "BtnPlay";
    rt::Object* back = e.find(back_name);
    rt::Object* settings = e.find("Settings");
    rt::Object* rate = e.find("Rate");
    rt::log("~~~ BACK IN SCENE " + scene + " ~~~");

    // A press by the back key runs every handler, usable or not, click sound and count included.
    auto press = [](rt::Object* o, const char* what) {
        if (auto* b = button_at(o, what)) b->click();
    };
    rt::Object* exit = ExitDialog();
    if (Tranzition::Moving()) {
        // Between scenes nothing of the old one acts, and no dialog opens.
    } else if (rt::Object* gate = e.find("ParentGate")) {
        // What lies on top closes first: the parent gate as its Cancel does,
        rt::Object* panel = gate->child("GatePanel");
        press(panel ? panel->child("GateCancel") : nullptr, "ParentGate/GatePanel/GateCancel");
    } else if (rt::Object* album = e.find("AlbumPanel")) {
        // the album,
        press(album->child("AlbumClose"), "AlbumPanel/AlbumClose");
    } else if (exit && exit->active()) {
        // and an open exit dialog as its No does, which shows the banner again.
        CloseApp* dialog = exit->get<CloseApp>();
        press(dialog && dialog->No ? dialog->No.get() : nullptr, "No of the exit dialog");
    } else if (settings) {
        rt::Object* panel = settings->child("Settings Panel");
        press(panel ? panel->child("Close") : nullptr, "Settings/Settings Panel/Close");
    } else if (rate) {
        rt::Object* first = rate->child(std::size_t{0});
        press(first ? first->child("ButtonClose") : nullptr, "Rate/#0/ButtonClose");
    } else if (rt::Object* consent = e.find("ConsentPanel")) {
        // The consent question a grown-up is asked on its own, after the age question.
        rt::Object* panel = consent->child("Panel");
        press(panel ? panel->child("ConsentClose") : nullptr, "ConsentPanel/Panel/ConsentClose");
    } else if (back) {
        press(back, back_name);
    } else if (AgeData::IsActive) {
        // The age question is up: the exit dialog waits until it is answered.
    } else {
        ShowExitDialog();
    }
}

rt::Object* GeneralManager::ExitDialog() const {
    rt::Engine& e = engine();
    // Found shown or hidden: the dialog is the first child of its "MenuClose". While a scene load is
    // under way only the first path is tried.
    rt::Object* menu = e.find("Canvas/Background/MenuClose");
    if (!menu && e.loaded_scene_count() == 1) menu = e.find("Canvas/BackgroundLS/MenuClose");
    return menu ? menu->child(std::size_t{0}) : nullptr;
}

void GeneralManager::ShowExitDialog() {
    rt::Object* dialog = ExitDialog();
    if (!dialog) {
        logger().warn("back key: no exit dialog under Canvas/Background/MenuClose or Canvas/BackgroundLS/MenuClose");
        return;
    }
    dialog->show();
    HideBanner();
}

void GeneralManager::HideBanner() {
    if (!activeteAds) return;
    if (AdBanner* banner = AdMob::Banner(); banner && banner->HasAd()) banner->SetHidden(true);
}

void GeneralManager::on_destroy() {
    if (instance != this) return;
    instance = nullptr;
    musicSource.reset();
}
