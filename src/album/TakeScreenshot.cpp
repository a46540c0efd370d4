#include "album/TakeScreenshot.h"

#include <ctime>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/ui/Image.h"

namespace {

// "yyyy-MM-dd HH-mm-ss.png", e.g. "2024-03-05 14-07-09.png".
std::string photo_file_name(const std::tm& t) {
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &t);
    return std::string(text) + ".png";
}

}  // namespace

void TakeScreenshot::Snapshot() {
    if (capture_.running()) return;  // one picture per capture, however often the button is pressed
    capture_ = start_routine(Capture());
}

void TakeScreenshot::SetObjectVisibility(bool _visible) {
    // An entry the scene left empty is skipped, so the other controls still come back.
    for (auto& h : hiders) {
        if (!h) {
            rt::log("TakeScreenshot: an entry of 'hiders' is not set");
        } else if (auto* image = h->get<ui::Image>()) {
            image->set_enabled(_visible);
        } else {
            rt::log("TakeScreenshot: '" + h->name() + "' in 'hiders' has no image");
        }
    }
    for (auto& o : specialHide) {
        if (!o)
            rt::log("TakeScreenshot: an entry of 'specialHide' is not set");
        else
            o->set_shown(_visible);
    }
}

void TakeScreenshot::on_disable() {
    if (!controls_hidden_) return;
    controls_hidden_ = false;
    // Only when hidden in a running scene: a scene being unloaded or destroyed takes its controls along.
    if (!object().destroyed() && object().scene() && object().scene() == engine().active_scene())
        SetObjectVisibility(true);
}

rt::Routine TakeScreenshot::Capture() {
    using device::GalleryPermission;
    // The player answers the system's question before anything is hidden.
    if (device::check_gallery_permission() == GalleryPermission::ShouldAsk) device::request_gallery_permission();

    SetObjectVisibility(false);
    controls_hidden_ = true;
    co_await rt::end_of_frame();  // this frame is drawn without the controls

    texture = media::read_canvas(engine());  // the game's picture at its reference size, without the bars
    SetObjectVisibility(true);
    controls_hidden_ = false;

    if (device::check_gallery_permission() == GalleryPermission::Granted) {
        if (texture->empty())
            rt::log("TakeScreenshot: the screen could not be read");
        else
            device::save_image_to_gallery(std::move(*texture), "Pictures/" + device::product_name(),
                                          photo_file_name(device::local_time()));
    }
    texture.reset();
}
