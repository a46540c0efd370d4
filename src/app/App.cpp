#include "app/App.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/sdl/Backend.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"

namespace app {
namespace {
// A running game: what start-up made, in the order it was made.
struct Session : std::enable_shared_from_this<Session> {
    Script script;
    bool scripted = false;
    std::unique_ptr<rt::Prefs> prefs;
    std::unique_ptr<adsdk::SimulatedNetwork> network;  // the desktop's advertising SDK; outlives the engine
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<sdl::Backend> backend;

    // Opens the window and runs the frames; the exit code (in the browser, 0 while frames go on).
    int start(const Options& o, const std::filesystem::path& resources, std::vector<rt::SceneDef> build_list);
    // Closes everything in order; returns `code`.
    int finish(int code);
};
}  // namespace

std::filesystem::path executable_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

int run(int argc, char** argv, std::vector<rt::SceneDef> build_list) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return run(args, std::move(build_list));
}

int run(const std::vector<std::string>& args, std::vector<rt::SceneDef> build_list) {
    Parsed parsed = parse_command_line(args);
    if (!parsed.ok()) {
        std::cerr << "doll-makeover: " << parsed.error << " (see --help)\n";
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::cout << usage();
        return 0;
    }
    if (o.version) {
        std::cout << device::product_name() << " " << device::version() << "\n";
        return 0;
    }

    Script script;
    if (!o.script.empty()) {
        std::string why;
        if (!script.load(o.script, &why)) {
            std::cerr << "doll-makeover: " << why << "\n";
            return why.rfind("script: line", 0) == 0 ? 3 : 2;
        }
    }

    // Without its resources the game would show a blank window: say so and stop.
    const std::filesystem::path resources =
        o.resources.empty() ? executable_dir() / "resources" : std::filesystem::absolute(o.resources);
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        std::cerr << "doll-makeover: no resource folder at " << resources.string() << " (see --resources in --help)\n";
        return 2;
    }

    if (!o.data_dir.empty()) rt::set_data_dir(std::filesystem::absolute(o.data_dir));
    if (!o.pictures_dir.empty()) rt::set_pictures_dir(std::filesystem::absolute(o.pictures_dir));
    rt::files::ensure_folder(rt::data_dir());
    rt::open_log_file(o.log.empty() ? (rt::data_dir() / "log.txt").string() : o.log);
    rt::log("~~~ " + device::product_name() + " " + device::version() + " starts ~~~");
    rt::tidy_data_folder();
    if (!o.clock.empty()) device::set_clock_start(*device::parse_clock(o.clock));
    if (!o.gallery_permission.empty()) device::set_gallery_permission_mode(o.gallery_permission);
    if (o.seed) rt::seed_random(*o.seed);

    // Everything the running game holds lives on the heap: in the browser this function returns while
    // the frames go on, and the session ends after the last of them.
    auto session = std::make_shared<Session>();
    session->script = std::move(script);
    session->scripted = !o.script.empty();
    return session->start(o, resources, std::move(build_list));
}

int Session::start(const Options& o, const std::filesystem::path& resources, std::vector<rt::SceneDef> build_list) {
    prefs = std::make_unique<rt::Prefs>(rt::data_dir() / "prefs.json");
    rt::Prefs::install(prefs.get());
    rt::EngineOptions eo;
    eo.resources = resources;
    eo.fixed_step = o.headless;
    engine = std::make_unique<rt::Engine>(eo);
    engine->add_tick_hook([p = prefs.get()](double now) { p->tick(now); });
    engine->add_shutdown_hook([p = prefs.get()] { p->save(); });
    try {
        backend = std::make_unique<sdl::Backend>(*engine, sdl::BackendOptions{o.headless, o.width, o.height, device::product_name()});
    } catch (const std::exception& e) {
        rt::log(std::string("app: ") + e.what());
        return finish(1);
    }
    if (o.ads) {
        adsdk::NetworkOptions no;
        no.fill = *adsdk::parse_fill(o.ad_network);
        no.request_log = o.ad_log;
        network = std::make_unique<adsdk::SimulatedNetwork>(*engine, no);
        adsdk::install(network.get());
    }
    if (scripted) backend->set_input_source([this](rt::Engine& e, ui::InputFeed& f) { script.poll(e, f); });
    engine->set_build_list(std::move(build_list));
    engine->set_target_fps(24);
    if (engine->scene_count_in_build() == 0) {
        rt::log("app: the build has no scenes");
        return finish(1);
    }
    engine->load_scene_now(0);
    // The frames hold the session until the last of them.
    return rt::run_frames(*engine, [self = shared_from_this()] { return self->finish(self->scripted ? self->script.exit_code() : 0); });
}

int Session::finish(int code) {
    // In the order the desktop always closed: the window first, then the engine (its shutdown saves the
    // preferences), the advertising network that logged the adverts' ends, the preference store.
    backend.reset();
    engine.reset();
    adsdk::install(nullptr);
    network.reset();
    rt::Prefs::install(nullptr);
    prefs.reset();
    rt::log("~~~ " + device::product_name() + " ends ~~~");
    rt::close_log_file();
    return code;
}

}  // namespace app
