#pragma once
// A paged strip of item buttons: each arrow press jumps the strip by a fixed share of the screen,
// and the arrows switch off at the first and the last page.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class MenuControls : public rt::Behaviour {
public:
    void NextMenu();       // one page on
    void PrevMenu();       // one page back
    void ResetPosition();  // back to page 1, for instance when the category changes

    int MaxPosition = 1;                      // number of the last page; default 1
    rt::Ref<ui::Button> NextBut{"NextBut"};   // next-page arrow
    rt::Ref<ui::Button> PrevBut{"PrevBut"};   // previous-page arrow
    rt::Ref<rt::Object> Rect{"Rect"};         // the strip that is moved
    float procRect = 100;   // page step, percent of the base length (screen height, or 18/37 of it along x); default 100
    bool Vertical = false;  // pages move along y instead of x; default false

    void on_scene_begin() override;

protected:
    int CurrentPozition = 1;       // the page shown, from 1
    float InitialPozitionX = 0;    // the strip's world x at scene start, screen pixels
    float InitialPozitionY = 0;    // the strip's world y at scene start, screen pixels

private:
    // One page in pixels: along y a share of the screen height, along x a share of 18/37 of it.
    float step() const;
};
