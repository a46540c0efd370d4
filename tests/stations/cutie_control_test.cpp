// The box station: the box painted when the scene opens and the four item categories.
#include <gtest/gtest.h>

#include <random>

#include "stations/StationWorld.h"

using fixture::Station;
using fixture::StationDef;
using fixture::World;

namespace {
namespace bx = paths::box;
std::string left(const std::string& layer) { return "authored/" + layer; }
std::array<int, 4> table_of(const Character& d) { return {d.Cutie, d.Rama, d.Elemente, d.Sticker}; }
}  // namespace

// A fresh doll keeps the scene's look and an empty table; chosen items are painted and shown.
TEST(CutieControlOpen, PaintsChosenItemsOnly) {
    {
        World w;
        CutieControl::NumarElemente = {7, 7, 7, 7};
        w.open(Station::Box);
        EXPECT_EQ(CutieControl::NumarElemente, (std::array<int, 4>{0, 0, 0, 0}));
        for (const char* l : {"Cutie", "Rama", "Elemente", "Sticker"}) { EXPECT_EQ(w.sprite(l), left(l)) << l; }
        EXPECT_TRUE(w.shown("Cutie"));
        EXPECT_FALSE(w.shown("Elemente"));
        EXPECT_FALSE(w.shown("Sticker"));
        EXPECT_TRUE(w.highlighted().empty());
    }
    {
        World w;
        w.doll().Cutie = 3;
        w.doll().Rama = 4;
        w.doll().Elemente = 5;
        w.doll().Sticker = 6;
        w.open(Station::Box);
        EXPECT_EQ(CutieControl::NumarElemente, (std::array<int, 4>{3, 4, 5, 6}));
        EXPECT_EQ(w.sprite("Cutie"), "Sprites/ElementeL4/E_fundal3");
        EXPECT_EQ(w.sprite("Rama"), "Sprites/ElementeL4/E_rama4");
        EXPECT_EQ(w.sprite("Elemente"), "Sprites/ElementeL4/E_elemente5");
        EXPECT_EQ(w.sprite("Sticker"), "Sprites/ElementeL4/E_sticker6");
        EXPECT_TRUE(w.shown("Elemente"));
        EXPECT_TRUE(w.shown("Sticker"));
        EXPECT_EQ(w.highlighted(), std::vector<int>{2});
    }
    {  // another scene with the controller leaves the table alone
        World w;
        w.build[6] = [](rt::Scene& s) { fixture::build_station(s, StationDef{.station = Station::Box}); };
        w.doll().Cutie = 3;
        CutieControl::NumarElemente = {7, 7, 7, 7};
        w.open(6);
        EXPECT_EQ(CutieControl::NumarElemente, (std::array<int, 4>{7, 7, 7, 7}));
        EXPECT_EQ(w.sprite("Cutie"), "Sprites/ElementeL4/E_fundal3");
    }
}

// Pressing an item puts it on; pressing it again takes it off: background and frame fall back to
// their sprites numbered 0, decorations and sticker disappear.
TEST(CutieControlItems, ToggleEachCategory) {
    struct Row {
        int category;
        const char* layer;
        std::string on;
        std::string off;       // sprite after taking off
        bool shown_off;        // drawn after taking off
    };
    const Row rows[] = {
        {1, "Cutie", "Sprites/ElementeL4/E_fundal3", "Sprites/ElementeL4/fundal0", true},
        {2, "Rama", "Sprites/ElementeL4/E_rama3", "Sprites/ElementeL4/rama0", true},
        {3, "Elemente", "Sprites/ElementeL4/E_elemente3", "Sprites/ElementeL4/E_elemente3", false},
        {4, "Sticker", "Sprites/ElementeL4/E_sticker3", "Sprites/ElementeL4/E_sticker3", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.layer);
        World w;
        StationDef def;
        def.hidden = {"Cutie", "Rama", "Elemente", "Sticker"};
        w.station(Station::Box, def);
        w.open(Station::Box);
        w.tab(r.category);
        w.item(2);
        EXPECT_EQ(w.sprite(r.layer), r.on);
        EXPECT_TRUE(w.shown(r.layer));
        EXPECT_EQ(CutieControl::NumarElemente[static_cast<std::size_t>(r.category - 1)], 3);
        EXPECT_EQ(w.highlighted(), std::vector<int>{2});
        w.item(2);
        EXPECT_EQ(w.sprite(r.layer), r.off);
        EXPECT_EQ(w.shown(r.layer), r.shown_off);
        EXPECT_EQ(CutieControl::NumarElemente, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(w.doll(), Character{});
        EXPECT_TRUE(w.highlighted().empty());
        w.item(0);  // the first button chooses item 1, another one shows the layer again
        EXPECT_TRUE(w.shown(r.layer));
        EXPECT_EQ(CutieControl::NumarElemente[static_cast<std::size_t>(r.category - 1)], 1);
    }
}

TEST(CutieControlItems, OutOfRangeChangesNothing) {
    struct Row { int menu; int id; const char* log; };
    for (const Row r : {Row{0, 1, "no box category 0"}, Row{5, 1, "no box category 5"}, Row{1, -1, "ignores button number -1"}}) {
        SCOPED_TRACE(r.log);
        World w;
        w.doll().Sticker = 2;
        w.open(Station::Box);
        const Character before = w.doll();
        rt::capture_log(true);
        SelectMenuScript::CurrentMenu = r.menu;
        w.object("Box").get<CutieControl>()->ChangeItem(r.id);
        EXPECT_EQ(w.doll(), before);
        EXPECT_EQ(CutieControl::NumarElemente, table_of(before));
        ASSERT_EQ(rt::captured_log().size(), 1u);
        EXPECT_NE(rt::captured_log()[0].find(r.log), std::string::npos) << rt::captured_log()[0];
    }
}

// Long random play: the table equals the doll, every layer shows what the doll names, decorations
// and sticker are drawn exactly when chosen, and the highlight follows.
TEST(CutieControlItems, RandomPlayKeepsInvariants) {
    World w;
    w.open(Station::Box);
    std::mt19937 rng(99);
    int category = 1;
    bool touched[4] = {};
    for (int press = 0; press < 2000; ++press) {
        if (rng() % 4 == 0) {
            category = 1 + static_cast<int>(rng() % 4);
            w.tab(category);
        } else {
            w.item(static_cast<int>(rng() % 5));
            touched[category - 1] = true;
        }
        const Character& d = w.doll();
        ASSERT_EQ(CutieControl::NumarElemente, table_of(d));
        if (touched[0]) { ASSERT_EQ(w.sprite("Cutie"), bx::background(d.Cutie)); }
        if (touched[1]) { ASSERT_EQ(w.sprite("Rama"), bx::frame(d.Rama)); }
        ASSERT_EQ(w.shown("Elemente"), d.Elemente != 0);
        ASSERT_EQ(w.shown("Sticker"), d.Sticker != 0);
        if (d.Elemente) { ASSERT_EQ(w.sprite("Elemente"), bx::decorations(d.Elemente)); }
        if (d.Sticker) { ASSERT_EQ(w.sprite("Sticker"), bx::sticker(d.Sticker)); }
        const int v = CutieControl::NumarElemente[static_cast<std::size_t>(category - 1)];
        ASSERT_EQ(w.highlighted(), v ? std::vector<int>{v - 1} : std::vector<int>{});
    }
    EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
}
