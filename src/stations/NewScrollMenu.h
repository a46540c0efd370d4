#pragma once
// A smoothly scrolled strip of item buttons. Each arrow press starts a timed glide at a fixed speed;
// every frame the arrows are switched on or off from the strip's position.
//
// Expected below its object: child 0 is the scroll area (with the scroll view; its height is the
// visible height); the area's child 0 is the strip, whose child 0 is one item cell; the area's
// child 1 is as tall as the whole list.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class NewScrollMenu : public rt::Behaviour {
public:
    void NextItems();     // glide towards the end of the list
    void PrevItems();     // glide back towards its start
    void ResetPozition(); // stop and return to the start, for instance when the category changes

    // Speed factor in cells per second; at scene start it becomes the speed in canvas units per
    // second (times the cell height, truncated). Default 1.
    float procMove = 1;
    bool Vertical = true;       // only gates the return to the start in ResetPozition; default true
    float TimerStart = 0;       // seconds one glide lasts
    rt::Ref<ui::Button> ButtonNext{"ButtonNext"};  // scrolls towards the end of the list
    rt::Ref<ui::Button> ButtonPrev{"ButtonPrev"};  // scrolls back towards the start

    void on_scene_begin() override;
    void on_frame() override;

private:
    struct Parts {
        rt::Object* area = nullptr;
        rt::Object* strip = nullptr;
        rt::Object* cell = nullptr;
        rt::Object* list = nullptr;
        bool complete() const { return area && strip && cell && list; }
    };
    // The objects of the expected structure; a missing one is logged once and stops the menu.
    Parts parts();

    float ChenarH = 0;   // height of one item cell, canvas units
    bool Move = false;   // a glide is running
    bool Up = false;     // the glide goes towards the start of the list
    float Timer = 0;     // seconds left of the glide
    bool reported_ = false;
};
