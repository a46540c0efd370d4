// Sliders, toggles and dropdowns: value-changed events fire on a real change only; a toggle pair
// stays exclusive; a dropdown's rows, selection and list work by taps.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/HeadlessGame.h"
#include "Fixture.h"

namespace {
using namespace ui_fixture;
using testing_support::HeadlessGame;

void controls(rt::Scene& s) {
    rt::Object& root = canvas(s);
    auto& slider = at(root, "Slider", {140, 1500, 800, 80}).add<ui::Slider>();
    slider.set_value_without_notify(0.5f);
    rt::Object& pair = at(root, "Consent", {140, 1200, 800, 120});
    auto& group = pair.add<ui::ToggleGroup>();
    auto& yes = at(pair, "Yes", {0, 0, 120, 120}).add<ui::Toggle>();
    auto& no = at(pair, "No", {400, 0, 120, 120}).add<ui::Toggle>();
    yes.set_group(&group);
    no.set_group(&group);
    no.set_is_on_without_notify(true);
    auto& dd = at(root, "Month", {240, 900, 600, 100}).add<ui::Dropdown>();
    dd.add_options({"Month", "January", "February", "March"});
}

struct Controls : ::testing::Test {
    HeadlessGame game{{{"Controls", controls}}};
    void SetUp() override { game.frames(1); }
    template <class T>
    T& get(const char* path) { return *game.find(path)->get<T>(); }
};

TEST_F(Controls, SettingTheValueItAlreadyHasFiresNothing) {
    std::vector<std::string> fired;
    auto& slider = get<ui::Slider>("Slider");
    auto& yes = get<ui::Toggle>("Consent/Yes");
    auto& dd = get<ui::Dropdown>("Month");
    slider.on_value_changed.add([&](float v) { fired.push_back("slider " + std::to_string(v).substr(0, 4)); });
    yes.on_value_changed.add([&](bool on) { fired.push_back(std::string("yes ") + (on ? "on" : "off")); });
    dd.on_value_changed.add([&](int i) { fired.push_back("month " + std::to_string(i)); });

    slider.set_value(0.5f);
    yes.set_is_on(false);
    dd.set_value(0);
    EXPECT_TRUE(fired.empty());

    slider.set_value(0.75f);
    slider.set_value(2.0f);   // clamped to the maximum
    slider.set_value(1.0f);   // already there
    dd.set_value(2);
    dd.set_value(2);
    dd.set_value(99);         // clamped to the last row
    EXPECT_EQ(fired, (std::vector<std::string>{"slider 0.75", "slider 1.00", "month 2", "month 3"}));
}

TEST_F(Controls, TheTogglePairStaysExclusive) {
    auto& yes = get<ui::Toggle>("Consent/Yes");
    auto& no = get<ui::Toggle>("Consent/No");
    std::vector<std::string> events;
    yes.on_value_changed.add([&](bool on) { events.push_back(std::string("yes ") + (on ? "on" : "off")); });
    no.on_value_changed.add([&](bool on) { events.push_back(std::string("no ") + (on ? "on" : "off")); });

    ASSERT_TRUE(game.tap("Consent/Yes"));
    EXPECT_TRUE(yes.is_on());
    EXPECT_FALSE(no.is_on());
    EXPECT_EQ(events, (std::vector<std::string>{"no off", "yes on"}));

    events.clear();
    ASSERT_TRUE(game.tap("Consent/Yes"));  // the one that is on cannot be tapped off
    EXPECT_TRUE(yes.is_on());
    yes.set_is_on(false);                  // nor switched off alone from code
    EXPECT_TRUE(yes.is_on());
    EXPECT_TRUE(events.empty());

    no.set_is_on(true);
    EXPECT_FALSE(yes.is_on());
    EXPECT_EQ(events, (std::vector<std::string>{"yes off", "no on"}));
}

TEST_F(Controls, DraggingTheSliderSetsItsValue) {
    auto& slider = get<ui::Slider>("Slider");
    float last = -1;
    int changes = 0;
    slider.on_value_changed.add([&](float v) { last = v, ++changes; });
    ASSERT_TRUE(game.drag("Slider", -2000, 0));  // far past the left end
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(last, 0.0f);
    ASSERT_TRUE(game.drag("Slider", 200, 0));    // from the middle of the track, a quarter of it right
    EXPECT_NEAR(slider.value(), 0.5f + 200.0f / (800 - 80), 0.02f);
    EXPECT_GT(changes, 1);
}

TEST_F(Controls, DropdownRowsAreAddedRemovedAndChosenByTaps) {
    auto& dd = get<ui::Dropdown>("Month");
    std::vector<int> chosen;
    dd.on_value_changed.add([&](int i) { chosen.push_back(i); });
    EXPECT_EQ(dd.caption(), "Month");

    ASSERT_TRUE(game.tap("Month"));
    ASSERT_TRUE(dd.is_open());
    game.tap_at(dd.row_screen_rect(2).centre());
    EXPECT_FALSE(dd.is_open());
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(dd.caption(), "February");

    // A tap beside the open list closes it and chooses nothing; a tap on the chosen row fires nothing.
    ASSERT_TRUE(game.tap("Month"));
    game.tap_at({5, 5});
    EXPECT_FALSE(dd.is_open());
    ASSERT_TRUE(game.tap("Month"));
    game.tap_at(dd.row_screen_rect(2).centre());
    EXPECT_EQ(chosen, std::vector<int>{2});

    dd.add_option("April");
    EXPECT_EQ(dd.option_count(), 5);
    dd.set_value(4);
    dd.remove_option(1);  // rows behind it move up; the value now points past the end
    EXPECT_EQ(dd.options(), (std::vector<std::string>{"Month", "February", "March", "April"}));
    EXPECT_EQ(dd.value(), 3);
    while (dd.option_count() > 1) dd.remove_option(1);
    EXPECT_EQ(dd.value(), 0);
    EXPECT_EQ(dd.caption(), "Month");
}

TEST_F(Controls, ALongDropdownListScrollsToTheRowItShows) {
    auto& dd = get<ui::Dropdown>("Month");
    for (int y = 2024; y > 1924; --y) dd.add_option(std::to_string(y));
    ASSERT_TRUE(game.tap("Month"));
    dd.show_row(90);
    rt::Rect row = dd.row_screen_rect(90);
    EXPECT_TRUE(dd.list_screen_rect().contains(row.centre()));
    game.tap_at(row.centre());
    EXPECT_EQ(dd.value(), 90);
    EXPECT_EQ(dd.caption(), dd.options()[90]);
}

// The wheel moves an open list by its rows a step, wherever the pointer rests; a closed one stays.
TEST_F(Controls, AnOpenListScrollsByTheWheel) {
    auto& dd = get<ui::Dropdown>("Month");
    for (int y = 2024; y > 1924; --y) dd.add_option(std::to_string(y));
    auto first_in_view = [&] {
        for (int i = 0; i < dd.option_count(); ++i)
            if (dd.list_screen_rect().contains(dd.row_screen_rect(i).centre())) return i;
        return -1;
    };
    game.feed().wheel(game.find("Month")->screen_rect().centre(), -2);
    game.settle();
    EXPECT_FALSE(dd.is_open());
    ASSERT_TRUE(game.tap("Month"));
    ASSERT_EQ(first_in_view(), 0);
    game.feed().wheel({10, 10}, -2);  // towards the player, the pointer far from the list
    game.settle();
    EXPECT_EQ(first_in_view(), 6) << "three rows a step";
    game.feed().wheel({10, 10}, 5);
    game.settle();
    EXPECT_EQ(first_in_view(), 0) << "and back up, no further than the first row";
    EXPECT_TRUE(dd.is_open());
}

}  // namespace
