// What the player sees of the real scenes: panels that dim what they cover, the level cards' stars and
// padlocks, and targets big enough and far enough apart for small fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <array>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/media/Animator.h"
#include "platform/ui/Button.h"
#include "platform/store/DataFolders.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/PointerDispatcher.h"
#include "scenes/ArtPaths.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// A point on the 1080 x 1920 reference drawing of the screen: x right, y down from the top-left.
struct Point {
    int x = 0, y = 0;
};

unsigned luma(unsigned rgb) { return ((rgb >> 16 & 0xFF) * 3 + (rgb >> 8 & 0xFF) * 6 + (rgb & 0xFF)) / 10; }

struct Scenes : ::testing::Test {
    HeadlessGame game{scenes::game(), {.width = 1080, .height = 1920, .load_first_scene = false}};

    void open(int scene) {
        game.prefs().set_int("Age", 30);  // a grown-up's stored age: the age gate stays away
        game.engine().load_scene_now(scene);
        game.frames(3);
    }
    unsigned pixel(Point p) { return HeadlessGame::pixel(game.screen(), p.x, p.y); }
};

// ---------------------------------------------------------------------------------------------------
// Panels

struct PanelCase {
    int scene;
    const char* panel;   // the panel's object path
    Point outside;       // a point of the scene the panel covers but does not draw on
    const char* what;
    const char* name;    // the case's name in the test list
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

const PanelCase kPanels[] = {
    {1, "AlbumPanel", {104, 90}, "the level select's Back button", "AlbumOverBack"},
    {1, "AlbumPanel", {410, 1675}, "the My Dolls label beside the delete button", "AlbumOverMyDollsLabel"},
    {1, "AlbumPanel", {60, 1000}, "the level select's background", "AlbumOverBackground"},
    {1, "AlbumPanel", {976, 215}, "the shell's settings button", "AlbumOverSettings"},
    {1, "Settings", {104, 143}, "the level select's Back button", "SettingsOverBack"},
    {1, "ExitDialog", {40, 1000}, "the level select's background", "ExitOverLevelSelect"},
    {0, "ExitDialog", {540, 1300}, "the title's play button", "ExitOverPlay"},
    {0, "Settings", {40, 1000}, "the title's background", "SettingsOverTitle"},
    {0, "Rate", {540, 1400}, "the title's play button", "RateOverPlay"},
    {0, "ParentGate", {40, 1000}, "the title's background", "ParentGateOverTitle"},
    {0, "ConsentPanel", {40, 1000}, "the title's background", "ConsentOverTitle"},
    {0, "WithdrawPanel", {40, 1000}, "the title's background", "WithdrawOverTitle"},
    {0, "PolicyPanel", {40, 1000}, "the title's background", "PolicyOverTitle"},
};

struct PanelDims : Scenes, ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelDims, WhatThePanelCoversIsDimmed) {
    const PanelCase& c = GetParam();
    open(c.scene);
    rt::Object* panel = game.find(c.panel);
    ASSERT_EQ(panel, nullptr) << c.panel << " starts closed";
    unsigned before = pixel(c.outside);

    panel = nullptr;
    game.engine().each_object([&](rt::Object& o) {
        if (!panel && o.name() == c.panel) panel = &o;
    });
    ASSERT_NE(panel, nullptr) << "no " << c.panel;
    panel->show();
    game.frames(2);
    unsigned after = pixel(c.outside);
    EXPECT_LT(luma(after) + 40, luma(before)) << c.what << std::hex << ": 0x" << before << " became 0x" << after;
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelDims, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, TheAlbumTakesTheTapsOfWhatItCovers) {
    open(1);
    game.engine().each_object([](rt::Object& o) {
        if (o.name() == "AlbumPanel") o.show();
    });
    game.frames(1);
    rt::Object* close = game.find("AlbumClose");
    EXPECT_EQ(ui::hit_test(game.engine(), close->screen_rect().centre()), close) << "nothing lies over its close button";
    game.tap_at(game.find("BtnPlay")->screen_rect().centre());
    game.frames(30);
    EXPECT_EQ(game.engine().active_scene_name(), "LS") << "Back under the open album does not leave";
}

// ---------------------------------------------------------------------------------------------------
// Level cards

struct StarsCase {
    int level_max;
    int check;                 // the stored "Check"; 0 for none
    std::array<bool, 4> done;  // cards 1 to 4
    const char* name;
};

void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

const StarsCase kStars[] = {
    {0, 0, {false, false, false, false}, "FreshInstall"},
    {2, 0, {true, true, false, false}, "TwoStationsDone"},
    {4, 2, {true, true, true, true}, "AllDone"},
    {3, 2, {true, true, true, true}, "AlbumEmptiedAfterAFinishedGame"},
    {3, 0, {true, true, true, false}, "BoxNeverFinished"},
};

struct LevelStars : Scenes, ::testing::WithParamInterface<StarsCase> {};

