#include "app/App.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Engine.h"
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

    int code = 0;
    {
        rt::Prefs prefs(rt::data_dir() / "prefs.json");
        rt::Prefs::install(&prefs);
        // The desktop's advertising SDK is the simulated network (none without adverts). It outlives
        // the engine, so the adverts destroyed when the game quits are still logged.
        std::unique_ptr<adsdk::SimulatedNetwork> network;
        {
            rt::EngineOptions eo;
            eo.resources = resources;
            eo.fixed_step = o.headless;
            rt::Engine engine(eo);
            engine.add_tick_hook([&prefs](double now) { prefs.tick(now); });
            engine.add_shutdown_hook([&prefs] { prefs.save(); });
            std::unique_ptr<sdl::Backend> backend;
            try {
                // In a window the game keeps its pace while art decodes; headless, every frame is drawn in its step.
                backend = std::make_unique<sdl::Backend>(
                    engine, sdl::BackendOptions{.headless = o.headless, .width = o.width, .height = o.height,
                                                .title = device::product_name(), .hold_for_art = !o.headless});
            } catch (const std::exception& e) {
                rt::log(std::string("app: ") + e.what());
                code = 1;
            }
            if (backend && o.ads) {
                adsdk::NetworkOptions no;
                no.fill = *adsdk::parse_fill(o.ad_network);
                no.request_log = o.ad_log;
                network = std::make_unique<adsdk::SimulatedNetwork>(engine, no);
                adsdk::install(network.get());
            }
            if (backend) {
                if (!o.script.empty())
                    backend->set_input_source([&script](rt::Engine& e, ui::InputFeed& f) { script.poll(e, f); });
                engine.set_build_list(std::move(build_list));
                engine.set_target_fps(24);
                if (engine.scene_count_in_build() == 0) {
                    rt::log("app: the build has no scenes");
                    code = 1;
                } else {
                    engine.load_scene_now(0);
                    engine.run();
                    if (!o.script.empty()) code = script.exit_code();
                }
                backend.reset();
            }
        }
        adsdk::install(nullptr);
        rt::Prefs::install(nullptr);
    }
    rt::log("~~~ " + device::product_name() + " ends ~~~");
    rt::close_log_file();
    return code;
}

}  // namespace app
