// artgen: writes every sprite, sound, font and text the game loads into the resource folder.
//
//   artgen --out DIR              generate the whole set into DIR
//   artgen --contact-sheets DIR   one PNG grid per sprite family, each cell labelled, for review
//   artgen --compose-test FILE    dolls composed from the rig and the sprites, for review
//   artgen --web-icons DIR        the web page's application icons (icon-192.png, icon-512.png)
//   --scale K                     scale of the composed dolls (default 0.5)
//   --threads N                   worker threads (default: all cores)

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>

#include "Art.h"
#include "Paint.h"
#include "doll/Catalogue.h"
#include "doll/ResourcePaths.h"
#include "platform/media/HalfArt.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace artgen {

// Builds a list of drawing jobs, each with a path, a size and a draw callback, and turns it into
// the game's resources or into pictures for review. main fills the list once, then set_registry
// keeps a pointer to it and an index by path. generate and contact_sheets walk the list on worker
// threads, while compose_test and web_icons start from a Character, turn its rig layers into
// sprite paths and look the jobs up with find_job. Each mode draws its sprites afresh through
// render_job, so none depends on files another has written.
static const Jobs* g_jobs = nullptr;
static std::unordered_map<std::string, size_t> g_index;

// Keeps the pointer rather than a copy, so the list must outlive every find_job call. Jobs added
// afterwards stay out of the index until this runs again. If two jobs share a path, the later one
// wins the lookup.
void set_registry(const Jobs* jobs) {
    g_jobs = jobs;
    g_index.clear();
    for (size_t i = 0; i < jobs->size(); ++i) g_index[(*jobs)[i].path] = i;
}

// Returns null for a path no job draws, which compose reports as a missing sprite.
const Job* find_job(const std::string& path) {
    auto it = g_index.find(path);
    return it == g_index.end() ? nullptr : &(*g_jobs)[it->second];
}

// The caller owns the returned surface and must destroy it. Worker threads call this at the same
// time for different jobs, so the draw callbacks must not change state they share.
cairo_surface_t* render_job(const Job& job) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w, job.h);
    cairo_t* cr = cairo_create(s);
    // Round joins and caps are the starting state for every job; a draw callback can still set its
    // own.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    job.draw(cr);
    cairo_destroy(cr);
    // Finishes pending drawing so that the pixels can be read directly from the surface.
    cairo_surface_flush(s);
    return s;
}

}  // namespace artgen

namespace {

// Returns only after every index from 0 to n - 1 has been handled, so fn may capture the caller's
// locals by reference. fn runs on several threads at once and has to guard whatever it shares.
void parallel_for(size_t n, unsigned threads, const std::function<void(size_t)>& fn) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread, and a thread that
            // finishes early simply takes the next. Each thread stops on its first index past the
            // end: with n = 3 and 2 threads, the counter finishes at 5.
            for (size_t i = next++; i < n; i = next++) fn(i);
        });
    for (auto& th : pool) th.join();
}

// Biggest first, so no thread is left alone with a full-screen sprite at the end.
std::vector<size_t> by_area(const Jobs& jobs) {
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The stable sort keeps jobs of equal area in list order. Only positions are sorted, so the
    // indexes held by the registry stay valid.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return jobs[a].w * jobs[a].h > jobs[b].w * jobs[b].h; });
    return order;
}

bool copy_resource(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // This call overwrites ec, so an error in making the folder is not reported by itself; it
    // shows up as the copy failing.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "artgen: cannot copy %s to %s: %s\n", from.c_str(), to.c_str(), ec.message().c_str());
    return !ec;
}

bool write_fonts(const fs::path& out) {
    const fs::path fonts = "/usr/share/fonts/truetype/andika";
    bool ok = copy_resource(fonts / "Andika-Regular.ttf", out / "Fonts/Andika-Regular.ttf");
    // The copy stands before && so that it is still tried after an earlier one has failed; the
    // other way round, the first failure would skip the rest.
    ok = copy_resource(fonts / "Andika-Bold.ttf", out / "Fonts/Andika-Bold.ttf") && ok;
    // The distribution's copyright file carries the full SIL Open Font License text.
    ok = copy_resource("/usr/share/doc/fonts-sil-andika/copyright", out / "Fonts/OFL.txt") && ok;
    return ok;
}

