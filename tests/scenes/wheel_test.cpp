// The mouse wheel scrolls every list of the game a pointer can rest on: the item columns of the
// dress-up and box stations, the privacy text, and an open date list of the age question.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/Clock.h"
#include "platform/ui/Dropdown.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct ScrollCase {
    const char* name;
    int scene;
    std::vector<const char*> taps;  // what opens the list
    const char* view;               // the scroll view the pointer rests on
    const char* content;            // what it moves
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

const ScrollCase kScrolls[] = {
    {"DressupColumn", 4, {}, "ItemMenu/ScrollArea", "ItemMenu/ScrollArea/Items"},
    {"BoxColumn", 5, {}, "ItemMenu/ScrollArea", "ItemMenu/ScrollArea/Items"},
    {"PrivacyText", 1, {"BtnSettings", "BtnPolicy"}, "PolicyView", "PolicyView/PrivacyPolicy"},
};

struct Wheel : ::testing::TestWithParam<ScrollCase> {
    HeadlessGame game{scenes::build_list(), {.width = 540, .height = 960, .load_first_scene = false}};
};

TEST_P(Wheel, ScrollsTheViewUnderThePointer) {
    const ScrollCase& c = GetParam();
    game.prefs().set_int("Age", 30);
    game.engine().load_scene_now(c.scene);
    game.frames(3);
    for (const char* path : c.taps) ASSERT_TRUE(game.tap(path)) << path;
    game.frames(2);
    rt::Object* view = game.find(c.view);
    rt::Object* content = game.find(c.content);
    ASSERT_TRUE(view && content);
    const float start = content->canvas_rect().y;
    game.feed().wheel(view->screen_rect().centre(), -2);  // towards the player: on down the list
    game.settle();
    const float down = content->canvas_rect().y;
    EXPECT_GT(down, start + 100) << "the content moves up, bringing later lines into view";
    game.feed().wheel(view->screen_rect().centre(), 1);
    game.settle();
    EXPECT_LT(content->canvas_rect().y, down) << "and back";
}

INSTANTIATE_TEST_SUITE_P(EveryList, Wheel, ::testing::ValuesIn(kScrolls), [](const auto& info) { return std::string(info.param.name); });

// The year list of the age question holds a hundred years: the wheel runs through it, wherever the
// pointer rests, and the list closes as it did.
TEST(WheelOnDateList, RunsThroughTheOpenYearList) {
    device::set_clock_start(*device::parse_clock("2024-05-10 12:00:00"));
    HeadlessGame game{scenes::build_list(), {.width = 540, .height = 960}};
    game.frames(3);
    ASSERT_TRUE(game.tap("YearDropdown"));
    auto& years = *game.find("YearDropdown")->get<ui::Dropdown>();
    ASSERT_TRUE(years.is_open());
    const int y1990 = 2024 - 1990 + 1;
    ASSERT_EQ(years.options()[y1990], "1990");
    auto in_view = [&](int row) { return years.list_screen_rect().contains(years.row_screen_rect(row).centre()); };
    ASSERT_FALSE(in_view(y1990));
    int turns = 0;
    while (!in_view(y1990) && turns < 20) {
        game.feed().wheel(years.list_screen_rect().centre(), -1);
        game.settle();
        ++turns;
    }
    EXPECT_TRUE(in_view(y1990)) << "1990 comes into view";
    EXPECT_LE(turns, 12) << "within a dozen turns of the wheel";
    EXPECT_FALSE(in_view(1)) << "the first years have gone up";
    game.tap_at(years.row_screen_rect(y1990).centre());
    EXPECT_EQ(years.caption(), "1990");
    device::use_system_clock();
}

}  // namespace
