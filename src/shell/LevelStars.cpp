/*
 * Fills or empties the whole row from the stored progress, once at scene begin.
 */
#include "shell/LevelStars.h"

#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "shared/PrefKeys.h"

void LevelStars::on_scene_begin() {
    rt::Prefs* prefs = rt::Prefs::current();
    int progress = prefs ? prefs->get_int(pref::kLevelMax, 0) : 0;
    // With LevelMax 2, cards 1 and 2 fill; card 4 fills too if Check is 2.
    bool done = progress >= Level || (Level == 4 && prefs && prefs->get_int(pref::kCheck, 0) == 2);
    rt::Resources& res = engine().resources();
    for (std::size_t i = 0; i < object().child_count(); ++i)
        if (auto* star = object().child(i)->get<ui::Image>()) star->set_sprite(res.sprite(done ? StarOn : StarOff));
}
