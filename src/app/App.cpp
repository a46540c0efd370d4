#include "app/App.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/Script.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"

namespace {
const rt::Logger kLog{"app"};
}  // namespace

namespace app {
namespace {
// The program's own files in the data folder, beside the game's.
constexpr std::string_view kPrefsFile = "prefs.json";
constexpr std::string_view kLogFile = "log.txt";

// A running game: the script it plays and the launch.
struct Session {
    Script script;
    bool scripted = false;
    std::unique_ptr<Launch> launch;

    // The game quits (see ~Launch); returns `code`.
    int finish(int code) {
        launch.reset();
        rt::log("~~~ " + device::product_name() + " ends ~~~");
        rt::close_log_file();
        return code;
    }
};
}  // namespace

std::filesystem::path executable_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

int run(int argc, char** argv, rt::GameDef game) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return run(args, std::move(game));
}

int run(const std::vector<std::string>& args, rt::GameDef game) {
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
    rt::open_log_file(o.log.empty() ? (rt::data_dir() / kLogFile).string() : o.log);
    rt::log("~~~ " + device::product_name() + " " + device::version() + " starts ~~~");
    std::vector<std::string_view> files = game.data_files;
    files.push_back(kPrefsFile);
    rt::tidy_data_folder(files);
    // Every setting of a run is set, so that a second run in the same process starts as the first did.
    if (!o.clock.empty()) device::set_clock_start(*device::parse_clock(o.clock));
    else device::use_system_clock();
    device::set_gallery_permission_mode(o.gallery_permission.empty() ? "granted" : o.gallery_permission);
    if (o.seed) rt::seed_random(*o.seed);

    LaunchDef def;
    def.resources = resources;
    def.prefs_file = rt::data_dir() / kPrefsFile;
    def.headless = o.headless;
    def.width = o.width;
    def.height = o.height;
    def.title = device::product_name();
    def.hold_for_art = !o.headless;  // in a window the game keeps its pace while art decodes
    def.scripted = !o.script.empty();
    if (o.ads) {
        // The desktop's advertising SDK is the simulated network.
        def.ads.emplace();
        def.ads->fill = *adsdk::parse_fill(o.ad_network);
        def.ads->request_log = o.ad_log;
    }
    // The running game lives on the heap: in the browser this function returns while the frames go
    // on, and the session ends after the last of them.
    auto session = std::make_shared<Session>();
    session->script = std::move(script);
    session->scripted = !o.script.empty();
    session->launch = std::make_unique<Launch>(std::move(game), def);
    Launch& launch = *session->launch;
    if (!launch.ok()) {
        kLog.warn(launch.error());
        return session->finish(1);
    }
    if (launch.engine().scene_count_in_build() == 0) {
        kLog.warn("the build has no scenes");
        return session->finish(1);
    }
    if (session->scripted)
        launch.backend().set_input_source([s = session.get()](rt::Engine& e, ui::InputFeed& f) { s->script.poll(e, f); });
    launch.engine().load_scene_now(0);
    return rt::run_frames(launch.engine(), [session] { return session->finish(session->scripted ? session->script.exit_code() : 0); });
}

}  // namespace app
