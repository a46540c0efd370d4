#pragma once
// On the level select right after a doll was filed (the box's finish left its flag up), shows the
// "Well done!" message.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class WellDoneCheck : public rt::Behaviour {
public:
    rt::Ref<rt::Object> WellDone{"WellDone"};  // the message

    void on_create() override;
};
