// The station scenes as built for the game, played headless with real taps at 24 frames a second:
// where the sparkles of a choice are drawn, how the scrolled item column glides and comes back, and
// what the tabs, the items and the arrows' cooldown do to one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "doll/CharacterInit.h"
#include "doll/ResourcePaths.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPaths.h"
#include "scenes/Scenes.h"
#include "stations/LoadCharracter.h"
#include "stations/SelectMenuScript.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

enum Scene { kFace = 2, kMakeup = 3, kDressup = 4, kBox = 5 };

struct Station : ::testing::Test {
    HeadlessGame game{scenes::game(), {.load_first_scene = false}};

    void open(int scene) {
        CharacterInit::Personaj = std::make_shared<Character>();
        game.engine().load_scene_now(scene);
        game.frames(2);
    }
    void tap(const std::string& path) { ASSERT_TRUE(game.tap(path)) << "nothing to tap at " << path; }
    rt::Object& object(const std::string& path) {
        rt::Object* o = game.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    ui::Button& button(const std::string& path) { return *object(path).get<ui::Button>(); }
    float column_y() { return object("ItemMenu/ScrollArea/Items").rect.position.y; }
    bool highlighted(int j) { return object("Items/#" + std::to_string(j)).get<ui::Image>()->enabled(); }

    // Every effect of the scene stopped, and the screen redrawn without sparkles.
    void quiet() {
        std::vector<rt::Object*> stack;
        for (auto& root : game.engine().active_scene()->roots()) stack.push_back(root.get());
        while (!stack.empty()) {
            rt::Object* o = stack.back();
            stack.pop_back();
            if (auto* e = o->get<media::ParticleEffect>()) e->stop();
            for (auto& c : o->children()) stack.push_back(c.get());
        }
        game.frames(1);
    }
};

// Where the sparkles are drawn: the centre of the pixels that change when the effects stop.
struct Drawn {
    double x = 0, y = 0;
    long pixels = 0;
};
Drawn sparkles(const media::Picture& with, const media::Picture& without) {
    Drawn d;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * with.width + x) * 3;
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff += std::abs(int(with.rgb[i + c]) - int(without.rgb[i + c]));
            if (diff < 60) continue;
            d.x += x, d.y += y, ++d.pixels;
        }
    if (d.pixels) d.x /= d.pixels, d.y /= d.pixels;
    return d;
}

}  // namespace

// A choice is greeted over the part of the doll it changed: the sparkles drawn just after the press
// lie around the centre of that layer, not at the corner of the effect's area.
TEST_F(Station, SparklesOverTheLayerTheyBelongTo) {
    struct Row { int scene; int tab; int item; const char* layer; };
    const Row rows[] = {
        {kFace, 0, 2, "Face/Culoare"},     {kFace, 1, 1, "Face/Gura"},         {kFace, 2, 0, "Face/Nas"},
        {kFace, 3, 2, "Face/Ochi"},        {kFace, 4, 1, "Face/Sprancene"},    {kMakeup, 0, 3, "Face/Gura"},
        {kMakeup, 1, 1, "Face/Sprancene"}, {kMakeup, 2, 1, "Face/Fard"},       {kMakeup, 3, 0, "Face/Blush"},
        {kMakeup, 4, 2, "Face/Lentile"},   {kDressup, 0, 1, "Doll/Coafura"},   {kDressup, 1, 0, "Doll/Rochii"},
        {kDressup, 2, 1, "Doll/Bluza"},    {kDressup, 3, 2, "Doll/Fusta"},     {kDressup, 4, 1, "Doll/Pantaloni"},
        {kDressup, 5, 0, "Doll/Coliere"},  {kDressup, 6, 1, "Doll/Poseta"},    {kDressup, 7, 0, "Doll/Pantofi"},
        {kDressup, 8, 1, "Doll/Jachete"},  {kDressup, 9, 0, "Doll/Colanti"},   {kDressup, 10, 1, "Doll/Coronite"},
    };
    int open_scene = -1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.layer + std::string(" in scene ") + std::to_string(r.scene) + ", tab " + std::to_string(r.tab));
        if (r.scene != open_scene) open(open_scene = r.scene);
        tap("Tabs/#" + std::to_string(r.tab));
        quiet();
        tap("Items/#" + std::to_string(r.item));
        game.frames(2);  // the new sprites are in place
        media::Picture with = game.screen();
        quiet();
        Drawn d = sparkles(with, game.screen());
        ASSERT_GT(d.pixels, 200) << "sparkles are drawn";
        rt::Rect layer = object(r.layer).screen_rect();  // y up; the picture's y runs down
        const double cx = layer.x + layer.w / 2, cy = game.engine().screen().height - (layer.y + layer.h / 2);
        EXPECT_NEAR(d.x, cx, 60) << "drawn around x " << d.x << ", the layer's centre is at " << cx;
        EXPECT_NEAR(d.y, cy, 60) << "drawn around y " << d.y << ", the layer's centre is at " << cy;
    }
}

