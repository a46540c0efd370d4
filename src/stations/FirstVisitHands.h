#pragma once
// On a player's first visit to a station, two pointing hands show where to start: one at the tabs
// and one at the item strip. They bob gently over their targets until the first press of a tab or
// an item; the visit is then remembered in the preference store, so they never show there again.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class FirstVisitHands : public rt::Behaviour {
public:
    // A tab or an item was pressed: the hands go, and the visit is remembered.
    void Pressed();
    bool showing() const { return showing_; }

    std::string Key;                                 // preference key of the visit, e.g. "VisitedDressup"
    rt::Ref<rt::Object> TabsHand{"TabsHand"};        // the hand pointing at the tabs
    rt::Ref<rt::Object> TabTarget{"TabTarget"};      // the tab it points at
    rt::Ref<rt::Object> ItemsHand{"ItemsHand"};      // the hand pointing at the items
    rt::Ref<rt::Object> ItemTarget{"ItemTarget"};    // the item it points at (it follows a scrolled strip)
    // Where each hand's fingertip lies: canvas units from its top-left corner, y down. A fingertip in
    // the upper half points up from below the target, one in the lower half down from above it.
    rt::Vec2 TabsFingertip{56, 6};   // default (56, 6): pointing up
    rt::Vec2 ItemsFingertip{56, 6};  // default (56, 6): pointing up
    float Bob = 14;             // canvas units the hands move along their finger; default 14
    float BobSeconds = 0.8f;    // seconds of one move down and up; default 0.8

    void on_create() override;
    void on_frame() override;

private:
    void point(const rt::Ref<rt::Object>& hand, const rt::Ref<rt::Object>& target, rt::Vec2 fingertip, float lift);
    void show_hands(bool shown);

    bool showing_ = false;
};
