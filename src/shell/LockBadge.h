#pragma once
// The padlock over a level card shows while the card cannot be pressed. It takes the taps then (the
// scene answers each with a wiggle of the card and a soft sound), so a locked card still responds.
// On the card's object.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LockBadge : public rt::Behaviour {
public:
    rt::Ref<rt::Object> Lock{"Lock"};  // the padlock, a child of the card

    void on_frame() override;
};
