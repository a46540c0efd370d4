/*
 * Checked every frame, so the padlock follows later changes to the card.
 */
#include "shell/LockBadge.h"

#include "platform/ui/Button.h"

void LockBadge::on_frame() {
    if (auto* card = object().get<ui::Button>(); card && Lock) Lock->set_shown(!card->interactable());
}