// One glide down and one up bring the column exactly back to its start: the first item whole at
// the top, the up arrow off and the down arrow on (the real scene's figures: 180-unit cells, five
// cells a second, 0.45 s glides, 24 frames a second).
TEST_F(Station, ColumnComesBackToItsStart) {
    for (int scene : {kDressup, kBox}) {
        SCOPED_TRACE(scene);
        open(scene);
        const rt::Rect top = object("ItemMenu/ScrollArea").canvas_rect();
        tap("ItemsNext");
        game.frames(24);
        EXPECT_GT(column_y(), 400) << "the column glided about two cells down";
        EXPECT_TRUE(button("ItemsPrev").interactable());
        tap("ItemsPrev");
        game.frames(24);
        EXPECT_EQ(column_y(), 0);
        EXPECT_FALSE(button("ItemsPrev").interactable());
        EXPECT_TRUE(button("ItemsNext").interactable());
        const rt::Rect first = object("Items/#0").canvas_rect();
        EXPECT_FLOAT_EQ(first.y + first.h, top.y + top.h) << "the first item's top is the area's top";
    }
}

// The wiring of the dress-up and box stations: a press highlights its item, a second press takes
// it off; a tab press brings the column back to its start and highlights what that category wears.
TEST_F(Station, PressesHighlightAndTabsResetTheColumn) {
    for (int scene : {kDressup, kBox}) {
        SCOPED_TRACE(scene);
        open(scene);
        tap("Items/#1");
        EXPECT_TRUE(highlighted(1));
        EXPECT_FALSE(highlighted(0));
        tap("Items/#0");
        EXPECT_TRUE(highlighted(0));
        EXPECT_FALSE(highlighted(1)) << "one item of a category at a time";
        tap("Items/#0");
        EXPECT_FALSE(highlighted(0)) << "pressed again: taken off";

        tap("Tabs/#1");
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 2);
        tap("Items/#2");
        EXPECT_TRUE(highlighted(2));
        tap("ItemsNext");
        game.frames(24);
        ASSERT_GT(column_y(), 0);
        tap("Tabs/#0");
        EXPECT_EQ(column_y(), 0) << "a tab press brings the column back up";
        EXPECT_FALSE(button("ItemsPrev").interactable());
        EXPECT_FALSE(highlighted(2)) << "category 1 wears nothing";
        tap("Tabs/#1");
        EXPECT_TRUE(highlighted(2)) << "back on category 2, its item is highlighted again";
    }
}

// A burst of taps on an arrow makes one glide: the arrows share a cooldown, and a glide under way
// ignores presses. (The scroll menu sets the arrows from the column's position every frame, so it
// is the glide's own timer that turns the later taps of a burst away.)
TEST_F(Station, BurstOfTapsMakesOneGlide) {
    for (int scene : {kDressup, kBox}) {
        SCOPED_TRACE(scene);
        open(scene);
        tap("ItemsNext");
        game.frames(24);
        const float one_glide = column_y();
        ASSERT_GT(one_glide, 0);
        open(scene);
        for (int i = 0; i < 3; ++i) tap("ItemsNext");  // a tap every third frame, within one glide
        game.frames(24);
        EXPECT_FLOAT_EQ(column_y(), one_glide);
    }
}