int generate(const Jobs& jobs, const fs::path& out, unsigned threads) {
    auto t0 = std::chrono::steady_clock::now();
    // Atomic because the sound thread and the sprite workers can both count a failure.
    std::atomic<int> failures{0};
    std::vector<size_t> order = by_area(jobs);
    // Sounds are written on a thread of their own beside the sprite pool, so one thread more than
    // `threads` is at work.
    std::thread sounds([&] {
        if (!write_sounds(out.string())) ++failures;
    });
    parallel_for(order.size(), threads, [&](size_t k) {
        const Job& job = jobs[order[k]];
        cairo_surface_t* s = render_job(job);
        const fs::path file = out / (job.path + ".png");
        if (!write_sprite_png(s, file.string(), media::half_file(file, job.path)->string())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", job.path.c_str());
            ++failures;
        }
        cairo_surface_destroy(s);
    });
    // The sound thread must be joined before failures is read for the result and before `sounds`
    // goes out of scope.
    sounds.join();
    if (!write_fonts(out)) ++failures;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("artgen: %zu sprites, sounds and fonts in %s (%.1f s, %u threads)\n", jobs.size(), out.c_str(), secs,
                threads);
    return failures ? 1 : 0;
}

int contact_sheets(const Jobs& jobs, const fs::path& dir, unsigned threads) {
    std::map<std::string, std::vector<size_t>> fam;
    for (size_t i = 0; i < jobs.size(); ++i) fam[jobs[i].family].push_back(i);
    // The mutex makes a Sheet impossible to move, so sheets are held by unique_ptr. That also
    // keeps the raw pointers in `work` valid when the owner moves into the map.
    struct Sheet {
        cairo_surface_t* s;
        std::mutex m;
        int cols;
    };
    const int cell = 200, label = 34;
    std::map<std::string, std::unique_ptr<Sheet>> sheets;
    std::vector<std::pair<size_t, Sheet*>> work;
    for (auto& [name, idx] : fam) {
        auto sh = std::make_unique<Sheet>();
        sh->cols = std::min<int>(12, (int)idx.size());
        // Rounds up: 25 sprites in 12 columns give (25 + 11) / 12 = 3 rows.
        int rows = ((int)idx.size() + sh->cols - 1) / sh->cols;
        sh->s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sh->cols * cell, rows * (cell + label));
        cairo_t* cr = cairo_create(sh->s);
        cairo_set_source_rgb(cr, 0.86, 0.86, 0.9);
        cairo_paint(cr);
        // checker behind each cell so transparency shows
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < sh->cols; ++c)
                for (int yy = 0; yy < cell; yy += 20)
                    for (int xx = 0; xx < cell; xx += 20)
                        if (((xx + yy) / 20) % 2) {
                            // Only adds the square to the current path; the single cairo_fill
                            // after the loops paints them all in the lighter colour.
                            cairo_rectangle(cr, c * cell + xx, r * (cell + label) + yy, 20, 20);
                        }
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.97);
        cairo_fill(cr);
        cairo_destroy(cr);
        for (size_t i : idx) work.push_back({i, sh.get()});
        sheets[name] = std::move(sh);
    }
    // Lists each sheet's jobs in family order, so a sprite's place in the list is its cell,
    // whichever thread draws it and when.
    std::map<Sheet*, std::vector<size_t>> pos;
    for (auto& [name, idx] : fam)
        for (size_t k = 0; k < idx.size(); ++k) pos[sheets[name].get()].push_back(idx[k]);
    parallel_for(work.size(), threads, [&](size_t k) {
        auto [i, sh] = work[k];
        // Every sheet got its entry before the workers started, so this lookup inserts nothing
        // into the shared map.
        const auto& list = pos[sh];
        size_t slot = std::find(list.begin(), list.end(), i) - list.begin();
        // Slot 14 on a 12-column sheet falls in column 2, row 1, whose cell starts at x = 400, y =
        // 234.
        int c = int(slot) % sh->cols, r = int(slot) / sh->cols;
        cairo_surface_t* s = render_job(jobs[i]);
        // Taken after render_job, so sprites of one family are still rendered in parallel and only
        // the drawing onto their common sheet waits its turn.
        std::lock_guard lock(sh->m);
        cairo_t* cr = cairo_create(sh->s);
        paint_fitted(cr, s, c * cell + 4, r * (cell + label) + 4, cell - 8, cell - 8, false, 1.0);
        std::string tail = jobs[i].path.substr(jobs[i].path.rfind('/') + 1);
        // For these paths the label keeps the Forma folder as well as the file name, since the
        // last part alone would not tell which shape it belongs to.
        if (jobs[i].path.find("/Forma") != std::string::npos) tail = jobs[i].path.substr(jobs[i].path.rfind("Forma"));
        // Long labels shrink to fit the cell: 10 characters would give 36.1 and are capped at 20,
        // while 38 characters give 9.5.
        double size = std::min(20.0, 190.0 / std::max<size_t>(1, tail.size()) * 1.9);
        text(cr, tail, c * cell + cell / 2.0, r * (cell + label) + cell + label / 2.0, size, hex(0x332244), false);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    });
    fs::create_directories(dir);
    for (auto& [name, sh] : sheets) {
        write_png(sh->s, (dir / (name + ".png")).string());
        cairo_surface_destroy(sh->s);
    }
    std::printf("artgen: %zu contact sheets in %s\n", sheets.size(), dir.c_str());
    return 0;
}

