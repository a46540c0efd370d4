#include "stations/NewScrollMenu.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/ScrollView.h"
#include "stations/ClickBinding.h"

NewScrollMenu::Parts NewScrollMenu::parts() {
    Parts p;
    p.area = object().child(std::size_t{0});
    if (p.area) {
        p.strip = p.area->child(std::size_t{0});
        p.list = p.area->child(std::size_t{1});
    }
    if (p.strip) p.cell = p.strip->child(std::size_t{0});
    if (!p.complete() && !reported_) {
        reported_ = true;
        logger().warn("'" + object().name() +
                      "' needs a scroll area with a strip holding an item cell and a list-length object");
    }
    return p;
}

void NewScrollMenu::on_scene_begin() {
    const Parts p = parts();
    ChenarH = p.complete() ? p.cell->rect.size.y : 0;
    stations::bind_click(*ButtonNext, *this, [this] { NextItems(); });
    stations::bind_click(*ButtonPrev, *this, [this] { PrevItems(); });
    procMove = std::trunc(procMove * ChenarH);  // whole canvas units per second
}

void NewScrollMenu::NextItems() {
    if (Timer > 0) return;  // a glide is running
    Move = true;
    Up = false;
    Timer = TimerStart;
    ButtonPrev->set_interactable(true);
}

void NewScrollMenu::PrevItems() {
    if (Timer > 0) return;
    Move = true;
    Up = true;
    Timer = TimerStart;
    ButtonNext->set_interactable(true);
}

void NewScrollMenu::on_frame() {
    const Parts p = parts();
    if (!p.complete()) return;
    const float s = procMove;
    const float dt = engine().frame_time();
    const float visible = p.area->canvas_rect().h;
    const float length = p.list->canvas_rect().h;
    auto move_to = [&](float y) {
        p.strip->rect.position = {p.strip->rect.position.x, y};
        p.strip->touch();
    };

    const float y = p.strip->rect.position.y;
    if (Move && !Up) {
        if (Timer > 0) {
            // Tests where the strip is now, so it may pass the end by one frame's step.
            if (length - y - visible < 0) {
                Timer = 0;
                return;
            }
            move_to(y + s * dt);
            Timer -= dt;
        } else {
            Move = false;
        }
    } else if (Move && Up) {
        if (Timer > 0) {
            // A step that would pass the start ends the glide exactly there, so the first item
            // and the arrows are where they were before the column moved.
            if (y - s * dt < 0) {
                move_to(0);
                Timer = 0;
            } else {
                move_to(y - s * dt);
                Timer -= dt;
            }
        } else {
            Move = false;
        }
    }

    const float now = p.strip->rect.position.y;
    ButtonNext->set_interactable(length - now - visible >= 0);
    ButtonPrev->set_interactable(now - s * dt >= 0);
}

void NewScrollMenu::ResetPozition() {
    const Parts p = parts();
    // A glide left over from the player's drag would carry the strip away from the start again.
    if (ui::ScrollView* view = p.area ? p.area->get<ui::ScrollView>() : nullptr) view->stop_motion();
    ButtonPrev->set_interactable(false);
    if (Vertical && p.strip) {
        p.strip->rect.position = {p.strip->rect.position.x, 0};
        p.strip->touch();
    }
}
