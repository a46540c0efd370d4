// Finding objects: by name and path only active ones; children by index and name, hidden ones too.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

// Builds one small hierarchy for all lookups. Canvas has three children, Background, BackgroundLS
// and Panel at indexes 0 to 2, and names are repeated on purpose so that a lookup has to choose
// between them.
struct LookupTest : ::testing::Test {
    rt::Engine engine{rt::EngineOptions{.fixed_step = true}};
    void SetUp() override {
        engine.set_build_list({{"S", [](rt::Scene& s) {
                                    rt::Object& canvas = s.add_root("Canvas");
                                    rt::Object& bg = canvas.add_child("Background");
                                    // add_child returns the new child, so hide applies to Dialog
                                    // alone and MenuClose above it stays active.
                                    bg.add_child("MenuClose").add_child("Dialog").hide();
                                    canvas.add_child("BackgroundLS").add_child("MenuClose");
                                    rt::Object& hidden = canvas.add_child("Panel");
                                    // This Close is never hidden itself; it is inactive only
                                    // because Panel above it is.
                                    hidden.add_child("Close");
                                    hidden.hide();
                                    s.add_root("Close");  // a second "Close", shown, later in the hierarchy
                                    s.add_root("Twin").add_child("Name");
                                    // Two roots share a name but have different children, so a
                                    // path lookup that gave up after the first Twin would miss
                                    // Twin/Other.
                                    s.add_root("Twin").add_child("Other");
                                }}});
        engine.load_scene_now(0);
    }
};

}  // namespace

TEST_F(LookupTest, ByNameFindsTheFirstActiveObject) {
    rt::Object* close = engine.find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->parent(), nullptr) << "the Close under the hidden panel is skipped";
    EXPECT_EQ(engine.find("Dialog"), nullptr);
    EXPECT_EQ(engine.find("Nothing"), nullptr);
    // Of two active objects with the same name the earlier one wins: the first Twin is the one
    // whose child is called Name.
    EXPECT_EQ(engine.find("Twin")->child(0)->name(), "Name");
}

TEST_F(LookupTest, ByPathWalksActiveChildren) {
    struct Case { const char* path; const char* parent_name; };
    // A null parent name marks a path that must find nothing. Otherwise the parent's name tells
    // which of several objects with the same last part was found.
    const Case cases[] = {
        {"Canvas/Background/MenuClose", "Background"},
        {"Canvas/BackgroundLS/MenuClose", "BackgroundLS"},
        {"Canvas/Panel/Close", nullptr},            // through a hidden object
        {"Background/MenuClose", nullptr},          // the first part must be a root
        {"Canvas/Background/MenuClose/Dialog", nullptr},
        {"Twin/Other", "Twin"},                     // a later root of the same name
    };
    for (const Case& c : cases) {
        rt::Object* o = engine.find(c.path);
        if (!c.parent_name) {
            EXPECT_EQ(o, nullptr) << c.path;
        } else {
            ASSERT_NE(o, nullptr) << c.path;
            EXPECT_EQ(o->parent()->name(), c.parent_name) << c.path;
        }
    }
}

TEST_F(LookupTest, ChildrenByIndexAndNameIncludeHiddenOnes) {
    rt::Object* canvas = engine.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->child(2)->name(), "Panel");
    // An index one past the last child gives null, so callers can probe without knowing the number
    // of children.
    EXPECT_EQ(canvas->child(3), nullptr);
    ASSERT_NE(canvas->child("Panel"), nullptr);
    EXPECT_EQ(canvas->child("Panel")->child("Close")->name(), "Close");
    EXPECT_FALSE(canvas->child("Panel")->active());
    EXPECT_EQ(canvas->child("Missing"), nullptr);
}

TEST(Layout, WorldPositionIsInScreenPixelsAndWritesBackToTheAnchoredPosition) {
    rt::Engine engine(rt::EngineOptions{.fixed_step = true, .screen = {540, 960}});
    engine.set_build_list({{"S", [](rt::Scene& s) {
                                rt::Object& strip = s.add_root("Strip");
                                // With both anchors and the pivot at zero, the anchored position
                                // is the rectangle's own corner on the canvas, so the parent's
                                // size does not enter the numbers below.
                                strip.rect.anchor_min = strip.rect.anchor_max = {0, 0};
                                strip.rect.pivot = {0, 0};
                                strip.rect.position = {100, 200};
                                strip.rect.size = {400, 100};
                            }}});
    engine.load_scene_now(0);
    rt::Object* strip = engine.find("Strip");
    // At half scale the canvas position {100, 200} becomes {50, 100} in pixels.
    EXPECT_EQ(strip->world_position(), (rt::Vec2{50, 100})) << "half scale on a 540 x 960 window";
    // The way back divides by the scale: 50 - 467.027 is -417.027 pixels, which is -834.054 on the
    // canvas, the same as 100 - 934.054. The y value, 100 pixels, returns to 200.
    strip->set_world_position({50 - 467.027f, 100});
    EXPECT_NEAR(strip->rect.position.x, 100 - 934.054f, 1e-3);
    EXPECT_EQ(strip->rect.position.y, 200);
    // The stored x is used here instead of the computed number, so float rounding cannot upset the
    // exact comparison.
    EXPECT_EQ(strip->canvas_rect(), (rt::Rect{strip->rect.position.x, 200, 400, 100}));
}