// The portrait as the album viewer paints it: layer name -> path, or empty when hidden.
std::string portrait_path(const Character& d, std::string_view layer) {
    using namespace paths;
    // The path is built before v is tested, so the path functions are also called with 0 for a
    // hidden part.
    auto opt = [](int v, std::string p) { return v ? p : std::string(); };
    if (layer == "Culoare") return body::skin(d.Culoare);
    if (layer == "Mana") return body::hand(d.Culoare);
    if (layer == "Ochi") return opt(d.FormaOchi, body::eyes(d.Culoare, d.FormaOchi));
    if (layer == "Lentile") return body::lenses(d.MakeupLentile, d.FormaOchi);
    if (layer == "Gene") return body::lashes(d.FormaOchi);
    if (layer == "Sprancene") return body::brows(d.Sprancene, d.MakeupSprancene);
    if (layer == "Gura") return body::lips(d.FormaGura, d.MakeupRuj);
    // Hidden only when both values are 0. With Culoare 3 and Nas 0 the portrait still asks for a
    // nose, whereas closeup_path returns nothing.
    if (layer == "Nas") return opt(d.Nas || d.Culoare, body::nose(d.Culoare, d.Nas));
    if (layer == "Fard") return opt(d.MakeupFard, body::eyeshadow(d.FormaOchi, d.MakeupFard));
    if (layer == "Blush") return opt(d.MakeupBlush, body::blush(d.MakeupBlush));
    // The garments and the box's parts: the item, or with none the default or nothing.
    for (const catalogue::Station& s : {catalogue::dressup::kStation, catalogue::box::kStation})
        for (const catalogue::Category& c : s.categories) {
            if (layer != c.layer) continue;
            // c.field is a pointer to a member of Character, so the catalogue itself says which
            // setting drives the layer.
            const int v = d.*c.field;
            // At 0, a category marked Hides yields no path, while the others ask for sprite 0 as
            // their default.
            return c.off == catalogue::Off::Hides ? opt(v, c.sprite(v)) : c.sprite(v);
        }
    return {};
}

// The counterpart of portrait_path for the close-up table, with paths from `face` instead of
// `body`. A layer it doesn't know gives an empty path, which compose skips.
std::string closeup_path(const Character& d, std::string_view layer) {
    using namespace paths;
    auto opt = [](int v, std::string p) { return v ? p : std::string(); };
    if (layer == "Culoare") return face::skin(d.Culoare);
    if (layer == "Coafura") return face::hair(d.Coafura);
    if (layer == "Ochi") return opt(d.FormaOchi, face::eyes(d.FormaOchi, d.Culoare));
    if (layer == "Lentile") return face::lenses(d.FormaOchi, d.MakeupLentile);
    if (layer == "Gene") return face::lashes(d.FormaOchi);
    if (layer == "Sprancene") return face::brows(d.Sprancene, d.MakeupSprancene);
    if (layer == "Gura") return face::lips(d.FormaGura, d.MakeupRuj);
    if (layer == "Nas") return opt(d.Nas, face::nose(d.Nas, d.Culoare));
    if (layer == "Fard") return opt(d.MakeupFard, face::eyeshadow(d.FormaOchi, d.MakeupFard));
    if (layer == "Blush") return opt(d.MakeupBlush, face::blush(d.MakeupBlush));
    return {};
}

