// The rules every doll keeps: item numbers within their categories, and a dress worn alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "doll/DollRules.h"
#include "doll/ResourcePaths.h"

namespace {

// One row of the table. The dress function changes a newly built Character, and broken is looked
// for inside the answer, so a row may quote just the part it is about. The name ends up in the
// test's name, where GoogleTest wants letters, digits or underscores and no two alike.
struct RuleCase {
    const char* name;
    std::function<void(Character&)> dress;
    const char* broken;  // a piece of the rule's words, or "" for a doll that keeps every rule
};

class DollRules : public ::testing::TestWithParam<RuleCase> {};

// Each row gets its own Character, so nothing worn in one row carries over to the next. The answer
// is a single string, so a row that broke two rules would see just one of them reported.
TEST_P(DollRules, TellTheFirstRuleBroken) {
    Character doll;
    GetParam().dress(doll);
    const std::string rule = broken_doll_rule(doll);
    // An empty piece needs this branch: find("") succeeds at position 0 in any string, so the
    // check below would pass whatever rule came back.
    if (!*GetParam().broken) {
        EXPECT_EQ(rule, "");
    } else {
        EXPECT_NE(rule.find(GetParam().broken), std::string::npos) << rule;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dolls, DollRules,
    ::testing::Values(
        RuleCase{"Blank", [](Character&) {}, ""},
        RuleCase{"EveryLastItem",
                 [](Character& d) {
                     // The field table holds pointers to members, so this loop sets each listed
                     // field to the highest number it accepts.
                     for (const auto& f : kCharacterFields) d.*f.member = highest_item(f.member);
                     // Without this the doll would wear a dress with a blouse and a skirt with
                     // trousers, which the rows further down expect to be refused.
                     d.Rochii = d.Pantaloni = 0;  // a blouse and a skirt
                 },
                 ""},
        RuleCase{"BlouseWithTrousers", [](Character& d) { d.Bluza = 1, d.Pantaloni = 20; }, ""},
        RuleCase{"DressWithEverythingElse",
                 [](Character& d) { d.Rochii = 3, d.Jacheta = 2, d.Colanti = 4, d.Pantofi = 5, d.Coronita = 1; }, ""},
        RuleCase{"SkinBeyondItsCatalogue", [](Character& d) { d.Culoare = paths::kFaceItems + 1; }, "Culoare is 6, beyond the 5"},
        RuleCase{"HairBeyondItsCatalogue", [](Character& d) { d.Coafura = paths::kDressupItems + 1; }, "Coafura is 21"},
        RuleCase{"LipstickBeyondItsCatalogue", [](Character& d) { d.MakeupRuj = paths::kMakeupItems + 1; }, "MakeupRuj"},
        RuleCase{"StickerBeyondItsCatalogue", [](Character& d) { d.Sticker = paths::kBoxItems + 1; }, "Sticker is 9, beyond the 8"},
        RuleCase{"NegativeFrame", [](Character& d) { d.Rama = -1; }, "Rama is -1"},
        RuleCase{"Lashes", [](Character& d) { d.MakeupGene = 1; }, "MakeupGene is 1, but no station sets it"},
        RuleCase{"DressWithBlouse", [](Character& d) { d.Rochii = 2, d.Bluza = 1; }, "a dress (Rochii 2) is worn with a blouse (Bluza 1)"},
        RuleCase{"DressWithSkirt", [](Character& d) { d.Rochii = 2, d.Fusta = 3; }, "with a skirt (Fusta 3)"},
        RuleCase{"DressOverTrousers", [](Character& d) { d.Rochii = 2, d.Pantaloni = 4; }, "with trousers (Pantaloni 4)"},
        RuleCase{"SkirtWithTrousers", [](Character& d) { d.Fusta = 1, d.Pantaloni = 4; },
                 "a skirt (Fusta 1) is worn with trousers (Pantaloni 4)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
