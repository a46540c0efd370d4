// The runtime's costs beside their floors, in one run:
//   - an idle static screen at 24 fps (nothing changes, so nothing is redrawn) beside a bare loop that
//     only sleeps, and beside redrawing every frame;
//   - drawing a station-like frame (background, 25 layers, 30 icons) beside plain copies of the same
//     textures;
//   - loading a scene with those sprites (decoded on several threads, trimmed, scaled once) and its
//     first frame, beside decoding the same PNG files with libpng on 8 threads.
// Sprites come from the build's resources (the dress-up art); missing art is generated.

#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/media/Pixels.h"
#include "platform/sdl/Backend.h"
#include "platform/ui/Image.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Counts the CPU time of the whole process, so work done on the engine's other threads is included
// and a percentage built from it can exceed 100.
double cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}
// The steady clock has no meaningful zero and never jumps back, so only differences between two
// readings are used.
double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The sprites of a station: a background, 25 doll layers, 30 item icons, by resource path.
struct Station {
    fs::path root;
    std::string background;
    std::vector<std::string> layers, icons;
    // Set only when the art is painted here. It keeps the temporary directory object alive for as
    // long as root points into it, and makes a Station movable but not copyable.
    std::unique_ptr<testing_support::TempDir> generated;

    std::vector<std::string> all() const {
        std::vector<std::string> v{background};
        v.insert(v.end(), layers.begin(), layers.end());
        v.insert(v.end(), icons.begin(), icons.end());
        return v;
    }
};

// Returns at most n paths, relative to root and without the .png extension, which callers append
// again when they open a file. A missing folder gives an empty list.
std::vector<std::string> pngs_under(const fs::path& root, const std::string& folder, std::size_t n) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(root / folder, ec))
        if (e.path().extension() == ".png") out.push_back(fs::relative(e.path(), root).replace_extension().string());
    // Directory iteration has no defined order, so sorting before the cut makes the same files get
    // picked in every run.
    std::sort(out.begin(), out.end());
    if (out.size() > n) out.resize(n);
    return out;
}

// The lambda runs once, on the first call; later calls return the same object, so every benchmark
// measures the same sprites.
const Station& station() {
    static Station s = [] {
        Station st;
        st.root = DM_BENCH_RESOURCES;
        st.background = "Sprites/UI/Backgrounds/Dressup";
        st.layers = pngs_under(st.root, "Sprites/ElementeDressup", 25);
        st.icons = pngs_under(st.root, "Sprites/ButoaneDressup", 30);
        // All or nothing: 24 layers, 29 icons or a missing background reject the found art
        // entirely, because all the paths share one root.
        if (st.layers.size() == 25 && st.icons.size() == 30 && fs::exists(st.root / (st.background + ".png"))) return st;
        // No art in this build: paint stand-ins of the same sizes.
        st.generated = std::make_unique<testing_support::TempDir>();
        st.root = st.generated->path();
        // A fixed seed gives the painted sprites the same colours in every run.
        std::mt19937 rng(7);
        // Returns a painter for a filled ellipse with radii 0.4w and 0.45h on a transparent
        // ground. At 760 by 1500 the centre is (380, 750) and the radii are 304 and 675, leaving
        // clear margins of about 76 and 75 pixels for trimming. The inner lambda copies its
        // captures because it outlives this call's parameters.
        auto blob = [&](int w, int h, std::uint32_t colour) {
            return [=](int x, int y) {
                float dx = (x - w / 2.0f) / (w * 0.4f), dy = (y - h / 2.0f) / (h * 0.45f);
                return dx * dx + dy * dy < 1 ? colour : 0u;
            };
        };
        // An opaque gradient that needs no trimming: the pixel at (540, 960) becomes 0xff7f007f.
        testing_support::write_rgba_png(st.root / "Sprites/bg.png", 1080, 1920, [](int x, int y) { return 0xff000000u | (x * 255 / 1080) << 16 | (y * 255 / 1920); });
        st.background = "Sprites/bg";
        // The search may have filled these lists partly, and those paths would not exist under the
        // new root.
        st.layers.clear();
        st.icons.clear();
        for (int i = 0; i < 25; ++i) {
            std::string p = "Sprites/layer" + std::to_string(i);
            // The OR forces the top byte to 0xff, so the ellipse is opaque whatever colour the
            // generator yields.
            testing_support::write_rgba_png(st.root / (p + ".png"), 760, 1500, blob(760, 1500, 0xff000000u | rng()));
            st.layers.push_back(p);
        }
        for (int i = 0; i < 30; ++i) {
            std::string p = "Sprites/icon" + std::to_string(i);
            testing_support::write_rgba_png(st.root / (p + ".png"), 256, 256, blob(256, 256, 0xff000000u | rng()));
            st.icons.push_back(p);
        }
        return st;
    }();
    return s;
}