// Paints in table order, so later layers cover earlier ones. `missing` is added to and never
// reset, letting a caller total it over several calls.
void compose(cairo_t* cr, std::span<const rig::Layer> table, const std::function<std::string(std::string_view)>& path_of,
             int& missing) {
    for (const rig::Layer& l : table) {
        std::string p = path_of(l.name);
        if (p.empty()) continue;
        const Job* j = find_job(p);
        if (!j) {
            std::fprintf(stderr, "compose: no sprite at %s\n", p.c_str());
            ++missing;
            continue;
        }
        // A size mismatch is only reported: the sprite is still painted at its own size and
        // doesn't count as missing.
        if (j->w != l.w || j->h != l.h) std::fprintf(stderr, "compose: %s is %dx%d, layer %dx%d\n", p.c_str(), j->w, j->h, l.w, l.h);
        cairo_surface_t* s = render_job(*j);
        // The layer offset goes through the caller's current transform, so the same table works at
        // any scale.
        cairo_set_source_surface(cr, s, l.x, l.y);
        cairo_paint(cr);
        cairo_surface_destroy(s);
    }
}

int compose_test(const fs::path& file, double k) {
    std::vector<Character> dolls;
    dolls.push_back(Character{});  // blank
    Character full;
    full.Culoare = 3; full.FormaGura = 1; full.Nas = 2; full.FormaOchi = 1; full.Sprancene = 2;
    full.Pantofi = 2; full.Bluza = 3; full.Fusta = 2; full.Coliere = 2; full.Coafura = 1; full.Poseta = 3;
    full.Coronita = 1; full.Colanti = 1; full.Jacheta = 1; full.MakeupRuj = 2; full.MakeupLentile = 1;
    full.MakeupFard = 1; full.MakeupSprancene = 0; full.MakeupBlush = 1; full.Cutie = 2; full.Rama = 1;
    full.Elemente = 1; full.Sticker = 1;
    dolls.push_back(full);
    // The fixed seed gives the same dolls on every run, so two sheets can be compared. Adding or
    // reordering draws below changes all the values that follow.
    std::mt19937 rng(7);
    // Gives 0 to hi inclusive, where 0 is the unset value.
    auto r = [&](int hi) { return int(rng() % (hi + 1)); };
    for (int k = 0; k < 6; ++k) {
        Character d;
        constexpr int F = catalogue::face::kItems, M = catalogue::makeup::kItems, D = catalogue::dressup::kItems,
                      B = catalogue::box::kItems;
        d.Culoare = r(F); d.FormaGura = r(F); d.Nas = r(F); d.FormaOchi = r(F); d.Sprancene = r(F);
        d.MakeupRuj = r(M); d.MakeupLentile = r(M); d.MakeupFard = r(M); d.MakeupSprancene = r(M); d.MakeupBlush = r(M);
        d.Coafura = r(D); d.Pantofi = r(D); d.Coliere = r(D); d.Poseta = r(D); d.Coronita = r(D);
        d.Colanti = rng() % 2 ? r(D) : 0; d.Jacheta = rng() % 3 == 0 ? r(D) : 0;
        // Either a dress, or a top with a skirt or trousers. 1 + r(D - 1) gives 1 to D, so the
        // chosen garment is never 0; with D = 5, r(4) gives 0 to 4 and the result is 1 to 5.
        if (rng() % 2) d.Rochii = 1 + r(D - 1);
        else {
            d.Bluza = 1 + r(D - 1);
            if (rng() % 2) d.Fusta = 1 + r(D - 1); else d.Pantaloni = 1 + r(D - 1);
        }
        d.Cutie = r(B); d.Rama = r(B); d.Elemente = r(B); d.Sticker = r(B);
        dolls.push_back(d);
    }
    const int pw = rig::kPortraitWidth, ph = rig::kPortraitHeight, cw = rig::kCloseupWidth, ch = rig::kCloseupHeight;
    // The eight dolls fill two rows of four: (8 + 3) / 4 = 2.
    const int cols = 4, rows = (int)(dolls.size() + cols - 1) / cols;
    const int cellw = std::max(pw, cw);
    const int W = int(cols * cellw * k), H = int(rows * (ph + ch) * k);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.85);
    cairo_paint(cr);
    int missing = 0;
    for (size_t i = 0; i < dolls.size(); ++i) {
        const Character& d = dolls[i];
        int c = int(i) % cols, rr = int(i) / cols;
        cairo_save(cr);
        // This shift comes before the scale, so it is multiplied by k; the later ones are in
        // unscaled rig units.
        cairo_translate(cr, c * cellw * k, rr * (ph + ch) * k);
        cairo_scale(cr, k, k);
        cairo_translate(cr, (cellw - pw) / 2.0, 0);
        compose(cr, rig::kPortrait, [&](std::string_view l) { return portrait_path(d, l); }, missing);
        // Takes back the portrait's centring, centres the close-up instead and moves down below
        // the portrait. With cellw 600, pw 400 and cw 600, the 100 added above is removed and
        // nothing replaces it.
        cairo_translate(cr, -(cellw - pw) / 2.0 + (cellw - cw) / 2.0, ph);
        cairo_rectangle(cr, 0, 0, cw, ch);
        cairo_set_source_rgb(cr, 1.0, 0.93, 0.96);
        cairo_fill(cr);
        compose(cr, rig::kCloseup, [&](std::string_view l) { return closeup_path(d, l); }, missing);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    write_png(sheet, file.string());
    cairo_surface_destroy(sheet);
    std::printf("artgen: composed %zu dolls into %s\n", dolls.size(), file.c_str());
    return missing ? 1 : 0;
}

