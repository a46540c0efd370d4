/*
 * Writes the device's version string into the label once, at scene begin; without a label it only
 * warns.
 */
#include "shell/VersionUpdate.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"

void VersionUpdate::on_scene_begin() {
    if (auto* label = object().get<ui::Label>()) label->set_text("Vers. " + device::version());
    else logger().warn("no label on " + object().name());
}
