#include "shell/AnimationBlink.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

void AnimationBlink::on_frame() {
    // Counted in frames, so the pulse follows the frame rate; the angle wraps once it passes 360.
    if (Ung < 360) Ung += 0.1f;
    else Ung = 0;
    Gr = (std::sin(Ung) + 1) * 0.5f;
    if (auto* image = object().get<ui::Image>()) image->set_alpha(Gr);
}
