#include "shell/Tranzition.h"

#include <algorithm>
#include <string>

#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNumbers.h"
#include "shell/GeneralManager.h"

namespace {
const rt::Logger kLog{"Tranzition"};
}  // namespace

namespace {
int stored(const char* key) {
    rt::Prefs* p = rt::Prefs::current();
    return p ? p->get_int(key, 0) : 0;
}
void store(const char* key, int value) {
    if (rt::Prefs* p = rt::Prefs::current()) p->set_int(key, value);
}
// The progress as stored. A value outside 0 to 4 (a damaged or hand-edited file) is read as the
// nearest bound, so it can never lock the levels for good.
int stored_progress() {
    int stored_value = stored(pref::kLevelMax);
    int progress = std::clamp(stored_value, 0, 4);
    if (progress != stored_value)
        kLog.warn("the stored progress " + std::to_string(stored_value) + " is outside 0 to 4; reading it as " +
                  std::to_string(progress));
    return progress;
}
void set_usable(const rt::Ref<rt::Object>& level, bool usable) {
    if (auto* b = level->get<ui::Button>()) b->set_interactable(usable);
}
}  // namespace

void Tranzition::on_create() {
    LevelMax = stored_progress();
    NameScene = engine().active_scene_name();
    if (NameScene == scene_list::name(scene_list::kLevelSelect) || NameScene == scene_list::name(scene_list::kCover)) ShowLSBut();
}

void Tranzition::on_scene_begin() { SetFinal = false; }

void Tranzition::SwitchFinalTrue() { SetFinal = true; }

void Tranzition::ShowLSBut() {
    if (!lvl2) return;  // controllers without level buttons pass through
    switch (LevelMax) {
        case 0: Mana1->show(); break;
        case 1: Mana2->show(); break;
        case 2: Mana3->show(); break;
        case 3:
            if (stored(pref::kCheck) != 2) Mana4->show();
            break;
        default: break;
    }
    set_usable(lvl2, LevelMax >= 1);
    set_usable(lvl3, LevelMax >= 2);
    set_usable(lvl4, LevelMax >= 3);
    set_usable(lvl5, LevelMax >= 4);
}

void Tranzition::NextInit() {
    if (LevelMax == 0 && NameScene == scene_list::name(scene_list::kFace)) {
        LevelMax = 1;
        store(pref::kLevelMax, LevelMax);
    }
    if (LevelMax == 1 && NameScene == scene_list::name(scene_list::kMakeup)) {
        LevelMax = 2;
        store(pref::kLevelMax, LevelMax);
    }
    if (LevelMax == 2 && NameScene == scene_list::name(scene_list::kDressup)) {
        LevelMax = 3;
        store(pref::kLevelMax, LevelMax);
    }
    if (LevelMax == 3 && NameScene == scene_list::name(scene_list::kBox) && SetFinal) {
        LevelMax = 4;
        store(pref::kLevelMax, LevelMax);
        store(pref::kCheck, 2);
    }
}

void Tranzition::ShowCurtain() {
    // The controller's own object is the curtain: shown, drawn, and animated when it has a state for it.
    object().show();
    if (auto* image = object().get<ui::Image>()) image->set_enabled(true);
    if (auto* anim = object().get<media::Animator>()) anim->play("scene trannz");
}

void Tranzition::LoadNextScene(int SceneID) {
    if (Moving()) {
        logger().info("a transition is under way; scene " + std::to_string(SceneID) + " is not loaded");
        return;
    }
    if (SceneID < 0 || SceneID >= engine().scene_count_in_build()) {
        logger().warn("no scene number " + std::to_string(SceneID) + " in the build; staying here");
        return;
    }
    GuardTheScene();
    ShowCurtain();
    SceneIDs = SceneID;
    start_routine(LoadSequence());
}

void Tranzition::GuardTheScene() {
    // Over everything the scene shows (the shell's settings button and panels too), under the
    // platform's views: an advert shown on the way stays tappable.
    rt::Scene* scene = object().scene() ? object().scene() : engine().active_scene();
    if (!scene) return;
    rt::Object& guard = scene->add_root("TransitionGuard");
    guard.rect.stretch();
    guard.add<ui::Image>().raycast_target = true;  // no sprite: it draws nothing, but takes every tap
    guard_ = &guard;
    guarding_ = true;
}

void Tranzition::on_disable() {
    // Stopped before its load (its object hidden): the scene takes taps again.
    if (guarding_ && guard_) guard_->hide();
    guarding_ = false;
}

rt::Routine Tranzition::LoadSequence() {
    NextInit();
    double remaining = (PlayAdd ? 2.0 : 0.5) - engine().frame_time();
    co_await rt::next_frame();
    while (remaining > 0) {
        remaining -= engine().frame_time();
        co_await rt::next_frame();
    }
    if (GeneralManager::NrClickuri < 0) {  // the first transition of a run
        PlayAdd = true;
        GeneralManager::NrClickuri = 100;
    }
    if (PlayAdd && GeneralManager::ActiveAds && GeneralManager::NrClickuri > 4) {
        GeneralManager::NrClickuri = 0;
        // The slot may run after this scene is gone, so it holds the number, not the controller.
        AdInterstitial::OnInterstitialClose = [scene = SceneIDs] {
            if (rt::Engine* e = rt::Engine::current()) e->load_scene(scene);
        };
        AdMob::ShowInterstitialAd();
    } else {
        engine().load_scene(SceneIDs);
    }
    co_await rt::next_frame();
}
