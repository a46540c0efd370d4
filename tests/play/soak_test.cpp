// The soak: random play over the real game, headless, from a fixed seed, with the simulated
// advertising network answering every load (one run with adverts, one where none fills, one
// offline). Taps on whatever is shown (and anywhere), drags, back presses, photos, pauses, and now and
// then the game closed and started again on the same data. After every action the doll and the album
// keep their rules, no step fails, no half-written or moved-aside file appears, every photo is a
// whole picture, the player always has something to tap, no address leaves the game and the banner
// is hidden only under the exit dialog; after every frame one transition at a time: no scene loads
// but at the end of a transition, and none opens a dialog while it runs.
//
//   DM_SOAK_SEED=N       the seed (default 1); a failure names it with the actions that led there
//   DM_SOAK_SECONDS=S    how long to play, shared by the three networks (default 25 s on the
//                        sanitizer build, 8 s otherwise)
//   DM_SOAK_TRACE=1      print every action with the scene it left the game in
//
// A long run: DM_SOAK_SECONDS=1800 DM_SOAK_SEED=7 build/asan/soak_tests (see the README).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "album/LoadBox.h"
#include "doll/CharacterInit.h"
#include "doll/DollJson.h"
#include "doll/DollKeeper.h"
#include "doll/DollRules.h"
#include "doll/ResourcePaths.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/media/Png.h"
#include "platform/sdl/Backend.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/PointerTarget.h"
#include "app/Launch.h"
#include "scenes/Scenes.h"
#include "shell/GeneralManager.h"
#include "shell/ParentGate.h"
#include "shell/Tranzition.h"
#include "support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#define DM_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DM_SOAK_SANITIZED 1
#endif
#endif

namespace {
namespace fs = std::filesystem;

constexpr int kFps = 24;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kStrandedFrames = kFps * 20;  // longer than any transition or advert without a control

long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// One run of the game on a data folder that outlives it, as a player closing and opening the game,
// over the simulated advertising network.
class Session {
public:
    Session(const fs::path& data, const fs::path& pictures, adsdk::Fill fill) {
        rt::set_data_dir(data);
        rt::set_pictures_dir(pictures);
        rt::files::ensure_folder(data);
        app::LaunchDef def;
        def.resources = DM_TEST_RESOURCES;
        def.prefs_file = data / "prefs.json";
        def.headless = true;
        def.width = kWidth;
        def.height = kHeight;
        def.title = "soak";
        def.fps = kFps;
        def.ads = adsdk::NetworkOptions{.fill = fill};
        // A new process: a blank doll, and the doll in progress read again.
        launch_ = std::make_unique<app::Launch>(scenes::game(), def);
        launch_->engine().load_scene_now(0);
    }
    rt::Engine& engine() { return launch_->engine(); }
    ui::InputFeed& feed() { return launch_->backend().feed(); }
    adsdk::SimulatedNetwork& network() { return *launch_->network(); }

private:
    std::unique_ptr<app::Launch> launch_;
};

// What a run did, for the closing line.
struct Figures {
    long actions = 0, taps = 0, drags = 0, backs = 0, photos = 0, waits = 0, restarts = 0, transitions = 0;
    std::uint64_t frames = 0;
    std::size_t pictures = 0, most_dolls = 0;
    std::map<std::string, long> scenes;  // frames spent in each scene
};

// The random player and the rules it checks.
class Player {
public:
    Player(std::uint64_t seed, adsdk::Fill fill) : seed_(seed), fill_(fill), rng_(seed) {
        rt::seed_random(seed);  // the game's own chances (sparkles, the parent gate) replay too
        start_session();
    }

