#include "shell/GoToLink.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "shell/ParentGate.h"

GoToLink::GoToLink()
    : LinkRate(device::store_host() + "/store/apps/details?id=" + device::app_id()),
      LinkMore(device::store_host() + "/store/apps/developer?id=" + device::maker_page()),
      LinkPolicy(device::privacy_url()) {}

void GoToLink::on_scene_begin() {
    auto* button = object().get<ui::Button>();
    if (!button) {
        logger().warn("no button on " + object().name());
        return;
    }
    if (Select == Links::Rating) button->on_click.add([this] { OpenRateLink(); });
    else button->on_click.add([this] { OpenLink(); });
}

void GoToLink::OpenLink() {
    if (Select == Links::Policy) ParentGate::Open(Gate, LinkPolicy);
    else if (Select == Links::More) ParentGate::Open(Gate, LinkMore);
}

void GoToLink::OpenRateLink() {
    // No Android bridge on the desktop: the store's web page of the game opens through the same
    // address service as the other links.
    ParentGate::Open(Gate, LinkRate);
}
