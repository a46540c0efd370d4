// The game's own costs, each beside a bare program doing the same work in the same run, printed as
// ratios (game / bare). Every figure of the speed and memory table:
//   - process start to the first drawn frame (and exit), headless, beside a bare SDL program
//   - in the process, start to the first presented frame, beside an 8-thread decode of the title's sprites
//   - closing after one frame, beside closing a bare SDL window
//   - the dress-up scene loaded (with its first frame) at three window sizes, beside an 8-thread decode
//     of the PNG files that frame draws
//   - one 1080 x 1920 sprite prepared for a 540 x 960 window, beside libpng decoding it alone
//   - a redrawn station frame at three sizes, beside copying the same textures into the same places
//   - the slowest frame of the transition curtain at 1080 x 1920, beside one opaque copy of it, with
//     its picture decoded and again after its texture was let go
//   - the slowest of a photo's frames at 1080 x 1920, beside the frame's budget (1 / 24 s)
//   - the wait after a frame that overran, beside none
//   - peak memory reaching the dress-up, beside a bare SDL process plus the textures in use
//   - peak memory over the whole tour, beside the peak of its largest scene
// Figures are medians of several runs; measurements that need a fresh process run in one of their own.
#include <SDL.h>
#include <png.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "album/TakeScreenshot.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/SpriteData.h"
#include "platform/sdl/Backend.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void row(const char* figure, double game, double bare, const char* unit, const char* target) {
    if (bare > 0)
        std::printf("%-58s %9.2f %-4s %9.2f %-4s %7.2fx   %s\n", figure, game, unit, bare, unit, game / bare, target);
    else
        std::printf("%-58s %9.2f %-4s %9s %-4s %8s   %s\n", figure, game, unit, "0", unit, "-", target);
    std::fflush(stdout);
}

fs::path scratch() {
    static fs::path dir = [] {
        std::string t = (fs::temp_directory_path() / "dm-game-bench-XXXXXX").string();
        return fs::path(::mkdtemp(t.data()));
    }();
    return dir;
}

// --- processes

struct Ran {
    double ms = 0;
    double peak_mib = 0;  // the largest resident size it reached
    int code = -1;
};

Ran spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    Ran r;
    auto t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return r;
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.ms = ms_since(t0);
    r.peak_mib = ru.ru_maxrss / 1024.0;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&fa);
    return r;
}

// Runs f in a fresh child process; its numbers come back through a pipe, with its peak memory.
struct Forked {
    std::vector<double> values;
    double peak_mib = 0;
};
Forked in_child(const std::function<std::vector<double>()>& f) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        std::vector<double> v = f();
        if (write(fd[1], v.data(), v.size() * sizeof(double)) < 0) _exit(1);
        _exit(0);
    }
    close(fd[1]);
    Forked out;
    double d;
    while (read(fd[0], &d, sizeof d) == sizeof d) out.values.push_back(d);
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    out.peak_mib = ru.ru_maxrss / 1024.0;
    return out;
}

// The game program run by the process figures: this build's, or another build's (for a before-and-
// after comparison) named by DM_BENCH_GAME_BINARY.
std::string game_binary() {
    const char* other = std::getenv("DM_BENCH_GAME_BINARY");
    return other && *other ? other : DM_BENCH_GAME;
}

std::vector<std::string> game_args(const std::string& script, int w = 540, int h = 960) {
    static int n = 0;
    fs::path d = scratch() / ("run" + std::to_string(n++));
    return {game_binary(), "--headless", "--size", std::to_string(w) + "x" + std::to_string(h), "--resources", DM_BENCH_RESOURCES,
            "--data-dir", (d / "data").string(), "--pictures-dir", (d / "pictures").string(), "--script", script,
            "--clock", "2024-03-05 14:07:09"};
}

fs::path write_script(const std::string& name, const std::string& text) {
    fs::path p = scratch() / name;
    std::ofstream(p) << text;
    return p;
}