    // Plays one random action and waits until its input is played; the text says what it was.
    std::string act() {
        rt::Engine& e = session_->engine();
        ui::InputFeed& feed = session_->feed();
        float k = e.screen().scale();
        std::string what;
        int roll = pick(100);
        if (roll < 30) {
            rt::Object* o = random_target();
            if (!o) return act_wait();
            what = "tap " + path_of(*o);
            feed.tap(o->screen_rect().centre());
            ++figures_.taps;
        } else if (roll < 38) {
            rt::Vec2 p = random_point();
            what = "tap at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
            feed.tap(p);
            ++figures_.taps;
        } else if (roll < 62) {
            // Forward: what moves the game on, so every scene is reached.
            rt::Object* o = forward_button();
            if (!o) return act_wait();
            what = "tap " + path_of(*o);
            feed.tap(o->screen_rect().centre());
            ++figures_.taps;
        } else if (roll < 72) {
            rt::Object* o = random_target();
            rt::Vec2 from = o ? o->screen_rect().centre() : random_point();
            rt::Vec2 by{(pick(1201) - 600.0f) * k, (pick(1201) - 600.0f) * k};
            int steps = 2 + pick(11);
            what = "drag " + (o ? path_of(*o) : std::string("(a point)")) + " by " + std::to_string(int(by.x)) + "," +
                   std::to_string(int(by.y));
            feed.drag(from, by, steps);
            ++figures_.drags;
        } else if (roll < 75) {
            what = "back";
            feed.back();
            ++figures_.backs;
        } else if (roll < 84) {
            rt::Object* photo = e.find("BtnPhoto");
            if (!photo) return act_wait();
            what = "photo";
            feed.tap(photo->screen_rect().centre());
            ++figures_.photos;
        } else if (roll < 99) {
            return act_wait();
        } else {
            what = "close the game and start it again";
            device::set_gallery_permission_mode(kPermissions[pick(4)]);
            restart();
        }
        settle();
        ++figures_.actions;
        return what;
    }

    // The first rule broken after the last action, or empty.
    std::string broken() {
        rt::Engine& e = session_->engine();
        for (const auto& line : rt::captured_log())
            if (line.find(": error in ") != std::string::npos || line.find("is not set") != std::string::npos)
                return "a step failed: " + line;
        rt::capture_log(true);  // read lines are dropped

        static const std::set<std::string> scenes{"Cover", "LS", "Makeup", "Makeup2", "Dressup", "Cutie"};
        if (!scenes.count(e.active_scene_name())) return "no scene of the game is shown: '" + e.active_scene_name() + "'";

        if (!lost_.empty()) return lost_;
        if (!between_scenes_.empty()) return between_scenes_;
        if (AdBanner* banner = AdMob::Instance ? AdMob::Banner() : nullptr;
            banner && AdMob::AdsOn && banner->HasAd() && banner->Hidden() && !e.find("ExitDialog"))
            return "the banner stays hidden with no exit dialog over the game";
        if (!CharacterInit::Personaj) return "there is no current doll";
        if (auto why = doll_rules(*CharacterInit::Personaj); !why.empty()) return "the current doll: " + why;
        if (auto why = album_rules(); !why.empty()) return "the album: " + why;
        if (auto why = folder_rules(); !why.empty()) return why;

        if (usable_button_shown()) stranded_for_ = 0;
        else if ((stranded_for_ += frames_of_last_action_) > kStrandedFrames)
            return "nothing to tap for " + std::to_string(stranded_for_ / kFps) + " s";
        return {};
    }

    std::uint64_t seed() const { return seed_; }
    std::string scene() { return session_->engine().active_scene_name(); }
    Figures& figures() { return figures_; }

private:
    static constexpr const char* kPermissions[4] = {"granted", "denied", "ask-grant", "ask-deny"};

    fs::path data() const { return dir_ / "data"; }
    fs::path pictures() const { return dir_ / "pictures"; }

    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    std::string act_wait() {
        int n = 1 + pick(kFps);
        session_->feed().idle(n);
        settle();
        ++figures_.waits;
        ++figures_.actions;
        return "wait " + std::to_string(n) + " frames";
    }

