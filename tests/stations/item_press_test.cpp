// The button numbers every station accepts: a child index (face, makeup, box) becomes the item one
// above it, the dress-up buttons pass the item itself; a number whose item cannot be held in a doll
// field, or that no button passes, changes nothing and is logged.
#include <gtest/gtest.h>

#include <climits>

#include "stations/StationWorld.h"

using fixture::Station;
using fixture::World;

namespace {

int category_1(const Character& d, Station s) {
    switch (s) {
        case Station::Face: return d.Culoare;
        case Station::Makeup: return d.MakeupRuj;
        case Station::Dressup: return d.Coafura;
        default: return d.Cutie;
    }
}

void press(World& w, Station s, int number) {
    if (s == Station::Face) w.object("Doll").get<LoadMakeup>()->ChangeItem(number);
    else if (s == Station::Makeup) w.object("Doll").get<LoadMakeup>()->ChangeItem2(number);
    else if (s == Station::Dressup) w.object("Doll").get<LoadCharracter>()->ChangeItem(number);
    else w.object("Box").get<CutieControl>()->ChangeItem(number);
}

}  // namespace

TEST(ItemNumberGuard, NumbersAtTheEdgesOfTheRange) {
    struct Row { Station station; int number; int item; };  // item 0: refused
    const Row rows[] = {
        {Station::Face, INT_MAX, 0},        {Station::Face, INT_MAX - 1, INT_MAX}, {Station::Face, INT_MIN, 0},
        {Station::Makeup, INT_MAX, 0},      {Station::Makeup, INT_MAX - 1, INT_MAX}, {Station::Makeup, -1, 0},
        {Station::Box, INT_MAX, 0},         {Station::Box, INT_MAX - 1, INT_MAX},  {Station::Box, INT_MIN, 0},
        {Station::Dressup, INT_MAX, INT_MAX}, {Station::Dressup, 0, 0},           {Station::Dressup, INT_MIN, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.station)) + " pressed with " + std::to_string(r.number));
        World w;
        w.open(r.station);
        rt::capture_log(true);
        press(w, r.station, r.number);
        EXPECT_EQ(category_1(w.doll(), r.station), r.item);
        if (r.item == 0) {
            EXPECT_EQ(w.doll(), Character{}) << "nothing changes";
            ASSERT_EQ(rt::captured_log().size(), 1u);
            EXPECT_NE(rt::captured_log()[0].find("ignores"), std::string::npos) << rt::captured_log()[0];
        }
    }
}