// A first visit to each station shows a hand at the tabs and one at the items, pointing at them,
// until the first press of either; the visit is remembered, so the next visit shows none.
TEST_F(Station, FirstVisitHandsUntilTheFirstPress) {
    struct Row { int scene; const char* key; const char* first_press; };
    for (const Row r : {Row{kFace, "VisitedMakeup", "Items/#0"}, Row{kMakeup, "VisitedMakeup2", "Tabs/#2"},
                        Row{kDressup, "VisitedDressup", "Items/#1"}, Row{kBox, "VisitedCutie", "Tabs/#1"}}) {
        SCOPED_TRACE(r.key);
        open(r.scene);
        for (auto [hand, target] : {std::pair{"TabsHand", "Tabs/#1"}, std::pair{"ItemsHand", "Items/#0"}}) {
            rt::Object& h = object(std::string("FirstVisit/") + hand);
            ASSERT_TRUE(h.active()) << hand;
            const rt::Rect hr = h.canvas_rect(), t = object(target).canvas_rect();
            // Pointing up from below the target (the fingertip 6 below the hand's top edge), or down
            // from above it (6 above its bottom edge), as the room below allows.
            const bool up = h.get<ui::Image>()->sprite()->path == art::kPointingHand;
            const float tip_y = up ? hr.y + hr.h - 6 : hr.y + 6;
            EXPECT_NEAR(hr.x + 56, t.x + t.w / 2, 1) << hand << ": the fingertip is over the target";
            EXPECT_NEAR(tip_y, t.y + t.h / 2, 15) << hand;
            EXPECT_GE(hr.y - 14, AdBanner::kBand.y + AdBanner::kBand.h) << hand << " lies wholly above the banner";
            EXPECT_LE(hr.y + hr.h, rt::kCanvasHeight) << hand;
        }
        tap(r.first_press);
        EXPECT_FALSE(object("FirstVisit/TabsHand").active());
        EXPECT_FALSE(object("FirstVisit/ItemsHand").active());
        EXPECT_EQ(game.prefs().get_int(r.key), 1);
        open(r.scene);
        EXPECT_FALSE(object("FirstVisit/TabsHand").active()) << "the next visit";
        EXPECT_FALSE(object("FirstVisit/ItemsHand").active());
    }
}

// Tights chosen under trousers show: every pair of tights, under each cut of long trousers, changes
// the picture of the doll (at the ankle, where the trousers end), so a choice that sparkles is seen.
TEST_F(Station, TightsUnderTrousersShowAtTheAnkle) {
    open(kDressup);
    auto& doll = *object("Doll").get<LoadCharracter>();
    Character& d = *CharacterInit::Personaj;
    const rt::Rect body = object("Doll").screen_rect();
    const int h = game.engine().screen().height;
    for (int trousers : {1, 2, 3, 4}) {  // straight, wide, skinny and flared: the long cuts
        d = Character{};
        d.Pantaloni = trousers;
        doll.LoadAllCloths();
        game.frames(2);
        const media::Picture bare = game.screen();
        for (int tights = 1; tights <= paths::kDressupItems; ++tights) {
            d.Colanti = tights;
            doll.LoadAllCloths();
            game.frames(2);
            const media::Picture worn = game.screen();
            // Pixels that plainly change (not the soft edge of an outline): at this size an ankle
            // band of both legs is about a thousand.
            int changed = 0;
            for (int y = h - int(body.y + body.h); y < h - int(body.y); ++y)
                for (int x = int(body.x); x < int(body.x + body.w); ++x) {
                    const unsigned a = HeadlessGame::pixel(worn, x, y), b = HeadlessGame::pixel(bare, x, y);
                    int apart = 0;
                    for (int shift : {0, 8, 16}) apart = std::max(apart, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
                    changed += apart > 48;
                }
            EXPECT_GT(changed, 400) << "tights " << tights << " under trousers " << trousers << " change "
                                    << changed << " pixels of the doll";
        }
    }
}
