// The scene builders check their Defs: a field out of its range is a programming mistake that stops
// the build of the scene at once, naming what is wrong, instead of a scene that quietly looks wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "scenes/Common.h"
#include "scenes/SceneKit.h"

namespace {

// Builds one scene whose canvas `build` fills, with the game's resource folder.
void build_scene(const std::function<void(rt::Object&)>& build) {
    // Stepping is fixed, so a build does not depend on the clock. The engine is local, so each
    // call starts from a fresh one and leaves nothing for the next.
    rt::Engine engine(rt::EngineOptions{.resources = DM_TEST_RESOURCES, .fixed_step = true});
    // The scene holds `build` by reference, which is sound only because the scene loads before
    // this function returns.
    engine.set_build_list({{"Kit", [&build](rt::Scene& s) { build(kit::canvas(s)); }}});
    engine.load_scene_now(0);
}

// One wrong Def: `build` makes the mistake on an empty canvas, and `says` ties the death to the
// intended check, so that a crash for another reason does not pass.
struct Mistake {
    const char* name;
    std::function<void(rt::Object&)> build;
    // EXPECT_DEATH reads this as a regular expression searched for in the error output, so the
    // dots in "0..1" match any character.
    const char* says;  // a piece of the assertion's words
};
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.name; }

// NaN compares false with every number, so a check that merely rejected widths <= 0 would let it
// through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Both the failing and the well-made cases start here and vary only the count and the width: 5
// tabs of 170 take 850 of the 1080 units, 5 of 300 would need 1500.
scenes::TabsDef tabs(int categories, float tab_w) {
    return {.station = "Face", .categories = categories, .per_row = 5, .area = {0, 0, 1080, 180}, .tab_w = tab_w};
}

class KitChecks : public ::testing::TestWithParam<Mistake> {};

TEST_P(KitChecks, AMistakeInADefStopsTheBuild) {
#ifdef NDEBUG
    // The skip also returns from the test, so the death check below is not reached where no
    // assertion could fire.
    GTEST_SKIP() << "assertions are compiled out of this build";
#endif
    // The child process runs the test binary afresh up to the death statement instead of
    // continuing from a bare fork, which matters if threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(build_scene(GetParam().build), GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Defs, KitChecks,
    ::testing::Values(
        Mistake{"ImageWithoutAName", [](rt::Object& c) { kit::image(c, {.box = {0, 0, 10, 10}}); }, "an image has a name"},
        Mistake{"ImageOfNoWidth", [](rt::Object& c) { kit::image(c, {.name = "I", .box = {0, 0, 0, 10}}); },
                "a box has a size"},
        Mistake{"ImageBrighterThanWhite",
                [](rt::Object& c) { kit::image(c, {.name = "I", .box = {0, 0, 10, 10}, .color = {1.5f, 1, 1, 1}}); },
                "channels of 0..1"},
        Mistake{"ButtonWithoutAName", [](rt::Object& c) { kit::button(c, {.box = {0, 0, 10, 10}}); }, "a button has a name"},
        Mistake{"ButtonOfNoNumber", [](rt::Object& c) { kit::button(c, {.name = "B", .box = {0, 0, kNaN, 10}}); },
                "a box has a size"},
        Mistake{"GroupOfNegativeHeight", [](rt::Object& c) { kit::group(c, "G", {0, 0, 10, -1}); }, "a box has a size"},
        Mistake{"GroupWithoutAName", [](rt::Object& c) { kit::group(c, "", {0, 0, 10, 10}); }, "a group has a name"},
        Mistake{"NoTabs",
                [](rt::Object& c) { scenes::tabs(c, tabs(0, 170), kit::group(c, "Items", {}), nullptr); },
                "tabs come one or more"},
        Mistake{"TabsWiderThanTheirArea",
                [](rt::Object& c) { scenes::tabs(c, tabs(5, 300), kit::group(c, "Items", {}), nullptr); },
                "the tabs fit their area"},
        Mistake{"ItemButtonsWithoutIcons",
                [](rt::Object& c) { scenes::item_buttons(kit::group(c, "Items", {}), {.count = 5}, nullptr); },
                "item buttons have icons"},
        Mistake{"WandWithAShortTable",
                [](rt::Object& c) {
                    // Two entries for the three categories below, one too few. Being static, the
                    // table outlives the lambda.
                    static int table[2] = {};
                    scenes::magic_wand(c, {.right = scenes::kBesideRightCorner,
                                           .categories = {{5, false}, {5, false}, {5, false}},
                                           .table = table,
                                           .press = [](int) {}});
                },
                "an entry of its table for each"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same builders take the values the game's scenes use.
TEST(KitChecks, AWellMadeDefBuilds) {
    // There is no expectation here: a failed assertion would abort the test program, so returning
    // is the pass.
    build_scene([](rt::Object& c) {
        // Values on the edge of what is allowed: a box may start left of the canvas, and channels
        // may be exactly 0 or 1, alpha included.
        kit::image(c, {.name = "I", .box = {-20, 40, 10, 10}, .color = {0, 0.5f, 1, 0}});
        kit::button(c, {.name = "B", .box = {0, 0, 160, 160}});
        rt::Object& items = kit::group(c, "Items", {0, 200, 1080, 212});
        scenes::tabs(c, tabs(5, 170), items, nullptr);
        scenes::item_buttons(items, {.count = 5, .first_icons = "Sprites/ButoaneL1/B_nuantaPiele"}, [](int) {});
    });
}

}  // namespace
