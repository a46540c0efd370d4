/*
 * Turns a click on the label into the id of the link under it, which ParentGate::Open takes as the
 * address.
 */
#include "shell/TMPHyperlink.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RichText.h"
#include "shell/ParentGate.h"

void TMPHyperlink::on_create() {
    text = object().get<ui::RichText>();
    // Without a label no handler is attached, so OnPointerClick can use text unchecked.
    if (!text) {
        logger().warn("no rich-text label on " + object().name());
        return;
    }
    text->on_click.add([this](rt::Vec2 press) { OnPointerClick(press); });
}

void TMPHyperlink::OnPointerClick(rt::Vec2 press_position) {
    std::string id;
    if (text->link_at(press_position, &id) == -1) return;  // beside the links
    ParentGate::Open(Gate, id);
}
