#pragma once
// A message that goes away by itself: after 3 s, or fading out over 1 s; then the next one shows.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Message : public rt::Behaviour {
public:
    bool Fade = false;      // fade out over 1 s instead of closing after 3 s; default off
    float timer = 3;        // remaining seconds; set again when the message is created
    rt::Ref<rt::Object> Next{"Next"};  // optional: shown when this message closes

    void on_create() override;
    void on_frame() override;

private:
    void Close();
};