    void settle() {
        rt::Engine& e = session_->engine();
        std::uint64_t before = e.frame_count();
        while (!session_->feed().empty()) step();
        step();
        frames_of_last_action_ = static_cast<long>(e.frame_count() - before);
        if (e.quitting()) restart();  // the game closed itself: the player opens it again
    }
    // Closes the game and starts it again. The doll in progress that the closed game leaves is the one
    // it had; a game that never opened a station (where the stored doll is read) leaves the file as it was.
    void restart() {
        Character before = CharacterInit::Personaj ? *CharacterInit::Personaj : Character{};
        session_.reset();
        auto text = rt::files::read_text(data() / "Doll.json");
        if (!station_seen_) {
            if (text != doll_file_at_start_) lost_ = "a game that opened no station changed the doll in progress";
        } else if (text) {
            std::string why;
            auto kept = doll_json::read(nlohmann::json::parse(*text, nullptr, false), why);
            if (!kept || !(*kept == before)) lost_ = "the doll in progress was not kept over a restart";
        } else if (!(before == Character{})) {
            lost_ = "the doll in progress was not stored when the game closed";
        }
        start_session();
        ++figures_.restarts;
    }
    void start_session() {
        doll_file_at_start_ = rt::files::read_text(data() / "Doll.json");
        station_seen_ = false;
        session_ = std::make_unique<Session>(data(), pictures(), fill_);
        shown_scene_ = scene_life();
        was_moving_ = false;
    }
    void step() {
        rt::Engine& e = session_->engine();
        e.step();
        ++figures_.frames;
        ++figures_.scenes[e.active_scene_name()];
        static const std::set<std::string> stations{"Makeup", "Makeup2", "Dressup", "Cutie"};
        station_seen_ = station_seen_ || stations.count(e.active_scene_name());
        watch_transitions();
    }

    // One transition at a time, frame by frame: a scene loads only at the end of a transition (so
    // never twice for one), and while one runs no dialog opens and it always comes to its end.
    std::weak_ptr<const void> scene_life() {
        rt::Scene* scene = session_->engine().active_scene();
        return scene && !scene->roots().empty() ? scene->roots().front()->life() : std::weak_ptr<const void>();
    }
    std::set<std::string> dialogs_shown() {
        std::set<std::string> out;
        for (const char* d : {"ExitDialog", "Settings", "Rate", "ParentGate", "ConsentPanel", "PolicyPanel",
                              "WithdrawPanel", "AlbumPanel", "AgePanel"})
            if (session_->engine().find(d)) out.insert(d);
        return out;
    }
    // A transition shows its curtain from its start until the next scene replaces the old one.
    bool curtain_down() {
        bool down = false;
        session_->engine().each_object([&](rt::Object& o) {
            if (o.get<Tranzition>() && o.active() && o.get<ui::Image>() && o.get<ui::Image>()->enabled()) down = true;
        });
        return down;
    }
    void watch_transitions() {
        if (!between_scenes_.empty()) return;
        rt::Engine& e = session_->engine();
        if (shown_scene_.expired()) {
            if (!was_moving_) between_scenes_ = "the scene " + e.active_scene_name() + " loaded without a transition";
            shown_scene_ = scene_life();
            ++figures_.transitions;
        }
        const bool moving = curtain_down();
        if (moving && !was_moving_) {
            dialogs_at_start_ = dialogs_shown();
            moving_frames_ = 0;
        }
        if (moving) {
            for (const auto& d : dialogs_shown())
                if (!dialogs_at_start_.count(d)) between_scenes_ = "the dialog " + d + " opened during a transition";
            if (!session_->network().interstitial_on_screen() && ++moving_frames_ > kStrandedFrames)
                between_scenes_ = "a transition from " + e.active_scene_name() + " never ended";
        }
        was_moving_ = moving;
    }

    // Shown objects a finger can hit, buttons or not (locked ones are tapped by children too).
    rt::Object* random_target() {
        std::vector<rt::Object*> hits;
        session_->engine().each_object([&](rt::Object& o) {
            if (!o.active() || o.destroyed()) return;
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<ui::PointerTarget*>(c.get()); t && t->receives_pointer()) {
                    hits.push_back(&o);
                    return;
                }
        });
        return hits.empty() ? nullptr : hits[pick(static_cast<int>(hits.size()))];
    }
    rt::Object* forward_button() {
        std::vector<rt::Object*> shown;
        for (const char* name : {"BtnStart", "BtnNext", "BtnFinish", "BtnPlay", "Level1", "Level2", "Level3", "Level4",
                                 "Level5", "Items/#0", "Items/#1", "Items/#2"})
            if (rt::Object* o = session_->engine().find(name)) shown.push_back(o);
        return shown.empty() ? nullptr : shown[pick(static_cast<int>(shown.size()))];
    }
    rt::Vec2 random_point() { return {static_cast<float>(pick(kWidth)), static_cast<float>(pick(kHeight))}; }

