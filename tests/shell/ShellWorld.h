#pragma once
// A world for the shell's behaviours without a window: an engine with a fixed frame step, a
// preference store in a fresh folder, the log captured, the shared settings at their first values,
// and a back key the test presses.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ads/AgeData.h"
#include "ads/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "shell/GeneralManager.h"
#include "shared/SharedCounters.h"
#include "shell/RunState.h"
#include "support/TempDir.h"

namespace shell_testing {

struct BackKey : rt::FrameBackend {
    bool down = false;  // the key goes down in the next frame
    std::function<void(rt::Engine&)> tap;  // runs in the next frame's UI phase, as a tapped control would
    void poll_input(rt::Engine&, rt::Input& in) override {
        in.back_down = down;
        down = false;
    }
    void dispatch_ui(rt::Engine& e) override {
        if (auto f = std::move(tap)) {
            tap = nullptr;
            f(e);
        }
    }
};

struct ShellWorld {
    testing_support::TempDir dir;
    rt::Prefs prefs{dir / "prefs.json"};
    rt::Engine engine{rt::EngineOptions{.fixed_step = true}};
    BackKey key;

    ShellWorld() {
        rt::Prefs::install(&prefs);
        rt::capture_log(true);
        shared::reset_run_state();
        shell::reset_run_state();
        ads::reset_run_state();
        engine.set_backend(&key);
    }
    ~ShellWorld() { rt::Prefs::install(nullptr); }

    // Scenes by name, each built by the same function.
    void scenes(const std::vector<std::string>& names, std::function<void(rt::Scene&)> build) {
        std::vector<rt::SceneDef> list;
        for (const auto& n : names) list.push_back({n, build});
        engine.set_build_list(std::move(list));
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    void back() {
        key.down = true;
        frames(1);
    }
};

// A button that records its name when clicked.
inline ui::Button& recording_button(rt::Object& parent, const std::string& name, std::vector<std::string>& pressed) {
    auto& b = parent.add_child(name).add<ui::Button>();
    b.on_click.add([&pressed, name] { pressed.push_back(name); });
    return b;
}

}  // namespace shell_testing
