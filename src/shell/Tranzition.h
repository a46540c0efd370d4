#pragma once
// Every move between scenes: the player's progress through the stations, the level buttons of the
// level-select screen, and the transition itself (curtain, short wait, maybe an interstitial, load).
// One transition at a time: from the press that starts one until the next scene has begun, a guard
// over the whole scene takes every tap, the back key presses nothing (GeneralManager asks Moving())
// and a second LoadNextScene is refused.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Tranzition : public rt::Behaviour {
public:
    // Starts a transition to scene number SceneID, unless one is under way.
    void LoadNextScene(int SceneID);
    // A transition is under way in the scene shown: it has started and the next scene has not begun.
    static bool Moving() { return guard_ && guard_->active(); }
    // The box was finished; call before LoadNextScene on the same press.
    void SwitchFinalTrue();
    // Level buttons usable from the progress, and a pointing hand at the next level.
    void ShowLSBut();
    // Advances the progress for the scene being left.
    void NextInit();

    static inline std::string NameScene;  // the active scene's name, written by every controller's creation
    static inline bool SetFinal = false;  // the box was finished; cleared when a scene begins

    int SceneIDs = 0;      // the scene this controller loads
    int LevelMax = 0;      // this controller's copy of the stored progress
    bool PlayAdd = false;  // an advert transition: waits 2.0 s instead of 0.5 s and may show an interstitial
    rt::Ref<rt::Object> lvl2{"lvl2"}, lvl3{"lvl3"}, lvl4{"lvl4"}, lvl5{"lvl5"};
    rt::Ref<rt::Object> Mana1{"Mana1"}, Mana2{"Mana2"}, Mana3{"Mana3"}, Mana4{"Mana4"};

    void on_create() override;
    void on_scene_begin() override;
    void on_disable() override;

private:
    rt::Routine LoadSequence();
    void ShowCurtain();
    void GuardTheScene();

    // The guard of the transition under way: a root over the whole scene that takes every tap. It
    // goes with the scene, so the next scene starts without one.
    static inline rt::Ref<rt::Object> guard_{"guard"};
    bool guarding_ = false;  // this controller put the guard up
};
