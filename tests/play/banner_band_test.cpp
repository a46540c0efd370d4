// The banner covers a band at the bottom of every screen: no control of any scene lies in it, on
// the screen as it opens or in any of its panels.
#include <gtest/gtest.h>

#include "ads/AdBanner.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

// The part of the object's rectangle that can be seen, inside every ancestor that clips (canvas units).
rt::Rect visible_part(const rt::Object& o) {
    rt::Rect r = o.canvas_rect();
    for (const rt::Object* p = o.parent(); p; p = p->parent())
        for (auto& c : p->components())
            if (auto* v = dynamic_cast<const media::Visual*>(c.get()); v && v->clips_children())
                r = media::intersect(r, p->canvas_rect());
    return r;
}

bool is_control(const rt::Object& o) {
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<const ui::PointerTarget*>(c.get()); t && (t->handles_click() || t->handles_drag()))
            return true;
    return false;
}

class BannerBand : public ::testing::TestWithParam<int> {};

TEST_P(BannerBand, HoldsNoControl) {
    testing_support::HeadlessGame game(scenes::game(), {.load_first_scene = false});
    game.engine().load_scene_now(GetParam());
    game.frames(1);
    const float band = AdBanner::kBand.y + AdBanner::kBand.h;
    int controls = 0;
    game.engine().each_object([&](rt::Object& o) {
        if (o.destroyed() || !is_control(o)) return;
        rt::Rect r = visible_part(o);
        if (r.w <= 0 || r.h <= 0) return;  // scrolled out of its view
        ++controls;
        EXPECT_GE(r.y, band) << game.engine().active_scene_name() << ": " << o.name() << " reaches down to y " << r.y
                             << " (from the bottom), into the banner's band of " << band;
    });
    EXPECT_GT(controls, 0);
}

// Nor does what frames the controls: the strips behind the tabs and the items, and the hands that
// show a first visitor where to start.
TEST_P(BannerBand, HoldsNoStripAndNoHand) {
    testing_support::HeadlessGame game(scenes::build_list(), {.load_first_scene = false});
    game.engine().load_scene_now(GetParam());
    game.frames(1);
    const float band = AdBanner::kBand.y + AdBanner::kBand.h;
    game.engine().each_object([&](rt::Object& o) {
        const std::string& n = o.name();
        if (o.destroyed() || !o.active() || (n != "TabStrip" && n != "ItemStrip" && n != "TabsHand" && n != "ItemsHand"))
            return;
        EXPECT_GE(o.canvas_rect().y, band) << game.engine().active_scene_name() << ": " << n << " reaches down to y "
                                           << o.canvas_rect().y << " (from the bottom), into the banner's band";
    });
}

INSTANTIATE_TEST_SUITE_P(Scenes, BannerBand, ::testing::Range(0, 6),
                         [](const auto& info) { return scenes::build_list()[info.param].name; });

}  // namespace
