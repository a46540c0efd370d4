#pragma once
// One game on the runtime, wired as every start of the game wires it: the game's process-wide state
// put back at its first-use values, the preference store (written within a second after a change and
// when the game quits), the engine, the window or the headless backend, and with adverts the simulated
// advertising network. The command line's start (`app::run`) and the tests' headless games are both
// made of it, so a test plays the game exactly as it is wired for a player.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/sdl/Backend.h"
#include "platform/store/Prefs.h"

namespace app {

struct LaunchDef {
    std::filesystem::path resources;    // the resource folder
    std::filesystem::path prefs_file;   // the preference store's file
    bool headless = false;              // offscreen drawing, no sound device, a fixed frame step
    int width = 540, height = 960;      // window size, pixels
    std::string title = "Doll Makeover";
    int fps = 24;                       // target frame rate; the game runs at 24
    std::optional<adsdk::NetworkOptions> ads;  // the simulated advertising network; none: no adverts
    bool hold_for_art = false;          // frames wait for their art across steps (see sdl::BackendOptions)
    int decode_threads = media::WorkQueue::kOnePerCore;  // 0: the frame loop decodes between frames
    bool scripted = false;              // a script plays (see sdl::BackendOptions)
};

class Launch {
public:
    // Starts a new run of `game` (its scenes are set; none is loaded yet). When the window cannot
    // start, `error()` says why and there is no backend.
    Launch(rt::GameDef game, const LaunchDef& def);
    ~Launch();  // the game quits: backend, engine (quit steps, preferences saved), network, store
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    bool ok() const { return backend_ != nullptr; }
    const std::string& error() const { return error_; }
    rt::Engine& engine() { return *engine_; }
    sdl::Backend& backend() { return *backend_; }
    rt::Prefs& prefs() { return *prefs_; }
    adsdk::SimulatedNetwork* network() { return network_.get(); }  // nullptr without adverts

private:
    std::unique_ptr<rt::Prefs> prefs_;
    std::unique_ptr<adsdk::SimulatedNetwork> network_;  // outlives the engine: adverts destroyed at quit are logged
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<sdl::Backend> backend_;
    std::string error_;
};

}  // namespace app
