#include "album/TakeScreenshot.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"

namespace {

// "yyyy-MM-dd HH-mm-ss.png", e.g. "2024-03-05 14-07-09.png".
std::string photo_file_name(const std::tm& t) {
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &t);
    return std::string(text) + ".png";
}

template <class T>
void show(const rt::Ref<T>& ref, bool shown) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, rt::Object>) ref->set_shown(shown);
    else ref->object().set_shown(shown);
}

}  // namespace

void TakeScreenshot::on_scene_begin() {
    auto report = [this](const auto& ref) {
        if (!ref) logger().warn("'" + object().name() + "' has no " + ref.field() + "; photos go without it");
    };
    report(Flash);
    report(Shutter);
    report(SavedSign);
    report(NotSavedSign);
}

void TakeScreenshot::Snapshot() {
    // One photo per run of taps: a capture under way or a tap a moment ago turns the tap away.
    if (capture_.running() || engine().time() - last_tap_ < CoolDown) return;
    last_tap_ = engine().time();
    capture_ = start_routine(Capture());
}

void TakeScreenshot::SetObjectVisibility(bool _visible) {
    // An entry the scene left empty is skipped, so the other controls still come back.
    for (auto& h : hiders) {
        if (!h) {
            logger().warn("an entry of 'hiders' is not set");
        } else if (auto* image = h->get<ui::Image>()) {
            image->set_enabled(_visible);
        } else {
            logger().warn("'" + h->name() + "' in 'hiders' has no image");
        }
    }
    for (auto& o : specialHide) {
        if (!o)
            logger().warn("an entry of 'specialHide' is not set");
        else
            o->set_shown(_visible);
    }
    for (auto& leave : NotInPicture)
        if (leave) leave(_visible);
    centre_subject(!_visible);
}

void TakeScreenshot::centre_subject(bool centred) {
    if (!Subject) return;
    rt::RectTransform& place = Subject->rect;
    if (centred && !subject_at_) {
        subject_at_ = place.position;
        const rt::Vec2 middle{rt::kCanvasWidth / 2, rt::kCanvasHeight / 2};
        place.position = place.position + (middle - Subject->canvas_rect().centre());
    } else if (!centred && subject_at_) {
        place.position = *subject_at_;
        subject_at_.reset();
    } else {
        return;
    }
    Subject->touch();
}

void TakeScreenshot::on_disable() {
    show(Flash, false);
    show(SavedSign, false);
    show(NotSavedSign, false);
    if (!controls_hidden_) return;
    controls_hidden_ = false;
    // Only when hidden in a running scene: a scene being unloaded or destroyed takes its controls along.
    if (!object().destroyed() && object().scene() && object().scene() == engine().active_scene())
        SetObjectVisibility(true);
}

void TakeScreenshot::restore_controls() {
    if (!controls_hidden_) return;
    controls_hidden_ = false;
    SetObjectVisibility(true);
}

rt::Routine TakeScreenshot::Capture() {
    using device::GalleryPermission;
    // The player answers the system's question before anything is hidden.
    if (device::check_gallery_permission() == GalleryPermission::ShouldAsk) device::request_gallery_permission();

    show(SavedSign, false);  // a sign of the last photo is not part of this one
    show(NotSavedSign, false);
    SetObjectVisibility(false);
    controls_hidden_ = true;
    co_await rt::end_of_frame();  // this frame is drawn without the controls

    const bool saved = take_and_save();
    start_routine(Feedback(saved));
}

bool TakeScreenshot::take_and_save() {
    bool saved = false;
    try {
        // The game's picture without the bars, as read at the window's size; the gallery makes it at
        // its reference size row by row while it encodes.
        texture = media::read_canvas(engine());
        if (texture->empty()) {
            logger().warn("the screen could not be read; no photo was saved");
        } else if (device::check_gallery_permission() != device::GalleryPermission::Granted) {
            logger().warn("the gallery refused the photo; no photo was saved");
        } else {
            saved = device::save_image_to_gallery(std::move(*texture), "Pictures/" + device::product_name(),
                                                  photo_file_name(device::local_time()));
        }
    } catch (const std::exception& e) {
        logger().warn(std::string("the photo failed (") + e.what() + "); no photo was saved");
    } catch (...) {
        logger().warn("the photo failed; no photo was saved");
    }
    // Whatever failed, the next frame is drawn with the controls.
    restore_controls();
    texture.reset();
    return saved;
}

rt::Routine TakeScreenshot::Feedback(bool saved) {
    if (!saved) {
        show(NotSavedSign, true);
        co_await rt::wait_seconds(SignSeconds);
        show(NotSavedSign, false);
        co_return;
    }
    if (Shutter) Shutter->play();
    show(SavedSign, true);
    if (Flash) {
        Flash->object().show();
        const double start = engine().time();
        for (double t = 0; t < FlashSeconds; t = engine().time() - start) {
            Flash->set_alpha(0.9f * static_cast<float>(1 - t / FlashSeconds));
            co_await rt::next_frame();
            if (!Flash) co_return;
        }
        Flash->object().hide();
    }
    co_await rt::wait_seconds(std::max(0.0f, SignSeconds - FlashSeconds));
    show(SavedSign, false);
}
