// The magic wand of the four stations, in the real scenes: a thousand waves never break a rule of the
// station and reach every item of every category; a tap dresses the doll anew with the wand's own
// sound and sparkles; a fixed seed replays the same waves; the button is finger-sized, covers
// nothing of the screen but its background, at every window size.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "doll/CharacterInit.h"
#include "doll/DollRules.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Random.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTarget.h"
#include "scenes/Scenes.h"
#include "shell/GeneralManager.h"
#include "stations/CutieControl.h"
#include "stations/LoadCharracter.h"
#include "stations/LoadMakeup.h"
#include "stations/MagicWand.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;
using Field = std::int32_t Character::*;

// A station's categories as the doll records them: its field, how many items, and whether the
// category may be left with nothing.
struct Kind {
    Field field;
    int items;
    bool may_be_empty;
};

struct StationCase {
    const char* name;
    int scene;
    std::vector<Kind> kinds;
    std::span<int> table;
};
void PrintTo(const StationCase& c, std::ostream* os) { *os << c.name; }

constexpr int F = paths::kFaceItems, M = paths::kMakeupItems, D = paths::kDressupItems, B = paths::kBoxItems;
using C = Character;

std::vector<StationCase> stations() {
    return {
        {"Face", 2,
         {{&C::Culoare, F, false}, {&C::FormaGura, F, false}, {&C::Nas, F, false}, {&C::FormaOchi, F, false},
          {&C::Sprancene, F, false}},
         LoadMakeup::NumarElemente},
        {"Makeup", 3,
         {{&C::MakeupRuj, M, true}, {&C::MakeupSprancene, M, false}, {&C::MakeupFard, M, true},
          {&C::MakeupBlush, M, true}, {&C::MakeupLentile, M, false}},
         LoadMakeup::NumarElemente},
        {"Dressup", 4,
         {{&C::Coafura, D, false}, {&C::Rochii, D, true}, {&C::Bluza, D, true}, {&C::Fusta, D, true},
          {&C::Pantaloni, D, true}, {&C::Coliere, D, true}, {&C::Poseta, D, true}, {&C::Pantofi, D, false},
          {&C::Jacheta, D, true}, {&C::Colanti, D, true}, {&C::Coronita, D, true}},
         LoadCharracter::NumarElemente},
        {"Box", 5, {{&C::Cutie, B, false}, {&C::Rama, B, false}, {&C::Elemente, B, true}, {&C::Sticker, B, true}},
         CutieControl::NumarElemente},
    };
}

// What breaks the rules of a doll at this station, or "" when nothing does: the rules of every doll
// (DollRules.h), nothing only where a category allows it, the station's table, and an outfit always on.
std::string broken_rule(const Character& d, const StationCase& s) {
    if (std::string rule = broken_doll_rule(d); !rule.empty()) return rule;
    for (std::size_t k = 0; k < s.kinds.size(); ++k) {
        const Kind& kind = s.kinds[k];
        const int v = d.*kind.field;
        if (v < 0 || v > kind.items) return "category " + std::to_string(k + 1) + " holds item " + std::to_string(v);
        if (v == 0 && !kind.may_be_empty) return "category " + std::to_string(k + 1) + " holds nothing";
        if (s.table[k] != v) return "the table's entry " + std::to_string(k) + " is not the doll's " + std::to_string(v);
    }
    if (std::string(s.name) == "Dressup") {
        if (!d.Rochii && !d.Fusta && !d.Pantaloni) return "neither a dress nor a skirt or trousers";
    }
    return "";
}

struct Wand : ::testing::TestWithParam<StationCase> {
    HeadlessGame game{scenes::build_list(), {.width = 540, .height = 960, .load_first_scene = false}};

    void open(int scene) {
        CharacterInit::Personaj = std::make_shared<Character>();
        game.engine().load_scene_now(scene);
        game.frames(2);
    }
    rt::Object& wand() {
        rt::Object* o = game.find("BtnWand");
        if (!o) throw std::runtime_error("no BtnWand");
        return *o;
    }
};

TEST_P(Wand, AThousandWavesKeepTheRulesAndReachEveryItem) {
    const StationCase& s = GetParam();
    rt::seed_random(1234);
    open(s.scene);
    ui::Button& button = *wand().get<ui::Button>();
    const Character& d = *CharacterInit::Personaj;
    std::vector<std::set<int>> seen(s.kinds.size());
    for (int wave = 1; wave <= 1000; ++wave) {
        button.click();  // as a tap on it does
        if (wave % 50 == 0) game.frames(1);
        const std::string broken = broken_rule(d, s);
        ASSERT_EQ(broken, "") << "after wave " << wave;
        for (std::size_t k = 0; k < s.kinds.size(); ++k) seen[k].insert(d.*s.kinds[k].field);
    }
    for (std::size_t k = 0; k < s.kinds.size(); ++k) {
        for (int item = 1; item <= s.kinds[k].items; ++item)
            EXPECT_TRUE(seen[k].count(item)) << "category " << k + 1 << " never got item " << item;
        EXPECT_EQ(seen[k].count(0) == 1, s.kinds[k].may_be_empty)
            << "category " << k + 1 << (s.kinds[k].may_be_empty ? " was never left empty" : " was left empty");
    }
}