// The station laid out like the dress-up screen: the doll's layers over the background, icons in a grid.
void build_station(rt::Scene& scene) {
    const Station& st = station();
    rt::Object& canvas = scene.add_root("Canvas");
    canvas.rect.stretch();
    auto& res = canvas.engine()->resources();
    // Collapses both anchors and the pivot to one corner, so position and size are plain numbers
    // that do not depend on stretching.
    auto place = [](rt::Object& o, float x, float y, float w, float h) {
        o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
        o.rect.position = {x, y};
        o.rect.size = {w, h};
    };
    rt::Object& bg = canvas.add_child("Background");
    bg.rect.stretch();
    bg.add<ui::Image>().set_sprite(res.sprite(st.background));
    for (std::size_t i = 0; i < st.layers.size(); ++i) {
        rt::Object& l = canvas.add_child("Layer" + std::to_string(i));
        auto s = res.sprite(st.layers[i]);
        // All layers share one position and overlap heavily. A sprite that came back null still
        // gets a box of the painted size.
        place(l, 40, 300, s ? s->width : 760, s ? s->height : 1500);
        l.add<ui::Image>().set_sprite(s);
    }
    for (std::size_t i = 0; i < st.icons.size(); ++i) {
        rt::Object& b = canvas.add_child("Icon" + std::to_string(i));
        auto s = res.sprite(st.icons[i]);
        // Six columns with a pitch of 175, leaving gaps of 25 between boxes of 150. Icon 8 lands
        // in column 2, row 1, at (370, 195); the integer division i / 6 picks the row.
        place(b, 20 + (i % 6) * 175.0f, 20 + (i / 6) * 175.0f, 150, 150);
        b.add<ui::Image>().set_sprite(s);
    }
}

// The engine is declared before the backend because the backend is constructed from it;
// destruction then runs in the opposite order.
struct Game {
    rt::Engine engine;
    sdl::Backend backend;
    explicit Game(bool fixed) : engine(rt::EngineOptions{.resources = station().root, .fixed_step = fixed}),
                                backend(engine, sdl::BackendOptions{true, 540, 960, "bench"}) {
        engine.set_target_fps(24);
        // The list must be set before the load, which names its scene by index. The step that
        // follows takes the first frame here, outside the timed loops.
        engine.set_build_list({{"Station", build_station}});
        engine.load_scene_now(0);
        engine.step();
    }
};

// --- idle CPU

void run_idle(benchmark::State& state, bool redraw_every_frame) {
    Game game(false);
    for (auto _ : state) {
        // Both clocks start after the Game is built, so its loading does not count towards the
        // percentage.
        double c0 = cpu_seconds(), w0 = wall_seconds();
        for (int i = 0; i < 48; ++i) {  // two seconds at 24 frames per second, sleeping between frames
            if (redraw_every_frame) game.backend.force_redraw();
            game.engine.step();
            // Deadlines are counted from w0 rather than from the last wake-up, so oversleeping
            // does not add up: the first is w0 + 1/24 and the last w0 + 2. A late frame sleeps for
            // zero seconds and the loop catches up.
            double next = w0 + (i + 1) / 24.0;
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, next - wall_seconds())));
        }
        // For example, 0.05 CPU seconds over 2 wall seconds gives 2.5.
        state.counters["cpu_%"] = 100 * (cpu_seconds() - c0) / (wall_seconds() - w0);
        state.counters["drawn"] = static_cast<double>(game.backend.frames_drawn());
    }
}
void BM_IdleStaticScreen_24fps(benchmark::State& state) { run_idle(state, false); }
void BM_IdleRedrawingEveryFrame_24fps(benchmark::State& state) { run_idle(state, true); }
// Keeps the same deadlines as run_idle but calls no engine, so what remains is the cost of the
// clocks and sleeps.
void BM_IdleBareSleepingLoop_24fps(benchmark::State& state) {
    for (auto _ : state) {
        double c0 = cpu_seconds(), w0 = wall_seconds();
        for (int i = 0; i < 48; ++i) {
            double next = w0 + (i + 1) / 24.0;
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, next - wall_seconds())));
        }
        state.counters["cpu_%"] = 100 * (cpu_seconds() - c0) / (wall_seconds() - w0);
    }
}
// One iteration already lasts two seconds. Iterations and UseRealTime also add suffixes to the
// reported name, which main must repeat exactly.
BENCHMARK(BM_IdleStaticScreen_24fps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBareSleepingLoop_24fps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleRedrawingEveryFrame_24fps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// --- drawing a frame

void BM_DrawStationFrame(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) {
        // The scene does not change between steps, so without this the loop would time frames that
        // draw nothing.
        game.backend.force_redraw();
        game.engine.step();
    }
}
void BM_PlainCopiesOfTheSameTextures(benchmark::State& state) {
    Game game(true);
    // Gathered once before timing, so the loop pays for neither the object walk nor the layout.
    // Objects without an image or a sprite are left out.
    std::vector<std::pair<rt::SpritePtr, rt::Rect>> items;
    game.engine.each_object([&](rt::Object& o) {
        if (auto* img = o.get<ui::Image>(); img && img->sprite()) items.emplace_back(img->sprite(), o.screen_rect());
    });
    for (auto _ : state) game.backend.draw_plain(items);
}
BENCHMARK(BM_DrawStationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopiesOfTheSameTextures)->Unit(benchmark::kMillisecond);