// The tour's commands up to (not including) the line that starts with `stop`, then quit.
std::string tour_until(const std::string& stop) {
    std::ifstream in(DM_BENCH_TOUR);
    std::string line, out;
    while (std::getline(in, line)) {
        if (!stop.empty() && line.rfind(stop, 0) == 0) break;
        if (line.rfind("shot", 0) == 0) continue;  // no screenshots: they are not the game's work
        out += line + "\n";
    }
    return out + "quit\n";
}

// --- the game in this process

struct Game {
    std::unique_ptr<rt::Prefs> prefs;
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<sdl::Backend> backend;
    Game(int w, int h, bool fixed = true) {
        static int n = 0;
        // A fresh data folder for every game, in whichever process it runs (a first run each time).
        fs::path d = scratch() / ("game" + std::to_string(getpid()) + "-" + std::to_string(n++));
        fs::create_directories(d);
        rt::set_data_dir(d);
        rt::set_pictures_dir(d / "pictures");
        prefs = std::make_unique<rt::Prefs>(d / "prefs.json");
        rt::Prefs::install(prefs.get());
        engine = std::make_unique<rt::Engine>(rt::EngineOptions{.resources = DM_BENCH_RESOURCES, .fixed_step = fixed});
        engine->set_target_fps(24);
        backend = std::make_unique<sdl::Backend>(*engine, sdl::BackendOptions{true, w, h, "bench"});
        engine->set_build_list(scenes::build_list());
    }
    ~Game() {
        backend.reset();
        engine.reset();
        rt::Prefs::install(nullptr);
    }
    // The longest of the next n frames, ms.
    double slowest_steps(int n) {
        double slowest = 0;
        for (int i = 0; i < n; ++i) {
            auto t0 = Clock::now();
            engine->step();
            slowest = std::max(slowest, ms_since(t0));
        }
        return slowest;
    }
    // Frames until every sprite loaded so far is decoded (hidden art included).
    void settle() {
        while (backend->decoding()) {
            engine->step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    rt::Object* any(const std::string& name) {
        rt::Object* hit = nullptr;
        engine->each_object([&](rt::Object& o) {
            if (!hit && o.name() == name) hit = &o;
        });
        return hit;
    }
    std::vector<std::pair<rt::SpritePtr, rt::Rect>> drawn_images() {
        std::vector<std::pair<rt::SpritePtr, rt::Rect>> items;
        engine->each_object([&](rt::Object& o) {
            auto* img = o.get<ui::Image>();
            if (o.active() && img && img->enabled() && img->sprite()) items.emplace_back(img->sprite(), o.screen_rect());
        });
        return items;
    }
};

constexpr int kDressup = 4, kBox = 5;

// libpng alone: each file into 32-bit pixels of its own (as a texture's would be), on `threads` threads.
void bare_decode(const std::vector<fs::path>& files, int threads) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (std::size_t i = t; i < files.size(); i += threads) {
                png_image img{};
                img.version = PNG_IMAGE_VERSION;
                if (!png_image_begin_read_from_file(&img, files[i].c_str())) continue;
                img.format = PNG_FORMAT_BGRA;
                std::unique_ptr<std::uint32_t[]> pixels(new std::uint32_t[PNG_IMAGE_SIZE(img) / 4]);
                png_image_finish_read(&img, nullptr, pixels.get(), 0, nullptr);
            }
        });
    for (auto& th : pool) th.join();
}

// The files the game decoded for the sprites a frame drew: at 540 x 960 the art's half-size copies.
std::vector<fs::path> drawn_files(Game& g) {
    std::vector<fs::path> files;
    for (auto& [sprite, rect] : g.drawn_images()) {
        auto* data = static_cast<const media::SpriteData*>(sprite->pixels.get());
        std::optional<fs::path> f;
        if (data && !data->source.empty()) f = data->source;
        else f = g.engine->resources().file(sprite->path, ".png");
        if (f && std::find(files.begin(), files.end(), *f) == files.end()) files.push_back(*f);
    }
    return files;
}