    static std::string path_of(const rt::Object& o) {
        std::string p = o.name();
        for (const rt::Object* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
        return p;
    }

    bool usable_button_shown() {
        bool any = false;
        session_->engine().each_object([&](rt::Object& o) {
            if (any || !o.active() || o.destroyed()) return;
            if (auto* b = o.get<ui::Button>(); b && b->interactable()) any = true;
        });
        return any;
    }

    std::string doll_rules(const Character& d) {
        if (auto rule = broken_doll_rule(d); !rule.empty()) return rule;
        // Every garment chosen has its picture.
        rt::Resources& res = session_->engine().resources();
        const std::pair<int, std::string> worn[] = {
            {d.Rochii, paths::body::dress(d.Rochii)},     {d.Bluza, paths::body::blouse(d.Bluza)},
            {d.Fusta, paths::body::skirt(d.Fusta)},       {d.Pantaloni, paths::body::trousers(d.Pantaloni)},
            {d.Pantofi, paths::body::shoes(d.Pantofi)},   {d.Coafura, paths::body::hair(d.Coafura)},
            {d.Coliere, paths::body::necklace(d.Coliere)}, {d.Poseta, paths::body::handbag(d.Poseta)}};
        for (const auto& [value, sprite] : worn)
            if (value && !res.file(sprite, ".png")) return "no picture " + sprite;
        return {};
    }

    std::string album_rules() {
        if (LoadBox::S.Poze.size() > 11) return "the viewer holds " + std::to_string(LoadBox::S.Poze.size()) + " dolls";
        std::error_code ec;
        fs::path file = data() / "Saves.json";
        std::size_t dolls = 0;
        if (fs::exists(file, ec)) {
            auto text = rt::files::read_text(file);
            if (!text) return "Saves.json cannot be read";
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_discarded() || !j.is_object() || !j.contains("Poze") || !j["Poze"].is_array())
                return "Saves.json is not an album: " + text->substr(0, 200);
            dolls = j["Poze"].size();
            if (dolls > 11) return std::to_string(dolls) + " dolls kept, more than 11";
            for (std::size_t i = 0; i < dolls; ++i) {
                const auto& doll = j["Poze"][i];
                if (!doll.is_object() || doll.size() != kCharacterFields.size()) return "doll " + std::to_string(i) + " is not whole";
                Character c;
                for (const auto& f : kCharacterFields) {
                    if (!doll.contains(f.name) || !doll[std::string(f.name)].is_number_integer())
                        return "doll " + std::to_string(i) + " has no " + std::string(f.name);
                    c.*f.member = doll[std::string(f.name)].get<std::int32_t>();
                }
                if (auto why = doll_rules(c); !why.empty()) return "doll " + std::to_string(i) + ": " + why;
            }
        }
        // One action files one doll or deletes one, never more: nothing filed is lost on the way.
        if (dolls + 1 < dolls_ || dolls > dolls_ + 1)
            return "went from " + std::to_string(dolls_) + " to " + std::to_string(dolls) + " dolls in one action";
        dolls_ = dolls;
        figures_.most_dolls = std::max(figures_.most_dolls, dolls);
        return {};
    }

    // Only the game's own files, whole: no temporary left, nothing moved aside, every photo a picture.
    std::string folder_rules() {
        std::error_code ec;
        for (auto& e : fs::directory_iterator(data(), ec)) {
            std::string name = e.path().filename().string();
            if (name != "Saves.json" && name != "prefs.json" && name != "Doll.json")
                return "a stray file in the data folder: " + name;
        }
        for (auto& e : fs::recursive_directory_iterator(pictures(), ec)) {
            if (!e.is_regular_file()) continue;
            std::string name = e.path().filename().string();
            if (seen_pictures_.count(name)) continue;
            if (e.path().extension() != ".png") continue;  // a photo still being written is no picture yet
            auto pic = media::read_png(e.path());
            if (!pic) return "a photo that is no whole picture: " + name;
            seen_pictures_.insert(name);
            figures_.pictures = seen_pictures_.size();
        }
        return {};
    }

