/*
 * Builds a run in layers: preferences, engine, backend, then the optional advertising network and
 * the scenes. When the backend throws a standard exception, its text is kept in error_ and the
 * later layers are skipped, but the destructor still runs on what was made.
 */
#include "app/Launch.h"

#include "platform/adsdk/AdSdk.h"

namespace app {

Launch::Launch(rt::GameDef game, const LaunchDef& def) {
    if (game.new_run) game.new_run();
    prefs_ = std::make_unique<rt::Prefs>(def.prefs_file);
    rt::Prefs::install(prefs_.get());
    rt::EngineOptions eo;
    eo.resources = def.resources;
    eo.fixed_step = def.headless;
    engine_ = std::make_unique<rt::Engine>(eo);
    // The hooks hold a raw pointer to the preferences, so prefs_ must outlive the engine.
    engine_->add_tick_hook([p = prefs_.get()](double now) { p->tick(now); });
    engine_->add_shutdown_hook([p = prefs_.get()] { p->save(); });
    engine_->set_target_fps(def.fps);
    try {
        backend_ = std::make_unique<sdl::Backend>(
            *engine_, sdl::BackendOptions{.headless = def.headless, .width = def.width, .height = def.height, .title = def.title,
                                          .hold_for_art = def.hold_for_art, .decode_threads = def.decode_threads,
                                          .scripted = def.scripted});
    } catch (const std::exception& e) {
        error_ = e.what();
        return;
    }
    if (def.ads) {
        network_ = std::make_unique<adsdk::SimulatedNetwork>(*engine_, *def.ads);
        adsdk::install(network_.get());
    }
    engine_->set_build_list(std::move(game.scenes));
}

Launch::~Launch() {
    // The backend was built on a reference to the engine, so it goes first; the preferences go
    // last.
    backend_.reset();
    engine_.reset();
    if (network_) adsdk::install(nullptr);
    network_.reset();
    rt::Prefs::install(nullptr);
    prefs_.reset();
}

}  // namespace app
