// Filing a doll and exporting a photo, each beside the bare cost of the same work, with the ratios.
//   filing:  SaveDataAddElement on an album of 10  vs  the same bytes written with fsync and rename
//   photo:   the game's picture of the box scene read back and handed to the gallery bridge (encode +
//            atomic write)  vs  the same screen read back and encoded alone
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "album/SerilizeElements.h"
#include "doll/DollRules.h"
#include "doll/CharacterInit.h"
#include "platform/core/Engine.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "platform/device/Gallery.h"
#include "platform/media/Png.h"
#include "platform/media/Picture.h"
#include "platform/sdl/Backend.h"
#include "scenes/Scenes.h"

namespace {
namespace fs = std::filesystem;

struct Scratch {
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "dm-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Doll k: every field the game lets a doll fill at once holds a number of its category.
Character doll(int k) {
    Character c;
    int v = k;
    for (auto& f : kCharacterFields)
        if (f.member != &Character::MakeupGene && f.member != &Character::Rochii && f.member != &Character::Pantaloni)
            c.*f.member = v++ % highest_item(f.member) + 1;
    return c;
}

// The album file's text for dolls 0..n-1, as the store writes it.
std::string album_text(int n, const fs::path& dir) {
    rt::set_data_dir(dir / "make");
    SerilizeElements store;
    for (int k = 0; k < n; ++k) store.Seriz.Poze.push_back(doll(k));
    store.SaveData(store.Seriz);
    auto text = rt::files::read_text(dir / "make" / "Saves.json").value_or("");
    rt::set_data_dir(dir);
    return text;
}

void BM_FileADollOnAnAlbumOf10(benchmark::State& state) {
    Scratch tmp;
    rt::set_data_dir(tmp.path);
    const std::string ten = album_text(10, tmp.path);
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    SerilizeElements* store = nullptr;
    engine.set_build_list({{"Cutie", [&](rt::Scene& s) { store = &s.add_root("Album").add<SerilizeElements>(); }}});
    engine.load_scene_now(0);
    for (auto _ : state) {
        state.PauseTiming();
        rt::files::replace_whole(tmp.path / "Saves.json", ten);
        *CharacterInit::Personaj = doll(10);
        state.ResumeTiming();
        store->SaveDataAddElement();
    }
    if (store->Seriz.Poze.size() != 11) state.SkipWithError("the doll was not filed");
}

// The same 11-doll bytes, written the bare way: temporary file, write, fsync, rename, fsync folder.
void BM_BareWriteOfTheSameBytes(benchmark::State& state) {
    Scratch tmp;
    const std::string eleven = album_text(11, tmp.path);
    const fs::path file = tmp.path / "Saves.json", part = tmp.path / "Saves.json.part";
    for (auto _ : state) {
        int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && ::write(fd, eleven.data(), eleven.size()) == static_cast<ssize_t>(eleven.size()) &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        ok = ok && ::rename(part.c_str(), file.c_str()) == 0;
        int dir = ::open(tmp.path.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        if (!ok) state.SkipWithError("write failed");
    }
}

BENCHMARK(BM_FileADollOnAnAlbumOf10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// A screen-like picture as the frame holds it: pastel background, a few flat shapes with edges, a
// soft gradient.
media::Pixels screen_like() {
    media::Pixels p = media::Pixels::unfilled(1080, 1920);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            int dx = x - 540, dy = y - 800;
            bool doll = dx * dx / 4 + dy * dy / 16 < 40000;
            bool button = (y > 1700 && y < 1860 && (x / 180) % 2 == 0);
            std::uint32_t r = doll ? 240 : button ? 90 : 200 + y / 40;
            std::uint32_t g = doll ? 190 : button ? 170 : 220 - y / 60;
            std::uint32_t b = doll ? 200 : button ? 250 : 235;
            p.at(x, y) = 0xff000000u | r << 16 | g << 8 | b;
        }
    return p;
}

// The box scene drawn headless at 1080 x 1920, as the photo is taken of it.
struct BoxScreen {
    Scratch tmp;
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<sdl::Backend> backend;
    BoxScreen() {
        rt::set_data_dir(tmp.path);
        rt::set_pictures_dir(tmp.path);
        engine = std::make_unique<rt::Engine>(rt::EngineOptions{.resources = DM_BENCH_RESOURCES, .fixed_step = true});
        backend = std::make_unique<sdl::Backend>(*engine, sdl::BackendOptions{true, 1080, 1920, "bench"});
        engine->set_target_fps(24);
        engine->set_build_list(scenes::build_list());
        engine->load_scene_now(5);
        for (int i = 0; i < 5; ++i) engine->step();
    }
};

void BM_ExportPhotoAsTheBridgeDoes(benchmark::State& state) {
    BoxScreen box;
    for (auto _ : state) {
        auto written = device::write_gallery_picture(media::read_canvas(*box.engine), "Pictures/Doll Makeover", "2024-03-05 14-07-09.png");
        state.PauseTiming();
        if (!written) state.SkipWithError("not saved");
        else fs::remove(*written);
        state.ResumeTiming();
    }
}

void BM_BareReadBackAndEncodeOfTheScreen(benchmark::State& state) {
    BoxScreen box;
    for (auto _ : state) benchmark::DoNotOptimize(media::encode_png(media::read_screen(*box.engine), media::PngSpeed::Fast));
}

// What the frame loop itself pays to hand a captured picture to the gallery.
void BM_HandingThePictureOver(benchmark::State& state) {
    Scratch tmp;
    rt::set_pictures_dir(tmp.path);
    const auto picture = screen_like();
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = picture;
        state.ResumeTiming();
        device::save_image_to_gallery(media::ScaledPicture(std::move(copy), 1080, 1920), "Pictures/Doll Makeover", "hand-over.png");
        state.PauseTiming();
        device::wait_for_gallery();  // the worker's encode and write, not the frame's share
        fs::remove_all(tmp.path / "Doll Makeover");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ExportPhotoAsTheBridgeDoes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadBackAndEncodeOfTheScreen)->Unit(benchmark::kMillisecond);
// A fixed count: each round also waits untimed for the worker's ~60 ms.
BENCHMARK(BM_HandingThePictureOver)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Prints the usual table, remembering each run's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::map<std::string, double> seconds;
};

void ratio(const RatioReporter& r, const char* what, const char* a, const char* b) {
    auto x = r.seconds.find(a), y = r.seconds.find(b);
    if (x == r.seconds.end() || y == r.seconds.end() || y->second <= 0) return;
    std::printf("%-44s %8.3g x  (%s / %s)\n", what, x->second / y->second, a, b);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    ratio(reporter, "filing a doll vs the bare write:", "BM_FileADollOnAnAlbumOf10", "BM_BareWriteOfTheSameBytes");
    ratio(reporter, "exporting a photo vs reading back and encoding:", "BM_ExportPhotoAsTheBridgeDoes", "BM_BareReadBackAndEncodeOfTheScreen");
    ratio(reporter, "the frame loop's share vs the same:", "BM_HandingThePictureOver/iterations:30", "BM_BareReadBackAndEncodeOfTheScreen");
    benchmark::Shutdown();
}
