// What the player sees of the real scenes: panels that dim what they cover, the level cards' stars and
// padlocks, and targets big enough and far enough apart for small fingers.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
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
    HeadlessGame game{scenes::build_list(), {.width = 1080, .height = 1920, .load_first_scene = false}};

    void open(int scene) {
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
    game.tap_at(game.find("BtnPlay")->screen_rect().centre());
    game.frames(30);
    EXPECT_EQ(game.engine().active_scene_name(), "LS") << "Back under the open album does not leave";
}

}  // namespace
