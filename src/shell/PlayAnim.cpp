/*
 * Starts the "scene trannz" state on its object's animator, or logs a warning without one.
 */
#include "shell/PlayAnim.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/media/Animator.h"

void PlayAnim::SwitchD() {
    if (auto* anim = object().get<media::Animator>()) anim->play("scene trannz");
    else logger().warn("no animation controller on " + object().name());
}
