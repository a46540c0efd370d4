/*
 * Counts down by frame time from creation, then hands over to the next message.
 */
#include "shell/Message.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

void Message::on_create() {
    if (Fade) {
        timer = 1.0f;
        if (auto* image = object().get<ui::Image>()) image->set_color({1, 1, 1, 1});
    } else {
        timer = 3.0f;
    }
}

void Message::on_frame() {
    timer -= engine().frame_time();
    if (Fade) {
        if (auto* image = object().get<ui::Image>()) image->set_color({1, 1, 1, timer});
        // The timer doubles as the alpha, so the fade ends just below 0.1, after about 0.9 s.
        if (timer < 0.1f) Close();
    } else if (timer < 0) {
        Close();
    }
}

void Message::Close() {
    if (Next) Next->show();
    object().hide();
}