// The application's icon at `size` pixels: a made-up doll's face on the game's pink, in a rounded
// square with room around it for the shapes a phone cuts icons to.
int web_icons(const fs::path& dir) {
    Character d;
    d.Culoare = 3; d.FormaGura = 1; d.Nas = 2; d.FormaOchi = 1; d.Sprancene = 2; d.Coafura = 1;
    d.MakeupRuj = 2; d.MakeupLentile = 1; d.MakeupBlush = 1;
    fs::create_directories(dir);
    int missing = 0;
    for (int size : {192, 512}) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1.0, 0.84, 0.92);
        // Covers the whole square, corners included, so the icon has no transparent pixels.
        cairo_paint(cr);
        const double cw = rig::kCloseupWidth, ch = rig::kCloseupHeight;
        // The longer side of the close-up takes 80% of the icon: 409.6 pixels at size 512, leaving
        // 51.2 on either side.
        const double k = 0.8 * size / std::max(cw, ch);
        cairo_translate(cr, (size - cw * k) / 2, (size - ch * k) / 2);
        cairo_scale(cr, k, k);
        compose(cr, rig::kCloseup, [&](std::string_view l) { return closeup_path(d, l); }, missing);
        cairo_destroy(cr);
        write_png(s, (dir / ("icon-" + std::to_string(size) + ".png")).string());
        cairo_surface_destroy(s);
    }
    return missing ? 1 : 0;
}

}  // namespace

// Cores this process may run on (a CI runner or taskset may allow fewer than the machine has).
unsigned usable_cores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

int main(int argc, char** argv) {
    std::string out, sheets, compose_file, icons;
    double scale = 0.5;  // of the composed dolls
    // --threads replaces this, with values below 1 raised to 1 so that parallel_for always has a
    // worker.
    unsigned threads = usable_cores();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            // Steps i past the value, so the loop doesn't read it as an option.
            return argv[++i];
        };
        if (a == "--out") out = value();
        else if (a == "--contact-sheets") sheets = value();
        else if (a == "--compose-test") compose_file = value();
        else if (a == "--web-icons") icons = value();
        else if (a == "--scale") scale = std::atof(value().c_str());
        else if (a == "--threads") threads = std::max(1, std::atoi(value().c_str()));
        else {
            std::fprintf(stderr, "usage: artgen [--out DIR] [--contact-sheets DIR] [--compose-test FILE] [--web-icons DIR] [--threads N]\n");
            return 2;
        }
    }
    if (out.empty() && sheets.empty() && compose_file.empty() && icons.empty()) {
        std::fprintf(stderr, "usage: artgen [--out DIR] [--contact-sheets DIR] [--compose-test FILE] [--web-icons DIR] [--threads N]\n");
        return 2;
    }
    Jobs jobs;
    add_doll_jobs(jobs);
    add_box_jobs(jobs);
    add_icon_jobs(jobs);
    add_ui_jobs(jobs);
    // Has to follow the add_ calls, since the index covers only the jobs present now, and come
    // before any mode that composes dolls.
    set_registry(&jobs);
    int rc = 0;
    // The modes can be combined in one run. Each returns 0 or 1, so the exit code is 1 if any of
    // them reports a failure, and the later ones still run.
    if (!out.empty()) rc |= generate(jobs, out, threads);
    if (!sheets.empty()) rc |= contact_sheets(jobs, sheets, threads);
    if (!compose_file.empty()) rc |= compose_test(compose_file, scale);
    if (!icons.empty()) rc |= web_icons(icons);
    return rc;
}
