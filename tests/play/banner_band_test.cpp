// The banner covers a band at the bottom of every screen: no control of any scene lies in it, on
// the screen as it opens or in any of its panels.
#include <gtest/gtest.h>

#include "platform/adsdk/SimulatedNetwork.h"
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
    const float band = adsdk::SimulatedNetwork::kBannerCanvasHeight;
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

INSTANTIATE_TEST_SUITE_P(Scenes, BannerBand, ::testing::Range(0, 6),
                         [](const auto& info) { return scenes::build_list()[info.param].name; });

}  // namespace