// --- loading a scene

void BM_SceneLoadAndFirstFrame(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) {
        // Must come before the load; otherwise later iterations would find the sprites already
        // cached and skip the decoding being measured.
        game.engine.resources().clear_cache();
        game.engine.load_scene_now(0);
        game.engine.step();  // the first frame waits for every sprite and makes its texture
    }
}
void BM_BareParallelDecodeOfItsSprites(benchmark::State& state) {
    const Station& st = station();
    const std::vector<std::string> paths = st.all();
    for (auto _ : state) {
        std::vector<std::thread> pool;
        // Each thread copies its own t, since the loop variable changes while threads start; the
        // rest is captured by reference, which holds because all are joined within the iteration.
        for (int t = 0; t < 8; ++t)
            pool.emplace_back([&, t] {
                // Strides of 8 split the files without a lock: thread 3 takes 3, 11, 19 and so on.
                // With 56 files each thread gets 7.
                for (std::size_t i = t; i < paths.size(); i += 8) {
                    png_image img{};
                    img.version = PNG_IMAGE_VERSION;
                    if (!png_image_begin_read_from_file(&img, (st.root / (paths[i] + ".png")).c_str())) continue;
                    // Set between the two read calls: the first fills in the file's own format,
                    // and the second converts to the one requested here.
                    img.format = PNG_FORMAT_BGRA;
                    // PNG_IMAGE_SIZE is in bytes, so a 256 by 256 image needs 262144 / 4 = 65536
                    // elements. The plain new leaves them uninitialised, sparing a pointless
                    // clear.
                    std::unique_ptr<std::uint32_t[]> pixels(new std::uint32_t[PNG_IMAGE_SIZE(img) / 4]);
                    png_image_finish_read(&img, nullptr, pixels.get(), 0, nullptr);
                    benchmark::DoNotOptimize(pixels.get());
                }
            });
        for (auto& th : pool) th.join();
    }
}
// Wall time is needed because the decoding happens on other threads, which the main thread's CPU
// time would miss.
BENCHMARK(BM_SceneLoadAndFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareParallelDecodeOfItsSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, remembering each run's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            // The adjusted time is per iteration in the run's own unit; dividing by the
            // multiplier, 1000 for milliseconds, turns 40 ms into 0.04.
            seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (auto c = r.counters.find("cpu_%"); c != r.counters.end()) cpu[r.benchmark_name()] = c->second;
        }
    }
    std::map<std::string, double> seconds, cpu;
};

// Prints nothing if either name is absent, as when a filter skipped that benchmark, or if the
// divisor is not positive.
void ratio(const std::map<std::string, double>& m, const char* what, const char* a, const char* b) {
    auto x = m.find(a), y = m.find(b);
    if (x == m.end() || y == m.end() || y->second <= 0) return;
    std::printf("%-48s %8.3g x  (%s / %s)\n", what, x->second / y->second, a, b);
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, and has to precede the run for them to apply.
    benchmark::Initialize(&argc, argv);
    RatioReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\n");
    const char* idle = "BM_IdleStaticScreen_24fps/iterations:1/real_time";
    const char* bare = "BM_IdleBareSleepingLoop_24fps/iterations:1/real_time";
    ratio(r.cpu, "idle CPU vs a bare sleeping loop:", idle, bare);
    // These two were registered without UseRealTime, so their names carry no suffix, though the
    // stored times are still wall times.
    ratio(r.seconds, "a station frame vs plain copies of its textures:", "BM_DrawStationFrame", "BM_PlainCopiesOfTheSameTextures");
    ratio(r.seconds, "a scene load vs an 8-thread decode of its files:", "BM_SceneLoadAndFirstFrame/real_time",
          "BM_BareParallelDecodeOfItsSprites/real_time");
    benchmark::Shutdown();
}
