// The game's own costs, each beside a bare program doing the same work in the same run, printed as
// ratios (game / bare). Every figure of the speed and memory table:
//   - process start to the first drawn frame (and exit), headless, beside a bare SDL program that
//     does the first frame's work: opens the fonts, decodes the title's pictures, makes their
//     textures and draws them and the age question's texts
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
//   - peak memory reaching the dress-up at 540 x 960 and 1080 x 1920, beside a bare SDL process that
//     loads, decodes and holds the same textures
//   - peak memory over the whole tour at both sizes, beside the peak of its largest scene (the album
//     viewer, the photo and an interstitial among them)
//   - in a real window (the display's, or an Xvfb the bench starts when none is set; Mesa's GL):
//     a redrawn station frame beside a bare program's copies of the same textures into the window;
//     the slowest frame of the whole tour and how many overran 1 / 24 s; the title's CPU at rest
//     beside a bare program that draws it once and then redraws only the play button's square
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
#include <csignal>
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
#include "ads/AdMob.h"
#include "app/Script.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/SpriteData.h"
#include "platform/sdl/Backend.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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
    double cpu_s = 0;     // user and system time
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
    r.cpu_s = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec * 1e-6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec * 1e-6;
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
        // The game's log lines stay out of the table.
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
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

// A fresh data folder for a game process; with `prefs` (JSON) as its preferences.
fs::path data_folder(const std::string& prefs = "") {
    static int n = 0;
    fs::path d = scratch() / ("run" + std::to_string(n++));
    fs::create_directories(d / "data");
    if (!prefs.empty()) std::ofstream(d / "data" / "prefs.json") << prefs;
    return d;
}