TEST_P(LevelStars, EachCardsStarsFillOnceItsLevelIsDone) {
    const StarsCase& c = GetParam();
    rt::Resources& res = game.engine().resources();
    ASSERT_TRUE(res.sprite(art::kStarOn) && res.sprite(art::kStarOff)) << "the star art";
    game.prefs().set_int("LevelMax", c.level_max);
    if (c.check) game.prefs().set_int("Check", c.check);
    open(1);
    for (int card = 1; card <= 4; ++card)
        for (int star = 1; star <= 3; ++star) {
            std::string path = "Level" + std::to_string(card) + "/Stars/Star" + std::to_string(star);
            rt::Object* o = game.find(path);
            ASSERT_NE(o, nullptr) << path;
            EXPECT_EQ(o->get<ui::Image>()->sprite(), res.sprite(c.done[card - 1] ? art::kStarOn : art::kStarOff)) << path;
        }
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelStars, ::testing::ValuesIn(kStars),
                         [](const auto& info) { return std::string(info.param.name); });

struct Window {
    int width, height;
};
void PrintTo(const Window& w, std::ostream* os) { *os << w.width << "x" << w.height; }
std::string window_name(const ::testing::TestParamInfo<Window>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
const Window kWindows[] = {{540, 960}, {1080, 1920}, {1536, 2048}, {1920, 1080}};

struct LockedCard : ::testing::TestWithParam<Window> {};

// A tap on a locked card shakes it as drawn on the screen by a tenth of its width at least, at any
// window size, and it settles back where it was.
TEST_P(LockedCard, WigglesPlainlyBackIntoPlaceAndOpensNothing) {
    HeadlessGame game{scenes::build_list(), {.width = GetParam().width, .height = GetParam().height, .load_first_scene = false}};
    game.prefs().set_int("Age", 30);
    game.engine().load_scene_now(1);
    game.frames(3);
    rt::Object* card = game.find("Level2");
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->get<ui::Button>()->interactable());
    ASSERT_TRUE(game.find("Level2/Lock")->active()) << "the padlock shows";
    const rt::Rect rest = card->canvas_rect();
    const rt::Rect rest_px = card->screen_rect();

    game.feed().tap(card->screen_rect().centre());
    float widest = 0;  // the farthest the card was drawn from its place, screen pixels
    for (int i = 0; i < 16; ++i) {
        game.frames(1);
        widest = std::max(widest, std::abs(card->screen_rect().x - rest_px.x));
    }
    EXPECT_GE(widest, rest_px.w / 10) << "the card shakes by " << widest << " of its " << rest_px.w << " pixels";
    EXPECT_EQ(card->canvas_rect(), rest) << "and comes back to its place";
    game.frames(30);
    EXPECT_EQ(game.engine().active_scene_name(), "LS");
}

INSTANTIATE_TEST_SUITE_P(Windows, LockedCard, ::testing::ValuesIn(kWindows), window_name);

// The album says which doll it shows, counted from the newest in the order Next steps, and keeps
// counting right through a deletion.
TEST_F(Scenes, TheAlbumShowsItsPlaceUnderTheDoll) {
    std::filesystem::create_directories(rt::data_dir());
    std::ofstream(rt::data_dir() / "Saves.json") << R"({"Poze":[{"Culoare":1},{"Culoare":2},{"Culoare":3}]})";
    game.prefs().set_int("LevelMax", 4);
    open(1);
    ASSERT_TRUE(game.tap("Level5"));
    game.frames(1);
    rt::Object* place = game.find("AlbumPlace");
    ASSERT_NE(place, nullptr);
    auto text = [&] { return place->get<ui::Label>()->text(); };
    EXPECT_EQ(text(), "1 of 3") << "the newest doll";
    for (const char* want : {"2 of 3", "3 of 3", "1 of 3"}) {
        ASSERT_TRUE(game.tap("AlbumNext"));
        EXPECT_EQ(text(), want);
    }
    ASSERT_TRUE(game.tap("AlbumPrev"));
    EXPECT_EQ(text(), "3 of 3") << "back round to the oldest";
    ASSERT_TRUE(game.tap("AlbumNext"));
    ASSERT_TRUE(game.tap("AlbumNext"));
    ASSERT_TRUE(game.tap("AlbumDelete"));  // the middle doll goes; the viewer shows the next older one
    EXPECT_EQ(text(), "2 of 2");
    const rt::Rect tag = place->canvas_rect(), frame = game.find("AlbumPanel/Frame")->canvas_rect();
    EXPECT_GE(tag.y, game.find("AlbumDelete")->canvas_rect().y + game.find("AlbumDelete")->canvas_rect().h)
        << "above the buttons, covering none";
    EXPECT_LE(tag.y, frame.y + 100) << "on the frame's lower edge";
}