// The three window sizes of the per-size figures; DM_BENCH_SIZE=WxH keeps one of them (for profiling).
std::vector<std::pair<int, int>> window_sizes() {
    std::vector<std::pair<int, int>> all{{540, 960}, {1080, 1920}, {2160, 3840}}, kept;
    const char* only = std::getenv("DM_BENCH_SIZE");
    for (auto [w, h] : all)
        if (!only || !*only || std::to_string(w) + "x" + std::to_string(h) == only) kept.emplace_back(w, h);
    return kept;
}

// --- the figures

void process_startup() {
    fs::path quit = write_script("quit.txt", "quit\n");
    std::vector<double> game, bare, bare_libs;
    for (int i = 0; i < 7; ++i) {
        game.push_back(spawn(game_args(quit.string())).ms);
        bare.push_back(spawn({DM_BENCH_BARE}).ms);
        bare_libs.push_back(spawn({DM_BENCH_BARE, "--with-libs"}).ms);
    }
    row("process start to first frame and exit, headless", median(game), median(bare), "ms", "");
    row("  the same, bare side with SDL_image and SDL_ttf loaded", median(game), median(bare_libs), "ms", "<= 2.5x");
}

void startup() {

    std::vector<double> first, decode, close_game, close_bare;
    for (int i = 0; i < 5; ++i) {
        auto v = in_child([] {
            auto t0 = Clock::now();
            auto g = std::make_unique<Game>(540, 960);
            g->engine->load_scene_now(0);
            g->engine->step();
            double first_present = ms_since(t0);
            std::vector<fs::path> files = drawn_files(*g);
            auto t1 = Clock::now();
            g.reset();
            double closing = ms_since(t1);
            auto t2 = Clock::now();
            bare_decode(files, 8);
            return std::vector<double>{first_present, ms_since(t2), closing};
        }).values;
        if (v.size() == 3) first.push_back(v[0]), decode.push_back(v[1]), close_game.push_back(v[2]);
        auto b = in_child([] {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_Init(SDL_INIT_VIDEO);
            SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
            SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
            auto t0 = Clock::now();
            SDL_DestroyRenderer(r);
            SDL_DestroyWindow(w);
            SDL_Quit();
            return std::vector<double>{ms_since(t0)};
        }).values;
        if (!b.empty()) close_bare.push_back(b[0]);
    }
    row("in the process, start to the first present (title)", median(first), median(decode), "ms", "8-thread decode of its sprites");
    row("closing the process after one frame", median(close_game), median(close_bare), "ms", "bare: closing an SDL window");
}

void scene_loads() {
    for (auto [w, h] : window_sizes()) {
        auto v = in_child([w = w, h = h] {
            Game g(w, h);
            g.engine->load_scene_now(kDressup);
            g.engine->step();
            g.settle();
            std::vector<fs::path> files = drawn_files(g);
            std::vector<double> load, decode;
            for (int i = 0; i < 5; ++i) {
                g.engine->resources().clear_cache();
                auto t0 = Clock::now();
                g.engine->load_scene_now(kDressup);
                g.engine->step();  // the first frame: every sprite it draws, decoded and made a texture
                load.push_back(ms_since(t0));
                g.settle();        // the rest of the scene's art, decoded behind it, untimed
                auto t1 = Clock::now();
                bare_decode(files, 8);
                decode.push_back(ms_since(t1));
            }
            return std::vector<double>{median(load), median(decode)};
        }).values;
        if (v.size() != 2) continue;
        std::string name = "dress-up scene load at " + std::to_string(w) + "x" + std::to_string(h);
        row(name.c_str(), v[0], v[1], "ms", "<= 1.3x (540x960, 1080x1920)");
    }
}