    testing_support::TempDir dir_;
    std::uint64_t seed_;
    adsdk::Fill fill_;
    std::mt19937_64 rng_;
    std::unique_ptr<Session> session_;
    Figures figures_;
    std::size_t dolls_ = 0;
    long stranded_for_ = 0, frames_of_last_action_ = 0;
    std::set<std::string> seen_pictures_;
    std::string lost_;  // what a restart lost, if anything
    std::string between_scenes_;  // how a transition went wrong, if one did
    std::weak_ptr<const void> shown_scene_;  // the scene shown, to tell a load
    bool was_moving_ = false;  // a transition was under way after the last frame
    std::set<std::string> dialogs_at_start_;
    long moving_frames_ = 0;  // of the transition under way, without an advert on screen
    std::optional<std::string> doll_file_at_start_;
    bool station_seen_ = false;
};

}  // namespace

struct Network {
    const char* name;
    adsdk::Fill fill;
};
class Soak : public ::testing::TestWithParam<Network> {};

// The soak's time is shared by the three networks: each plays a third of it.
TEST_P(Soak, RandomPlayKeepsTheDollTheAlbumAndThePlayerWhole) {
#ifdef DM_SOAK_SANITIZED
    const long total = env_number("DM_SOAK_SECONDS", 25);
#else
    const long total = env_number("DM_SOAK_SECONDS", 8);
#endif
    const double seconds = std::max(1.0, total / 3.0);
    const auto seed = static_cast<std::uint64_t>(env_number("DM_SOAK_SEED", 1));
    const bool trace = env_number("DM_SOAK_TRACE", 0) != 0;  // every action on standard output
    rt::log_to_stderr(false);
    rt::capture_log(true);
    std::vector<std::string> opened;
    device::testing::set_url_opener([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    device::set_gallery_permission_mode("granted");

    Player soak(seed, GetParam().fill);
    std::deque<std::string> recent;  // the last actions, to replay a failure by hand
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string failure;
    while (failure.empty() && std::chrono::steady_clock::now() < end) {
        recent.push_back(soak.act());
        if (trace) std::printf("%s  [%s]\n", recent.back().c_str(), soak.scene().c_str());
        if (recent.size() > 25) recent.pop_front();
        failure = soak.broken();
        if (failure.empty() && !opened.empty()) failure = "an address left the game: " + opened.front();
    }
    device::testing::set_url_opener(nullptr);
    rt::log_to_stderr(true);

    const Figures& f = soak.figures();
    std::string scenes;
    for (const auto& [name, frames] : f.scenes) scenes += " " + name + ":" + std::to_string(frames);
    std::printf("soak: seed %llu, network %s, %.1f s: %ld actions (%ld taps, %ld drags, %ld backs, %ld photos, %ld waits, "
                "%ld restarts), %llu frames, %ld transitions, %zu photos saved, up to %zu dolls filed, %zu addresses "
                "opened; frames by scene:%s\n",
                static_cast<unsigned long long>(seed), GetParam().name, seconds, f.actions, f.taps, f.drags, f.backs,
                f.photos, f.waits, f.restarts, static_cast<unsigned long long>(f.frames), f.transitions, f.pictures,
                f.most_dolls, opened.size(), scenes.c_str());
    if (!failure.empty()) {
        std::string trail;
        for (const auto& a : recent) trail += "\n  " + a;
        FAIL() << "seed " << seed << ", network " << GetParam().name << ", after action " << f.actions << ": " << failure
               << "\nthe last actions:" << trail;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, Soak,
                         ::testing::Values(Network{"fill", adsdk::Fill::Fill}, Network{"nofill", adsdk::Fill::NoFill},
                                           Network{"offline", adsdk::Fill::Offline}),
                         [](const auto& info) { return std::string(info.param.name); });