std::vector<std::string> game_args(const std::string& script, int w = 540, int h = 960, bool window = false, fs::path d = {}) {
    if (d.empty()) d = data_folder();
    std::vector<std::string> args{game_binary(), "--size", std::to_string(w) + "x" + std::to_string(h), "--resources", DM_BENCH_RESOURCES,
                                  "--data-dir", (d / "data").string(), "--pictures-dir", (d / "pictures").string(), "--script", script,
                                  "--clock", "2024-03-05 14:07:09"};
    if (!window) args.insert(args.begin() + 1, "--headless");
    return args;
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

struct GameOptions {
    bool fixed = true;    // frames last 1 / 24 s of frame time, however long they take
    bool window = false;  // a real window on the display, with its accelerated renderer
    bool ads = false;     // the simulated advertising network, as the game program has it
};

struct Game {
    std::unique_ptr<rt::Prefs> prefs;
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<sdl::Backend> backend;
    std::unique_ptr<adsdk::SimulatedNetwork> network;
    fs::path data;
    Game(int w, int h, bool fixed = true) : Game(w, h, GameOptions{.fixed = fixed}) {}
    Game(int w, int h, GameOptions o) {
        static int n = 0;
        // A fresh data folder for every game, in whichever process it runs (a first run each time).
        fs::path d = scratch() / ("game" + std::to_string(getpid()) + "-" + std::to_string(n++));
        fs::create_directories(d);
        data = d;
        rt::set_data_dir(d);
        rt::set_pictures_dir(d / "pictures");
        prefs = std::make_unique<rt::Prefs>(d / "prefs.json");
        rt::Prefs::install(prefs.get());
        engine = std::make_unique<rt::Engine>(rt::EngineOptions{.resources = DM_BENCH_RESOURCES, .fixed_step = o.fixed});
        engine->set_target_fps(24);
        engine->add_tick_hook([p = prefs.get()](double now) { p->tick(now); });
        backend = std::make_unique<sdl::Backend>(
            *engine, sdl::BackendOptions{.headless = !o.window, .width = w, .height = h, .title = "bench", .hold_for_art = o.window});
        if (o.ads) {
            network = std::make_unique<adsdk::SimulatedNetwork>(*engine, adsdk::NetworkOptions{});
            adsdk::install(network.get());
        }
        engine->set_build_list(scenes::build_list());
    }
    ~Game() {
        backend.reset();
        engine.reset();
        adsdk::install(nullptr);
        network.reset();
        rt::Prefs::install(nullptr);
    }
    // A grown-up's age answered on an earlier run: the age question stays away.
    void answered() { prefs->set_int("Age", 30); }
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

// What a bare program needs to do the work of the screen `g` shows (see bare_sdl.cpp): the fonts,
// each drawn picture's file with its texture's size and place, and each text shown. Written to a file.
fs::path same_work_list(Game& g, const std::string& name) {
    fs::path list = scratch() / name;
    std::ofstream out(list);
    for (const char* f : {"Fonts/Andika-Regular", "Fonts/Andika-Bold"})
        if (auto file = g.engine->resources().file(f, ".ttf")) out << "font " << file->string() << "\n";
    const int screen_h = g.engine->screen().height;
    auto place = [&](rt::Rect r) {
        return std::to_string(int(r.x)) + " " + std::to_string(int(screen_h - (r.y + r.h))) + " " + std::to_string(int(r.w)) + " " +
               std::to_string(int(r.h));
    };
    for (auto& [sprite, rect] : g.drawn_images()) {
        auto* data = static_cast<const media::SpriteData*>(sprite->pixels.get());
        if (!data || !data->from_file) continue;
        std::optional<fs::path> f = !data->source.empty() ? std::optional<fs::path>(data->source) : g.engine->resources().file(sprite->path, ".png");
        if (!f) continue;
        for (auto [w, h] : g.backend->texture_sizes(*sprite)) out << "picture " << f->string() << " " << w << " " << h << " " << place(rect) << "\n";
    }
    const float k = g.engine->screen().scale();
    g.engine->each_object([&](rt::Object& o) {
        auto* l = o.get<ui::Label>();
        if (!o.active() || !l || l->text().empty()) return;
        rt::Rect r = o.screen_rect();
        out << "text " << int(l->size() * k + 0.5f) << " " << (l->bold ? 1 : 0) << " " << int(r.x) << " " << int(screen_h - (r.y + r.h)) << " "
            << l->text() << "\n";
    });
    return list;
}

// The same-work list of a screen, made by a game in a process of its own at w x h: `show` brings the
// game to the screen, after which every picture it draws is decoded.
fs::path same_work_of(const std::string& name, int w, int h, const std::function<void(Game&)>& show) {
    in_child([&] {
        Game g(w, h);
        show(g);
        g.settle();
        g.engine->mark_dirty();
        g.engine->step();
        same_work_list(g, name);
        return std::vector<double>{};
    });
    return scratch() / name;
}

std::string size_name(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The three window sizes of the per-size figures; DM_BENCH_SIZE=WxH keeps one of them (for profiling).
std::vector<std::pair<int, int>> window_sizes() {
    std::vector<std::pair<int, int>> all{{540, 960}, {1080, 1920}, {2160, 3840}}, kept;
    const char* only = std::getenv("DM_BENCH_SIZE");
    for (auto [w, h] : all)
        if (!only || !*only || size_name(w, h) == only) kept.emplace_back(w, h);
    return kept;
}
// The phone sizes of the memory and window figures: 540 x 960 and 1080 x 1920.
std::vector<std::pair<int, int>> phone_sizes() {
    std::vector<std::pair<int, int>> kept;
    for (auto [w, h] : window_sizes())
        if (w <= 1080) kept.emplace_back(w, h);
    return kept;
}

// --- the figures

void process_startup() {
    fs::path quit = write_script("quit.txt", "quit\n");
    // The first frame of a first run: the title under the age question.
    fs::path title = same_work_of("title-first-frame.txt", 540, 960, [](Game& g) {
        g.engine->load_scene_now(0);
        g.engine->step();
    });
    std::vector<double> game, bare, bare_libs, same;
    for (int i = 0; i < 7; ++i) {
        game.push_back(spawn(game_args(quit.string())).ms);
        bare.push_back(spawn({DM_BENCH_BARE}).ms);
        bare_libs.push_back(spawn({DM_BENCH_BARE, "--with-libs"}).ms);
        same.push_back(spawn({DM_BENCH_BARE, "--same-work", "540", "960", title.string()}).ms);
    }
    row("process start to first frame and exit, headless", median(game), median(bare), "ms", "bare: clear and present");
    row("  the same, bare side with SDL_image and SDL_ttf loaded", median(game), median(bare_libs), "ms", "");
    row("  the same, bare side doing the first frame's work", median(game), median(same), "ms", "keep (1.00x)");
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
                g.backend->force_redraw();  // painted whole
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
            g.backend->force_redraw();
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

// The doll of the tour, filed in the album (the album viewer shows it).
const char* kTourAlbum =
    R"({"Poze":[{"Culoare":3,"FormaGura":2,"Nas":1,"FormaOchi":3,"Sprancene":2,"Pantofi":2,"Fusta":0,"Pantaloni":0,"Bluza":0,)"
    R"("Rochii":3,"Coliere":1,"Coafura":5,"Poseta":2,"Coronita":3,"Colanti":0,"Jacheta":0,"MakeupRuj":4,"MakeupLentile":3,)"
    R"("MakeupGene":2,"MakeupFard":2,"MakeupSprancene":2,"MakeupBlush":1,"Cutie":3,"Sticker":5,"Elemente":4,"Rama":2}]})";

// The screens of the tour one at a time, each in a fresh process at w x h: its peak memory.
double largest_scene(int w, int h) {
    auto scene = [](int k) {
        return [k](Game& g) {
            g.engine->load_scene_now(k);
            for (int i = 0; i < 24; ++i) g.engine->step();
        };
    };
    std::vector<std::function<void(Game&)>> screens;
    for (int k = 0; k < 6; ++k) screens.push_back(scene(k));
    screens.push_back([](Game& g) {  // the album viewer with a doll in it
        std::ofstream(g.data / "Saves.json") << kTourAlbum;
        g.engine->load_scene_now(1);
        g.engine->step();
        g.any("AlbumPanel")->show();
        for (int i = 0; i < 24; ++i) g.engine->step();
    });
    screens.push_back([](Game& g) {  // the photo of the box, taken and saved
        g.engine->load_scene_now(kBox);
        for (int i = 0; i < 5; ++i) g.engine->step();
        g.settle();
        TakeScreenshot* shot = nullptr;
        g.engine->each_object([&](rt::Object& o) {
            if (!shot) shot = o.get<TakeScreenshot>();
        });
        if (shot) shot->Snapshot();
        for (int i = 0; i < 48; ++i) g.engine->step();
    });
    screens.push_back([](Game& g) {  // an interstitial over the title
        g.engine->load_scene_now(0);
        for (int i = 0; i < 24; ++i) g.engine->step();  // the service starts and loads its adverts
        AdMob::ShowInterstitialAd();
        for (int i = 0; i < 24; ++i) g.engine->step();
    });
    double largest = 0;
    for (auto& show : screens) {
        double peak = in_child([&] {
            Game g(w, h, GameOptions{.ads = true});
            g.answered();
            show(g);
            g.settle();
            return std::vector<double>{};
        }).peak_mib;
        largest = std::max(largest, peak);
    }
    return largest;
}

void memory() {
    for (auto [w, h] : phone_sizes()) {
        fs::path dressup = same_work_of("dressup-" + size_name(w, h) + ".txt", w, h, [](Game& g) {
            g.engine->load_scene_now(kDressup);
            for (int i = 0; i < 5; ++i) g.engine->step();
        });
        std::vector<double> game, bare;
        for (int i = 0; i < 3; ++i) {
            Ran to_dressup = spawn(game_args(write_script("to-dressup.txt", tour_until("# hair 5")).string(), w, h));
            if (to_dressup.code != 0) std::printf("  (the way to the dress-up ended with exit code %d)\n", to_dressup.code);
            game.push_back(to_dressup.peak_mib);
            bare.push_back(spawn({DM_BENCH_BARE, "--same-work", std::to_string(w), std::to_string(h), dressup.string()}).peak_mib);
        }
        row(("peak memory reaching the dress-up at " + size_name(w, h)).c_str(), median(game), median(bare), "MiB",
            "<= 1.5x a bare process holding its textures");
    }
    for (auto [w, h] : phone_sizes()) {
        Ran tour = spawn(game_args(write_script("tour.txt", tour_until("")).string(), w, h));
        row(("peak memory over the whole tour at " + size_name(w, h)).c_str(), tour.peak_mib, largest_scene(w, h), "MiB",
            "<= 1.2x its largest screen (keep)");
        if (tour.code != 0) std::printf("  (the tour ended with exit code %d)\n", tour.code);
    }
}

// --- in a real window

// An X display for the window figures: the one set, or an Xvfb started here (and ended at exit).
struct Display {
    pid_t xvfb = 0;
    bool ok = false;
    Display() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            ok = true;
            return;
        }
        int fd[2];
        if (pipe(fd) != 0) return;
        std::string fd_arg = std::to_string(fd[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd_arg, "-screen", "0", "2200x3900x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, fd[0]);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&xvfb, "Xvfb", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fd[1]);
        if (rc != 0) {
            close(fd[0]);
            xvfb = 0;
            std::printf("  (no display and no Xvfb: install it with scripts/deps.sh bench; the window figures are left out)\n");
            return;
        }
        std::string number;
        char c;
        while (read(fd[0], &c, 1) == 1 && c != '\n') number += c;
        close(fd[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ok = true;
    }
    ~Display() {
        if (!xvfb) return;
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        unsetenv("DISPLAY");
    }
};

void window_redraws() {
    for (auto [w, h] : phone_sizes()) {
        auto v = in_child([w = w, h = h] {
            Game g(w, h, GameOptions{.window = true});
            g.engine->load_scene_now(kDressup);
            for (int i = 0; i < 5; ++i) g.engine->step();
            g.settle();
            auto items = g.drawn_images();
            std::vector<double> frame, copies;
            for (int i = 0; i < 15; ++i) {
                auto t0 = Clock::now();
                g.backend->force_redraw();  // painted whole
                g.engine->step();
                frame.push_back(ms_since(t0));
                auto t1 = Clock::now();
                g.backend->draw_plain(items, true);
                copies.push_back(ms_since(t1));
            }
            return std::vector<double>{median(frame), median(copies), g.backend->software_renderer() ? 1.0 : 0.0};
        }).values;
        if (v.size() != 3) continue;
        row(("redrawn dress-up frame in a window at " + size_name(w, h)).c_str(), v[0], v[1], "ms",
            v[2] > 0 ? "<= 1.3x its copies into the window (software renderer)" : "<= 1.3x its copies into the window");
    }
}

// The whole tour in a real window, at the pace of the game (a frame every 1 / 24 s unless one
// overruns): its slowest frame and how many took longer than a frame's budget.
void window_tour() {
    const int tours = std::getenv("DM_BENCH_TOURS") ? std::max(1, std::atoi(std::getenv("DM_BENCH_TOURS"))) : 1;
    for (auto [w, h] : phone_sizes()) {
        for (int n = 0; n < tours; ++n) {
            auto v = in_child([w = w, h = h] {
                Game g(w, h, GameOptions{.window = true, .ads = true});
                app::Script script;
                std::string why;
                if (!script.load_text(tour_until(""), &why)) return std::vector<double>{};
                g.backend->set_input_source([&script](rt::Engine& e, ui::InputFeed& f) { script.poll(e, f); });
                std::vector<double> frames;
                auto t0 = Clock::now();
                g.engine->load_scene_now(0);
                frames.push_back(ms_since(t0));  // the first frame's wait starts with the scene
                auto next = Clock::now();
                std::ofstream trace(std::getenv("DM_BENCH_SLOW") ? std::getenv("DM_BENCH_SLOW") : "/dev/null", std::ios::app);
                while (!g.engine->quitting() && frames.size() < 20000) {
                    auto start = Clock::now();
                    bool was_held = g.engine->holding();
                    auto drawn = g.backend->frames_drawn();
                    g.engine->step();
                    frames.push_back(ms_since(start));
                    if (frames.back() > 1000.0 / 24)
                        trace << size_name(w, h) << " frame " << g.engine->frame_count() << " " << g.engine->active_scene_name() << " "
                              << frames.back() << " ms" << (was_held ? " (was held)" : "") << (g.engine->holding() ? " (holds)" : "")
                              << (g.backend->frames_drawn() > drawn ? " drawn" : "") << "\n";
                    next += std::chrono::microseconds(41667);
                    if (next > Clock::now()) std::this_thread::sleep_until(next);
                    else next = Clock::now();
                }
                frames[1] += frames[0];  // the scene's load and its first frame: one wait for the player
                frames.erase(frames.begin());
                double worst = *std::max_element(frames.begin(), frames.end());
                double over = double(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 1000.0 / 24; }));
                return std::vector<double>{worst, over, double(frames.size()), double(script.exit_code())};
            }).values;
            if (v.size() != 4) continue;
            row(("the tour in a window at " + size_name(w, h) + ": its slowest frame").c_str(), v[0], 1000.0 / 24, "ms",
                "<= 1.0x the frame's budget");
            std::printf("  (%.0f of its %.0f frames took longer than 41.7 ms%s)\n", v[1], v[2], v[3] != 0 ? "; the script failed" : "");
        }
    }
}

// The title at rest in a window: the game's CPU over some seconds, beside a bare program that draws
// the title once and then redraws only the play button's square, 24 times a second.
void window_title() {
    const double seconds = std::getenv("DM_BENCH_TITLE_SECONDS") ? std::atof(std::getenv("DM_BENCH_TITLE_SECONDS")) : 30;
    for (auto [w, h] : phone_sizes()) {
        fs::path title = same_work_of("title-" + size_name(w, h) + ".txt", w, h, [](Game& g) {
            g.answered();
            g.engine->load_scene_now(0);
            for (int i = 0; i < 3; ++i) g.engine->step();
        });
        auto rect = in_child([w = w, h = h] {
            Game g(w, h);
            g.answered();
            g.engine->load_scene_now(0);
            g.engine->step();
            rt::Object* play = g.engine->find("BtnStart");
            if (!play) return std::vector<double>{};
            rt::Rect r = play->screen_rect();
            return std::vector<double>{r.x, h - (r.y + r.h), r.w, r.h};
        }).values;
        if (rect.size() != 4) continue;
        fs::path d = data_folder(R"({"Age": 30})");
        fs::path wait = write_script("title-rest.txt", "wait " + std::to_string(seconds) + "\nquit\n");
        Ran game = spawn(game_args(wait.string(), w, h, true, d));
        Ran bare = spawn({DM_BENCH_BARE, "--same-work", std::to_string(w), std::to_string(h), "--window", "--rest", std::to_string(seconds),
                          std::to_string(int(rect[0])), std::to_string(int(rect[1])), std::to_string(int(rect[2])),
                          std::to_string(int(rect[3])), title.string()});
        row(("the title at rest in a window at " + size_name(w, h) + ", CPU %").c_str(), 100 * game.cpu_s / (game.ms / 1000),
            100 * bare.cpu_s / (bare.ms / 1000), "%", "<= 1.3x drawing only the button's square");
    }
}

}  // namespace

// With --processes, only the figures measured on a running game program (start-up and memory). Any
// other arguments name the groups to run (start, load, sprite, redraw, curtain, overrun, memory,
// window), for profiling one of them; without any, every group runs.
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
    scratch();  // made here, so that the processes forked later share it
    std::printf("%-58s %14s %14s %8s   %s\n", "figure", "game", "bare", "ratio", "bare side / target");
    if (run("start", false)) process_startup();
    if (run("start", true)) startup();
    if (run("load", true)) scene_loads();
    if (run("sprite", true)) one_sprite();
    if (run("redraw", true)) redraws();
    if (run("curtain", true)) curtain_and_photo();
    if (run("overrun", true)) overrun();
    if (run("memory", false)) memory();
    if (run("window", true)) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Display display;
        if (display.ok) {
            window_redraws();
            window_tour();
            window_title();
        }
    }
    std::error_code ec;
    if (!std::getenv("DM_BENCH_KEEP")) fs::remove_all(scratch(), ec);
}
