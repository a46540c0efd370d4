#pragma once
// A pulsing image: the image on the same object fades in and out, one pulse about every 63 frames.

#include "platform/core/Behaviour.h"

class AnimationBlink : public rt::Behaviour {
public:
    float Ung = 0;  // phase angle, radians
    float Gr = 0;   // the alpha last applied, 0..1

    void on_frame() override;
};
