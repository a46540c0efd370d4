#include "shell/ParticleManager.h"

#include "platform/core/Engine.h"
#include "platform/media/ParticleEffect.h"

void ParticleManager::on_create() {
    // Objects here have no scale of their own; the effect's scale is what shrinks its sparkles.
    if (engine().active_scene_name() != "MakeupScreen") return;
    if (auto* effect = object().get<media::ParticleEffect>()) effect->local_scale = 0.35f;
}
