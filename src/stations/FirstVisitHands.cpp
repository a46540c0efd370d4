/*
 * Shows two bobbing hands that point at their targets until the first press is remembered under
 * Key. Creation reads the stored value to decide whether they show, each frame places them again,
 * and Pressed hides them and stores 1, so the next creation leaves them hidden.
 */
#include "stations/FirstVisitHands.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

void FirstVisitHands::on_create() {
    const rt::Prefs* prefs = rt::Prefs::current();
    // With no preference store an earlier visit cannot be known, so the hands show.
    showing_ = !prefs || prefs->get_int(Key, 0) != 1;
    show_hands(showing_);
    if (showing_) on_frame();  // in place from the first drawn frame
}

void FirstVisitHands::Pressed() {
    if (!showing_) return;
    showing_ = false;
    show_hands(false);
    if (rt::Prefs* prefs = rt::Prefs::current())
        prefs->set_int(Key, 1);
    else
        logger().warn("no preference store to remember the visit to " + Key + " in");
}

void FirstVisitHands::on_frame() {
    if (!showing_) return;
    constexpr float kTau = 6.2831853f;
    // Swings smoothly from 0 to Bob and back once every BobSeconds: half of Bob after a quarter of
    // that time, all of it at the half.
    const float lift = Bob * 0.5f * (1 - std::cos(kTau * static_cast<float>(engine().time()) / BobSeconds));
    point(TabsHand, TabTarget, TabsFingertip, lift);
    point(ItemsHand, ItemTarget, ItemsFingertip, lift);
}

// The fingertip at the target's centre, drawn back along the finger by `lift`.
void FirstVisitHands::point(const rt::Ref<rt::Object>& hand, const rt::Ref<rt::Object>& target, rt::Vec2 tip, float lift) {
    if (!hand || !target) return;
    const rt::Rect t = target->canvas_rect();
    const rt::Rect h = hand->canvas_rect();
    // The tip is measured from the top of the hand's picture: in one 100 high, a tip at 10 points
    // up, and the hand draws back downwards.
    const bool points_up = tip.y < h.h / 2;
    const rt::Vec2 fingertip{t.x + t.w / 2, t.y + t.h / 2 + (points_up ? -lift : lift)};
    const rt::Vec2 top_left{fingertip.x - tip.x, fingertip.y + tip.y};  // y up
    const rt::Vec2 pivot{h.x + hand->rect.pivot.x * h.w, h.y + hand->rect.pivot.y * h.h};
    // Objects are placed by their pivot, so the corner is turned into a pivot position: with
    // pivot.y 0.5 and height 100, it lies 50 below the top.
    const rt::Vec2 want{top_left.x + hand->rect.pivot.x * h.w, top_left.y - (1 - hand->rect.pivot.y) * h.h};
    if (want.x == pivot.x && want.y == pivot.y) return;
    hand->set_world_position(engine().screen().canvas_to_screen(want));
}

void FirstVisitHands::show_hands(bool shown) {
    for (auto* hand : {&TabsHand, &ItemsHand}) {
        if (*hand)
            (*hand)->set_shown(shown);
        else if (shown)
            logger().warn(std::string("reference '") + hand->field() + "' is not set");
    }
}