void one_sprite() {
    // In a process of its own, so that what it allocates stays out of the later processes' memory.
    auto v = in_child([] {
        fs::path file = fs::path(DM_BENCH_RESOURCES) / "Sprites/UI/Backgrounds/Dressup.png";
        std::vector<double> game, bare;
        for (int i = 0; i < 15; ++i) {
            auto t0 = Clock::now();
            auto img = media::decode_sprite(file, "background", {0.5f});
            game.push_back(ms_since(t0));
            auto t1 = Clock::now();
            bare_decode({file}, 1);
            bare.push_back(ms_since(t1));
        }
        return std::vector<double>{median(game), median(bare)};
    }).values;
    if (v.size() == 2) row("one 1080x1920 sprite prepared for 540x960", v[0], v[1], "ms", "libpng alone");
}

void redraws() {
    for (auto [w, h] : window_sizes()) {
        auto v = in_child([w = w, h = h] {
            Game g(w, h);
            g.engine->load_scene_now(kDressup);
            for (int i = 0; i < 5; ++i) g.engine->step();
            g.settle();
            auto items = g.drawn_images();
            std::vector<double> frame, copies;
            for (int i = 0; i < 15; ++i) {
                auto t0 = Clock::now();
                g.engine->mark_dirty();
                g.engine->step();
                frame.push_back(ms_since(t0));
                auto t1 = Clock::now();
                g.backend->draw_plain(items);
                copies.push_back(ms_since(t1));
            }
            return std::vector<double>{median(frame), median(copies)};
        }).values;
        if (v.size() != 2) continue;
        std::string name = "redrawn dress-up frame at " + std::to_string(w) + "x" + std::to_string(h);
        row(name.c_str(), v[0], v[1], "ms", "<= 1.3x its sprite copies");
    }
}

void curtain_and_photo() {
    auto v = in_child([] {
        Game g(1080, 1920);
        g.engine->load_scene_now(kDressup);
        for (int i = 0; i < 5; ++i) g.engine->step();
        g.settle();
        rt::Object* curtain = g.any("CurtainNext");
        if (!curtain) return std::vector<double>{};
        // What the transition does to its curtain: shown, drawn, its animation played.
        curtain->show();
        curtain->get<ui::Image>()->set_enabled(true);
        curtain->get<media::Animator>()->play("scene trannz");
        double slowest = g.slowest_steps(12);
        std::vector<double> copy;
        auto sprite = curtain->get<ui::Image>()->sprite();
        for (int i = 0; i < 10; ++i) {
            auto t0 = Clock::now();
            g.backend->draw_plain({{sprite, curtain->screen_rect()}});
            copy.push_back(ms_since(t0));
        }
        // The next transition, after the curtain's texture was let go (hidden for a while of redrawn
        // frames): its first frames decode the curtain again.
        curtain->hide();
        for (std::uint64_t i = 0; i < sdl::Renderer::kUnseenFrames + 24; ++i) {
            g.engine->mark_dirty();
            g.engine->step();
        }
        curtain->show();
        curtain->get<media::Animator>()->play("scene trannz");
        double again = g.slowest_steps(12);
        return std::vector<double>{slowest, median(copy), again};
    }).values;
    if (v.size() == 3) {
        row("slowest curtain frame at 1080x1920", v[0], v[1], "ms", "an opaque copy; <= 41.7 ms");
        row("  the same, its picture let go before", v[2], v[1], "ms", "decoded again; <= 41.7 ms");
    }

    auto p = in_child([] {
        Game g(1080, 1920, false);
        g.engine->load_scene_now(kBox);
        for (int i = 0; i < 5; ++i) g.engine->step();
        g.settle();
        TakeScreenshot* shot = nullptr;
        g.engine->each_object([&](rt::Object& o) {
            if (!shot) shot = o.get<TakeScreenshot>();
        });
        if (!shot) return std::vector<double>{};
        shot->Snapshot();
        return std::vector<double>{g.slowest_steps(4)};
    }).values;
    if (!p.empty()) row("photo: its slowest frame at 1080x1920 (offscreen window)", p[0], 1000.0 / 24, "ms", "<= 1.0x the frame's budget");
}

