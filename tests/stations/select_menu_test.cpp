// The category tabs: the selected category, the tab sprites, the item icons from the catalogues
// and the highlight of the worn item.
#include <gtest/gtest.h>

#include "stations/ElementeMakeup.h"
#include "stations/StationWorld.h"

using fixture::Station;
using fixture::StationDef;
using fixture::World;

namespace {

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

void choose_in_category_1(Character& d, Station st, int v) {
    switch (st) {
        case Station::Face: d.Culoare = v; break;
        case Station::Makeup: d.MakeupRuj = v; break;
        case Station::Dressup: d.Coafura = v; break;
        case Station::Box: d.Cutie = v; break;
    }
}

}  // namespace

// When a station opens, category 1 is selected and the highlight shows the doll's item in it,
// walking 5, 5, 20 or 8 buttons; none for 0 or an item past the walked ones. Buttons past the
// walked ones keep their authored look (here: highlighted).
TEST(SelectMenuOpen, ResetsCategoryAndHighlights) {
    struct Row {
        Station station;
        int buttons;
        int value;
        std::vector<int> highlighted;
    };
    const std::vector<Row> rows = {
        {Station::Face, 5, 0, {}},
        {Station::Face, 5, 1, {0}},
        {Station::Face, 5, 5, {4}},
        {Station::Makeup, 7, 3, {2, 5, 6}},
        {Station::Makeup, 7, 6, {5, 6}},
        {Station::Dressup, 22, 20, {19, 20, 21}},
        {Station::Dressup, 22, 21, {20, 21}},
        {Station::Box, 10, 8, {7, 8, 9}},
        {Station::Box, 10, 9, {8, 9}},
        {Station::Box, 8, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(fixture::tab_name(r.station)) + " item " + std::to_string(r.value));
        World w;
        StationDef def;
        def.items = r.buttons;
        def.highlights_on = true;
        def.hidden = fixture::default_hidden(r.station);
        w.station(r.station, def);
        choose_in_category_1(w.doll(), r.station, r.value);
        SelectMenuScript::CurrentMenu = 3;
        w.open(r.station);
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
        EXPECT_EQ(w.highlighted(), r.highlighted);
        EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
    }
}

// In a scene that is not a station the selector only resets the category.
TEST(SelectMenuOpen, OtherScenesOnlyReset) {
    for (int scene : {0, 1, 6}) {
        SCOPED_TRACE(scene);
        World w;
        w.build[static_cast<std::size_t>(scene)] = [](rt::Scene& s) {
            fixture::build_station(s, StationDef{.station = Station::Box, .highlights_on = true});
        };
        w.doll().Cutie = 2;
        SelectMenuScript::CurrentMenu = 4;
        w.open(scene);
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
        EXPECT_EQ(w.highlighted(), range(0, 8));
    }
}

// Leaving a station on another category and coming back starts on category 1 again.
TEST(SelectMenuOpen, ComingBackStartsOnCategoryOne) {
    World w;
    w.doll().Coafura = 2;
    w.doll().Pantofi = 5;
    w.open(Station::Dressup);
    w.tab(8);
    EXPECT_EQ(w.highlighted(), std::vector<int>{4});
    w.open(1);
    w.open(Station::Dressup);
    EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
    EXPECT_EQ(w.highlighted(), std::vector<int>{1});
}

