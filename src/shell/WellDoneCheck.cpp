/*
 * Shows the message at creation, before Tranzition::on_scene_begin clears SetFinal.
 */
#include "shell/WellDoneCheck.h"

#include "shell/Tranzition.h"

void WellDoneCheck::on_create() {
    if (Tranzition::SetFinal) WellDone->show();
}