// A real tap: the doll changes, the wand twinkles (its own sound, counted as a press of the game),
// sparkles play, and the highlight follows the category on show.
TEST_P(Wand, ATapDressesTheDollAnewWithItsOwnTwinkle) {
    const StationCase& s = GetParam();
    rt::seed_random(99);
    open(s.scene);
    const Character before = *CharacterInit::Personaj;
    const int presses = GeneralManager::NrClickuri;
    ASSERT_TRUE(game.tap("BtnWand"));
    const Character& d = *CharacterInit::Personaj;
    int changed = 0;
    for (const Kind& k : s.kinds) changed += d.*k.field != before.*k.field;
    EXPECT_GE(changed, static_cast<int>(s.kinds.size()) / 2) << "most categories get something new";
    EXPECT_EQ(broken_rule(d, s), "");
    auto* sound = wand().get<media::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip(), "Audio/wand");
    EXPECT_TRUE(sound->started());
    EXPECT_EQ(GeneralManager::NrClickuri, presses + 1);
    int sparkling = 0;
    for (std::size_t i = 0; i < wand().child_count(); ++i)
        if (auto* e = wand().child(i)->get<media::ParticleEffect>()) sparkling += e->live_particles() > 0;
    EXPECT_GE(sparkling, 2) << "sparkles over the layers that changed";
    // The first category is on show: its button of the worn item is the highlighted one.
    const int worn = s.table[0];
    for (int j = 0; j < std::min<int>(s.kinds[0].items, 8); ++j) {
        rt::Object* item = game.find("Items/#" + std::to_string(j));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->get<ui::Image>()->enabled(), worn == j + 1) << "item " << j + 1;
    }
}

// The game's one random source decides the waves: the same seed, the same taps, the same dolls.
TEST_P(Wand, TheSameSeedReplaysTheSameWaves) {
    const StationCase& s = GetParam();
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        rt::seed_random(2024);
        open(s.scene);
        std::vector<int> looks;
        for (int tap = 0; tap < 3; ++tap) {
            ASSERT_TRUE(game.tap("BtnWand"));
            for (const Kind& k : s.kinds) looks.push_back(CharacterInit::Personaj.get()->*k.field);
        }
        runs.push_back(looks);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

INSTANTIATE_TEST_SUITE_P(Stations, Wand, ::testing::ValuesIn(stations()), [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The button: finger-sized, in the top bar, over nothing but the scene's background.

struct Window {
    int width, height;
};
struct PlaceCase {
    const char* station;
    int scene;
    Window window;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.station << " " << c.window.width << "x" << c.window.height; }

std::vector<PlaceCase> places() {
    std::vector<PlaceCase> v;
    for (auto [name, scene] : {std::pair{"Face", 2}, std::pair{"Makeup", 3}, std::pair{"Dressup", 4}, std::pair{"Box", 5}})
        for (Window w : {Window{540, 960}, Window{1080, 1920}, Window{1536, 2048}, Window{1920, 1080}}) v.push_back({name, scene, w});
    return v;
}

class WandPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WandPlace, IsFingerSizedAndCoversNothingButTheBackground) {
    const PlaceCase& c = GetParam();
    HeadlessGame game{scenes::build_list(), {.width = c.window.width, .height = c.window.height, .load_first_scene = false}};
    game.prefs().set_int("Age", 30);
    CharacterInit::Personaj = std::make_shared<Character>();
    // A doll wearing the tallest hair and a crown, so the picture reaches as high as it can.
    CharacterInit::Personaj->Coafura = 6;
    CharacterInit::Personaj->Coronita = 10;
    game.engine().load_scene_now(c.scene);
    game.frames(3);
    rt::Object* wand = game.find("BtnWand");
    ASSERT_NE(wand, nullptr);
    const rt::Rect r = wand->canvas_rect();
    constexpr float kDp = 1080.0f / 411;
    EXPECT_GE(std::min(r.w, r.h), 48 * kDp - 0.5f) << "finger-sized";
    EXPECT_GE(r.y, AdBanner::kBand.y + AdBanner::kBand.h);
    EXPECT_LE(r.y + r.h, rt::kCanvasHeight);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.w, rt::kCanvasWidth);
    // No other control reaches into it.
    game.engine().each_object([&](rt::Object& o) {
        if (&o == wand || !o.active() || o.parent() == wand) return;
        for (auto& comp : o.components())
            if (auto* t = dynamic_cast<ui::PointerTarget*>(comp.get()); t && (t->handles_click() || t->handles_drag())) {
                const rt::Rect q = o.canvas_rect();
                const bool apart = q.x >= r.x + r.w || q.x + q.w <= r.x || q.y >= r.y + r.h || q.y + q.h <= r.y;
                EXPECT_TRUE(apart) << o.name() << " lies under the wand";
            }
    });
    // Under it, the screen shows what it shows with only the background left.
    wand->hide();
    game.frames(1);
    const media::Picture scene = game.screen();
    std::vector<rt::Object*> hidden;
    for (auto& root : game.engine().active_scene()->roots())
        for (auto& child : root->children())
            if (child->shown() && child->name() != "Background") {
                child->hide();
                hidden.push_back(child.get());
            }
    game.frames(1);
    const media::Picture background = game.screen();
    const rt::Rect px = wand->screen_rect();
    int covered = 0;
    for (int y = c.window.height - int(px.y + px.h); y < c.window.height - int(px.y); ++y)
        for (int x = int(px.x); x < int(px.x + px.w); ++x) covered += HeadlessGame::pixel(scene, x, y) != HeadlessGame::pixel(background, x, y);
    EXPECT_EQ(covered, 0) << "pixels of something other than the background under the wand";
}

INSTANTIATE_TEST_SUITE_P(StationsAndWindows, WandPlace, ::testing::ValuesIn(places()), [](const auto& info) {
    return std::string(info.param.station) + "_" + std::to_string(info.param.window.width) + "x" +
           std::to_string(info.param.window.height);
});

}  // namespace
