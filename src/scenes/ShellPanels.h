#pragma once
// The shell every scene carries: the persistent manager with the music and, on the title and the
// level select, a layer of its own over the scene with the settings button, the settings panel and
// the panels it opens, the exit and rate dialogs and the parent gate. A scene adds it with one call
// at the end of its build.

#include <string>

#include "platform/core/Scene.h"

class SettingsMenu;

namespace scenes {

struct ShellDef {
    bool panels = false;   // the settings button, the settings panel, the rate dialog and the parent gate
    // The object under the shell's "Canvas" whose "MenuClose" holds the exit dialog, as the back key
    // looks for it ("Background" first, "BackgroundLS" second); empty for none.
    std::string exit_menu;
    bool level_select = false;  // the pulsing hands and the "Well done!" message after a doll is filed
};

// Returns the settings panel's controller, or nullptr without panels.
SettingsMenu* shell(rt::Scene& scene, const ShellDef& def = {});

}  // namespace scenes