// A frame that overruns its period by 60 ms, in the real frame loop: how long the loop then waits.
struct Overrun : rt::Behaviour {
    std::vector<Clock::time_point> starts;
    void on_frame() override {
        starts.push_back(Clock::now());
        if (starts.size() == 4) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (starts.size() == 6) engine().quit();
    }
};
void overrun() {
    auto v = in_child([] {
        rt::Engine e(rt::EngineOptions{.fixed_step = false});
        e.set_target_fps(24);
        Overrun* o = nullptr;
        e.set_build_list({{"Late", [&](rt::Scene& s) { o = &s.add_root("Late").add<Overrun>(); }}});
        e.load_scene_now(0);
        e.run();
        double gap = std::chrono::duration<double, std::milli>(o->starts[4] - o->starts[3]).count() - 100;
        return std::vector<double>{std::max(0.0, gap)};
    }).values;
    if (!v.empty()) row("the wait before the frame after a 100 ms frame", v[0], 0, "ms", "none: the next frame at once");
}

void memory() {
    Ran bare = spawn({DM_BENCH_BARE, "--with-libs"});
    auto textures = in_child([] {
        Game g(540, 960);
        g.engine->load_scene_now(kDressup);
        for (int i = 0; i < 5; ++i) g.engine->step();
        g.settle();
        return std::vector<double>{g.backend->texture_bytes() / 1048576.0};
    }).values;
    Ran to_dressup = spawn(game_args(write_script("to-dressup.txt", tour_until("# hair 5")).string()));
    double floor = bare.peak_mib + (textures.empty() ? 0 : textures[0]);
    std::printf("  (its floor: the bare process %.2f MiB, the dress-up's textures %.2f MiB)\n", bare.peak_mib, textures.empty() ? -1.0 : textures[0]);
    row("peak memory reaching the dress-up", to_dressup.peak_mib, floor, "MiB", "<= 1.5x bare SDL + its textures");

    Ran tour = spawn(game_args(write_script("tour.txt", tour_until("")).string()));
    double largest = 0;
    for (int k = 0; k < 6; ++k) {
        double peak = in_child([k] {
            Game g(540, 960);
            g.engine->load_scene_now(k);
            for (int i = 0; i < 24; ++i) g.engine->step();
            g.settle();
            return std::vector<double>{};
        }).peak_mib;
        largest = std::max(largest, peak);
    }
    row("peak memory over the whole tour (540x960)", tour.peak_mib, largest, "MiB", "<= 1.2x its largest scene");
    if (tour.code != 0 || to_dressup.code != 0) std::printf("  (a tour run ended with exit code %d / %d)\n", tour.code, to_dressup.code);
}

}  // namespace

// With --processes, only the figures measured on a running game program (start-up and memory). Any
// other arguments name the groups to run (start, load, sprite, redraw, curtain, overrun, memory), for
// profiling one of them; without any, every group runs.
int main(int argc, char** argv) {
    bool processes_only = false;
    std::vector<std::string> groups;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--processes") processes_only = true;
        else groups.emplace_back(argv[i]);
    }
    auto run = [&](const char* group, bool in_process) {
        if (processes_only && in_process) return false;
        return groups.empty() || std::find(groups.begin(), groups.end(), group) != groups.end();
    };
    std::printf("%-58s %14s %14s %8s   %s\n", "figure", "game", "bare", "ratio", "bare side / target");
    if (run("start", false)) process_startup();
    if (run("start", true)) startup();
    if (run("load", true)) scene_loads();
    if (run("sprite", true)) one_sprite();
    if (run("redraw", true)) redraws();
    if (run("curtain", true)) curtain_and_photo();
    if (run("overrun", true)) overrun();
    if (run("memory", false)) memory();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
}