// A tab press repaints the old tab unselected and the new one selected, and fills every item
// button with the new category's icons (child j shows item j + 1), also buttons past the pictures
// the category has, which keep no icon but stay pressable.
TEST(SelectMenuTabs, ChangeSelectedPaintsTabsAndIcons) {
    World w;
    StationDef def;
    def.items = 10;
    w.station(Station::Box, def);
    w.open(Station::Box);
    w.tab(3);
    EXPECT_EQ(SelectMenuScript::CurrentMenu, 3);
    EXPECT_EQ(w.sprite(*w.object("Tabs/Tab1").get<ui::Image>()), "Sprites/Tabs/Box_tab1_off");
    EXPECT_EQ(w.sprite(*w.object("Tabs/Tab2").get<ui::Image>()), "authored/Tab2");
    EXPECT_EQ(w.sprite(*w.object("Tabs/Tab3").get<ui::Image>()), "Sprites/Tabs/Box_tab3_on");
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(w.icon(j), j < fixture::kBoxItems ? "Sprites/ButoaneL4/B_elemente" + std::to_string(j + 1) : "<none>");
        auto& item = w.object("Items/Item" + std::to_string(j));
        EXPECT_TRUE(item.shown());
        EXPECT_TRUE(item.get<ui::Button>()->interactable());
    }
    w.item(9);  // past the pictures: still an item the station takes
    EXPECT_EQ(w.doll().Elemente, 10);

    // The tab already selected: set unselected, then selected again; the icons are reloaded.
    w.object("Items/Item0/Icon").get<ui::Image>()->set_sprite(nullptr);
    w.tab(3);
    EXPECT_EQ(w.sprite(*w.object("Tabs/Tab3").get<ui::Image>()), "Sprites/Tabs/Box_tab3_on");
    EXPECT_EQ(w.icon(0), "Sprites/ButoaneL4/B_elemente1");
    EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
}

// Each scene's catalogue: the first and the last category's icons.
TEST(SelectMenuTabs, Catalogues) {
    struct Row { Station station; int category; std::string first; };
    const Row rows[] = {
        {Station::Face, 1, "Sprites/ButoaneL1/B_nuantaPiele1"},
        {Station::Face, 5, "Sprites/ButoaneL1/B_formaSprancene1"},
        {Station::Makeup, 1, "Sprites/ButoaneMakeup/B_culoare_buze1"},
        {Station::Makeup, 5, "Sprites/ButoaneMakeup/B_culoare_ochi1"},
        {Station::Dressup, 1, "Sprites/ButoaneDressup/B_L3_coafura1"},
        {Station::Dressup, 11, "Sprites/ButoaneDressup/B_coronita1"},
        {Station::Box, 1, "Sprites/ButoaneL4/B_fundal1"},
        {Station::Box, 4, "Sprites/ButoaneL4/B_sticker1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first);
        World w;
        w.open(r.station);
        w.tab(r.category);
        EXPECT_EQ(w.icon(0), r.first);
        EXPECT_EQ(w.icon(1), r.first.substr(0, r.first.size() - 1) + "2");
    }
}

// Without an item container only the tabs change; an unknown catalogue fills nothing.
TEST(SelectMenuTabs, NoContainerOrNoCatalogue) {
    for (int id_function : {-2, 0, 5}) {
        SCOPED_TRACE(id_function);
        World w;
        StationDef def;
        if (id_function == -2) def.chenar = false;
        else def.id_function = id_function;
        w.station(Station::Face, def);
        w.open(Station::Face);
        rt::capture_log(true);
        w.object("Tabs").get<SelectMenuScript>()->ChangeSelected(2);
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 2);
        EXPECT_EQ(w.sprite(*w.object("Tabs/Tab2").get<ui::Image>()), "Sprites/Tabs/Face_tab2_on");
        EXPECT_EQ(w.icon(0), "<none>");
        EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
    }
}

