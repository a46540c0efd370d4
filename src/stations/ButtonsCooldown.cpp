#include "stations/ButtonsCooldown.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "stations/ClickBinding.h"

void ButtonsCooldown::on_scene_begin() {
    for (std::size_t k = 0; k < Butoane.size(); ++k) {
        if (!Butoane[k]) {
            logger().warn("button " + std::to_string(k) + " of 'Butoane' on '" + object().name() +
                          "' is not set");
            continue;
        }
        stations::bind_click(*Butoane[k], *this, [this] { CoolDown(); });
    }
}

// An entry the scene left empty is skipped (reported once at scene start): stopping at it would
// leave the buttons before it switched off for good.
void ButtonsCooldown::CoolDown() {
    TimeCD = TimeDisabled;
    for (auto& b : Butoane)
        if (b) b->set_interactable(false);
    enabledO = false;
}

void ButtonsCooldown::Restore() {
    for (auto& b : Butoane)
        if (b) b->set_interactable(true);
    enabledO = true;
}

void ButtonsCooldown::on_frame() {
    if (!enabledO && TimeCD > 0) TimeCD -= engine().frame_time();
    if (TimeCD <= 0 && !enabledO) Restore();
}