// The privacy text scrolls in the white below the title band: wherever it stands, no part of a line
// shows between the band's scallops (the rows from the band's edge down to the scallops' tips).
TEST_F(Scenes, ThePolicyTextNeverShowsBetweenTheScallops) {
    open(1);
    ASSERT_TRUE(game.tap("BtnSettings"));
    ASSERT_TRUE(game.tap("BtnPolicy"));
    game.frames(2);
    rt::Object* panel = game.find("PolicyPanel/Panel");
    rt::Object* view = game.find("PolicyView");
    ASSERT_TRUE(panel && view);
    auto& text = *game.find("PolicyView/PrivacyPolicy")->get<ui::RichText>();
    const rt::Color ink = text.color();
    const rt::Rect p = panel->screen_rect();
    const float stretch = p.h / panel->get<ui::Image>()->sprite()->height;  // panel pixels to screen pixels
    const int screen_h = game.engine().screen().height;
    const int band_edge = screen_h - static_cast<int>(p.y + p.h - 150 * stretch);
    const int tips = screen_h - static_cast<int>(p.y + p.h - (150 + art::kPanelScallop) * stretch) + 1;
    int positions = 0;
    for (int k = 0; k < 10; ++k) {
        game.feed().wheel(view->screen_rect().centre(), -0.23f);  // a little over a quarter of a line each time
        game.settle();
        const media::Picture with = game.screen();
        text.set_color({ink.r, ink.g, ink.b, 0});
        game.frames(1);
        const media::Picture without = game.screen();
        text.set_color(ink);
        game.frames(1);
        ASSERT_NE(with.rgb, without.rgb) << "the text is drawn";
        ++positions;
        for (int y = band_edge; y <= tips; ++y)
            for (int x = static_cast<int>(p.x) + 30; x < static_cast<int>(p.x + p.w) - 30; ++x)
                ASSERT_EQ(HeadlessGame::pixel(with, x, y), HeadlessGame::pixel(without, x, y))
                    << "text at (" << x << ", " << y << ") between the scallops, after " << k + 1 << " turns";
    }
    EXPECT_EQ(positions, 10);
    EXPECT_GE(panel->canvas_rect().y, AdBanner::kBand.y + AdBanner::kBand.h) << "the panel ends above the banner";
}

TEST_F(Scenes, AnOpenCardHasNoPadlockAndDoesNotWiggle) {
    open(1);
    EXPECT_FALSE(game.find("Level1/Lock")->active()) << "no padlock";
    EXPECT_FALSE(game.find("Level1")->get<media::Animator>()->playing());
    EXPECT_TRUE(game.tap("Level1"));
    EXPECT_FALSE(game.find("Level1")->get<media::Animator>()->playing());
}

// ---------------------------------------------------------------------------------------------------
// Targets for small fingers, in dp of a 411 dp wide phone

constexpr float kDp = 1080.0f / 411;

// The rectangle of an object as on the reference drawing: y down from the top edge.
rt::Rect drawn(const rt::Object& o) {
    rt::Rect r = o.canvas_rect();
    return {r.x, 1920 - (r.y + r.h), r.w, r.h};
}

struct StationCase {
    int scene;
    std::vector<const char*> corners;  // buttons at the top corners
    bool arrows;                       // a scrolled item column
    const char* name;
};

void PrintTo(const StationCase& c, std::ostream* os) { *os << c.name; }

const StationCase kStations[] = {
    {1, {"BtnPlay"}, false, "LevelSelect"},
    {2, {"BtnPlay", "BtnNext"}, false, "Face"},
    {3, {"BtnPlay", "BtnNext"}, false, "Makeup"},
    {4, {"BtnPlay", "BtnNext"}, true, "Dressup"},
    {5, {"BtnPlay", "BtnPhoto", "BtnFinish"}, true, "Box"},
};

struct FingerTargets : Scenes, ::testing::WithParamInterface<StationCase> {};

TEST_P(FingerTargets, AreBigAndApart) {
    const StationCase& c = GetParam();
    open(c.scene);
    for (const char* name : c.corners) {
        rt::Object* b = game.find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_GE(drawn(*b).y, 24 * kDp - 0.5f) << name << " keeps clear of the top edge";
        EXPECT_GE(drawn(*b).w, 48 * kDp) << name;
    }
    if (c.arrows)
        for (const char* name : {"ItemsPrev", "ItemsNext"}) {
            rt::Rect r = drawn(*game.find(name));
            EXPECT_GE(std::min(r.w, r.h), 64 * kDp - 0.5f) << name;
        }
    // Buttons side by side along the top: a finger's gap between each pair.
    for (std::size_t i = 0; i + 1 < c.corners.size(); ++i) {
        rt::Rect a = drawn(*game.find(c.corners[i])), b = drawn(*game.find(c.corners[i + 1]));
        EXPECT_GE(b.x - (a.x + a.w), 24 * kDp - 0.5f) << c.corners[i] << " and " << c.corners[i + 1];
    }
    // Tabs in a row leave room between them.
    if (rt::Object* tabs = game.find("Tabs"))
        for (std::size_t k = 0; k + 1 < tabs->child_count(); ++k) {
            rt::Rect a = drawn(*tabs->child(k)), b = drawn(*tabs->child(k + 1));
            if (a.y != b.y) continue;  // the next row
            EXPECT_GE(b.x - (a.x + a.w), 8 * kDp) << "tabs " << k + 1 << " and " << k + 2;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FingerTargets, ::testing::ValuesIn(kStations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
