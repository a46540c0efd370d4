/*
 * Shifts a strip of pages and keeps CurrentPozition in step with it. The scene start has to come
 * first, as it binds the arrows and records the position ResetPosition returns to. A press moves
 * the strip from where it stands, not to a place worked out from the page number.
 */
#include "stations/MenuControls.h"

#include "platform/core/Engine.h"
#include "stations/ClickBinding.h"

void MenuControls::on_scene_begin() {
    stations::bind_click(*NextBut, *this, [this] { NextMenu(); });
    stations::bind_click(*PrevBut, *this, [this] { PrevMenu(); });
    PrevBut->set_interactable(false);
    const rt::Vec2 p = Rect->world_position();
    InitialPozitionX = p.x;
    InitialPozitionY = p.y;
}

float MenuControls::step() const {
    // With procRect 50 and a height of 740, a page is 370 along y, or 360 halved to 180 along x.
    const float h = static_cast<float>(engine().screen().height);
    return Vertical ? procRect * h / 100 : procRect * (h * 18 / 37) / 100;
}

// The arrows guard the page bounds: each is switched off at its end.
void MenuControls::NextMenu() {
    const rt::Vec2 p = Rect->world_position();
    Rect->set_world_position(Vertical ? rt::Vec2{p.x, p.y + step()} : rt::Vec2{p.x - step(), p.y});
    PrevBut->set_interactable(true);
    // With MaxPosition 3, the second press from page 1 switches this arrow off.
    if (++CurrentPozition == MaxPosition) NextBut->set_interactable(false);
}

void MenuControls::PrevMenu() {
    const rt::Vec2 p = Rect->world_position();
    Rect->set_world_position(Vertical ? rt::Vec2{p.x, p.y - step()} : rt::Vec2{p.x + step(), p.y});
    NextBut->set_interactable(true);
    if (--CurrentPozition == 1) PrevBut->set_interactable(false);
}

void MenuControls::ResetPosition() {
    CurrentPozition = 1;
    const rt::Vec2 p = Rect->world_position();
    // Only the paging axis is reset; the other coordinate stays as it is.
    Rect->set_world_position(Vertical ? rt::Vec2{p.x, InitialPozitionY} : rt::Vec2{InitialPozitionX, p.y});
    PrevBut->set_interactable(false);
    NextBut->set_interactable(true);
}