// A category the scene has no tab for changes nothing and says so once; a tab strip with fewer
// children than categories repaints the tabs it has and still selects the category.
TEST(SelectMenuTabs, OutOfRangeTabs) {
    {
        World w;
        w.open(Station::Dressup);
        w.tab(4);
        for (int id : {0, catalogue::dressup::kCount + 1, -1}) {
            SCOPED_TRACE(id);
            rt::capture_log(true);
            w.object("Tabs").get<SelectMenuScript>()->ChangeSelected(id);
            EXPECT_EQ(SelectMenuScript::CurrentMenu, 4);
            EXPECT_EQ(w.sprite(*w.object("Tabs/Tab4").get<ui::Image>()), "Sprites/Tabs/Dressup_tab4_on");
            EXPECT_EQ(w.icon(0), "Sprites/ButoaneDressup/B_fusta1");
            ASSERT_EQ(rt::captured_log().size(), 1u);
            EXPECT_NE(rt::captured_log()[0].find("no tab for category " + std::to_string(id)), std::string::npos);
        }
    }
    {
        World w;
        StationDef def;
        def.tabs = 3;
        w.station(Station::Face, def);
        w.open(Station::Face);
        auto* sel = w.object("Tabs").get<SelectMenuScript>();
        rt::capture_log(true);
        sel->ChangeSelected(5);
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 5);
        EXPECT_EQ(w.sprite(*w.object("Tabs/Tab1").get<ui::Image>()), "Sprites/Tabs/Face_tab1_off");
        EXPECT_EQ(w.icon(0), "Sprites/ButoaneL1/B_formaSprancene1");
        EXPECT_EQ(rt::captured_log().size(), 1u);
        rt::capture_log(true);
        sel->ChangeSelected(2);
        EXPECT_EQ(w.sprite(*w.object("Tabs/Tab2").get<ui::Image>()), "Sprites/Tabs/Face_tab2_on");
        EXPECT_EQ(rt::captured_log().size(), 1u);
    }
}

// A container with fewer buttons than the highlight walks: the buttons it has are handled, one line
// says the rest is missing. A category past the station's table touches nothing.
TEST(SelectMenuHighlight, ShortContainerAndUnknownCategory) {
    World w;
    StationDef def;
    def.items = 6;
    def.highlights_on = true;
    def.hidden = fixture::default_hidden(Station::Dressup);
    w.station(Station::Dressup, def);
    w.doll().Coafura = 4;
    rt::capture_log(true);
    w.open(Station::Dressup);
    EXPECT_EQ(w.highlighted(), std::vector<int>{3});
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_NE(rt::captured_log()[0].find("14 of the 20 item buttons"), std::string::npos) << rt::captured_log()[0];

    auto* sel = w.object("Tabs").get<SelectMenuScript>();
    w.object("Items/Item5").get<ui::Image>()->set_enabled(true);
    const int beyond = catalogue::dressup::kCount + 1;
    SelectMenuScript::CurrentMenu = beyond;
    rt::capture_log(true);
    sel->RefreshHighlight3();
    EXPECT_EQ(w.highlighted(), (std::vector<int>{3, 5}));
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_NE(rt::captured_log()[0].find("no selection entry for category " + std::to_string(beyond)), std::string::npos);
}

// Item buttons without an icon image are skipped with one line; the others are filled. A category
// past the catalogue fills nothing.
TEST(SelectMenuIcons, ButtonsWithoutIcon) {
    World w;
    rt::Object* items = nullptr;
    w.build[6] = [&items](rt::Scene& s) {
        items = &s.add_root("Items");
        items->add_child("Item0").add_child("Icon").add<ui::Image>();
        items->add_child("Item1");                             // no icon child
        items->add_child("Item2").add_child("Icon");           // icon without an image
        items->add_child("Item3").add_child("Icon").add<ui::Image>();
    };
    w.open(6);
    SelectMenuScript::CurrentMenu = 2;
    rt::capture_log(true);
    ElementeMakeup::UpdateButtons2(*items);
    auto icon = [&](int j) { return World::sprite(*items->child(static_cast<std::size_t>(j))->child(std::size_t{0})->get<ui::Image>()); };
    EXPECT_EQ(icon(0), "Sprites/ButoaneMakeup/B_culoare_sprancene1");
    EXPECT_EQ(icon(3), "Sprites/ButoaneMakeup/B_culoare_sprancene4");
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_NE(rt::captured_log()[0].find("2 item buttons"), std::string::npos) << rt::captured_log()[0];

    SelectMenuScript::CurrentMenu = 5;
    rt::capture_log(true);
    ElementeMakeup::UpdateButtons4(*items);  // the box has 4 categories
    EXPECT_EQ(icon(0), "Sprites/ButoaneMakeup/B_culoare_sprancene1");
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_NE(rt::captured_log()[0].find("no row for category 5"), std::string::npos);
}
