// A frame in which little changed paints only the region that changed, over what the last frame
// left, and looks exactly as the whole frame painted again would: a sprite moved, shown, hidden or
// tinted, a text changed, a picture scaled while drawn that the region cuts, a drawing of the
// immediate pass that comes or goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/media/Graphics.h"
#include "platform/media/Picture.h"
#include "platform/media/Shapes.h"
#include "platform/media/Visual.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

// Draws a band in the immediate pass while `on`, as the banner's backdrop is drawn.
struct Band : rt::Behaviour {
    static inline bool on = false;
    void on_draw() override {
        if (on) media::fill_rect({0, 0, 540, 60}, {0.1f, 0.1f, 0.1f, 1});
    }
};

rt::Object& placed(rt::Object& parent, const std::string& name, rt::Rect box) {
    rt::Object& o = parent.add_child(name);
    o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
    o.rect.position = {box.x, box.y};
    o.rect.size = {box.w, box.h};
    return o;
}

void scene(rt::Scene& s) {
    rt::Object& canvas = s.add_root("Canvas");
    canvas.rect.stretch();
    canvas.add<Band>();
    auto& res = s.engine().resources();
    placed(canvas, "Background", {0, 0, 1080, 1920}).add<ui::Image>(res.sprite("Sprites/UI/Backgrounds/Dressup"));
    placed(canvas, "Logo", {100, 1300, 600, 280}).add<ui::Image>(res.sprite("Sprites/UI/Logo"));
    // Drawn larger than its picture: scaled while drawn (until a picture of its size is made).
    placed(canvas, "Plate", {200, 400, 700, 300}).add<ui::Image>(media::rounded_rect_sprite(250, 100, 30)).set_color({0.4f, 0.6f, 0.9f, 0.8f});
    auto& text = placed(canvas, "Text", {200, 250, 700, 100}).add<ui::Label>("Hello");
    text.set_size(60);
    placed(canvas, "Dot", {80, 900, 120, 120}).add<ui::Image>(media::circle_sprite(60)).set_color({0.9f, 0.3f, 0.5f, 1});
}

struct Change {
    const char* name;
    std::function<void(HeadlessGame&)> apply;
    bool small;            // a region of the screen, not the whole of it
    int frames_before = 3;  // drawn before the change
    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

rt::Object& at(HeadlessGame& g, const char* path) { return *g.find(path); }

const Change kChanges[] = {
    {"MovedSprite", [](HeadlessGame& g) { at(g, "Canvas/Dot").rect.position = {300, 1000}; }, true},
    {"HiddenSprite", [](HeadlessGame& g) { at(g, "Canvas/Logo").hide(); }, true},
    {"TintedSprite", [](HeadlessGame& g) { at(g, "Canvas/Plate").get<ui::Image>()->set_color({0.9f, 0.9f, 0.2f, 0.5f}); }, true},
    {"ChangedText", [](HeadlessGame& g) { at(g, "Canvas/Text").get<ui::Label>()->set_text("Hello again"); }, true},
    // In the plate's second frame, still scaled while drawn, the dot moves onto it: the region grows
    // to hold the whole plate, which drawn in part would be sampled from other places.
    {"OverAScaledPicture", [](HeadlessGame& g) { at(g, "Canvas/Dot").rect.position = {150, 450}; }, true, 1},
    {"ImmediateBandComes", [](HeadlessGame&) { Band::on = true; }, false},
};

// One frame: with `whole`, a frame that is drawn at all is painted whole, as before partial painting.
void frame(HeadlessGame& game, bool whole) {
    if (whole && game.engine().dirty()) game.backend().force_redraw();
    game.frames(1);
}

// The change played in a game, painted in part or whole: the screen after it.
media::Picture played(const Change& c, bool whole, bool* only_a_region = nullptr, rt::Rect* region = nullptr) {
    HeadlessGame game({{"Scene", scene}}, {.width = 540, .height = 960});
    for (int i = 0; i < c.frames_before; ++i) frame(game, whole);
    c.apply(game);
    game.engine().mark_dirty();
    frame(game, whole);
    if (only_a_region) *only_a_region = !game.backend().painted_whole();
    if (region) *region = game.backend().painted_region();
    return game.screen();
}

class PartialRedraw : public testing::TestWithParam<Change> {
protected:
    void SetUp() override { Band::on = false; }
};

TEST_P(PartialRedraw, AFrameThatPaintsOnlyWhatChangedLooksAsTheWholeFrame) {
    bool partly = false;
    rt::Rect r{};
    const media::Picture in_part = played(GetParam(), false, &partly, &r);
    Band::on = false;
    const media::Picture whole = played(GetParam(), true);
    if (GetParam().small) {
        EXPECT_TRUE(partly) << "only a region was painted";
        EXPECT_GT(r.w * r.h, 0.0f);
        EXPECT_LT(r.w * r.h, 540.0f * 960 / 2) << "a small part of the screen";
    }
    EXPECT_EQ(in_part.rgb, whole.rgb) << "the same pixels as every frame painted whole";
}

INSTANTIATE_TEST_SUITE_P(Changes, PartialRedraw, testing::ValuesIn(kChanges), [](const auto& info) { return std::string(info.param.name); });

TEST(PartialRedrawNothing, AFrameAskedForWithNothingChangedPaintsNothing) {
    HeadlessGame game({{"Scene", scene}}, {.width = 540, .height = 960});
    game.frames(3);
    const media::Picture before = game.screen();
    game.engine().mark_dirty();
    game.frames(1);
    EXPECT_FALSE(game.backend().painted_whole());
    EXPECT_EQ(game.backend().painted_region().w * game.backend().painted_region().h, 0.0f);
    EXPECT_EQ(game.screen().rgb, before.rgb);
}

TEST(PartialRedrawBand, AnImmediateDrawingThatGoesLeavesNothingBehind) {
    const Change gone{"BandGoes", [](HeadlessGame& g) {
                          Band::on = false;
                          at(g, "Canvas/Dot").rect.position = {300, 1000};  // and a small change elsewhere
                      }, false};
    Band::on = true;
    const media::Picture in_part = played(gone, false);
    Band::on = true;
    const media::Picture whole = played(gone, true);
    EXPECT_EQ(in_part.rgb, whole.rgb) << "the band's pixels went with it";
    Band::on = false;
}

// An advert over the game, as the advertising SDK shows its banner: drawn over the window only.
void with_advert(rt::Scene& s) {
    scene(s);
    rt::Object& views = s.add_root("AdViews");
    views.rect.stretch();
    views.add<media::PlatformView>();
    rt::Object& banner = placed(views, "Banner", {0, 0, 1080, 170});
    banner.add<ui::Image>(s.engine().resources().sprite("Sprites/Ads/TestBanner"));
    views.keep_over_loads();
}

TEST(PartialPresent, TheWindowShowsTheFrameAndTheAdvertAfterEveryPresent) {
    HeadlessGame game({{"Scene", with_advert}}, {.width = 540, .height = 960});
    auto window_is_display = [&](const char* when) {
        std::vector<std::uint8_t> shown, display;
        int w = 0, h = 0;
        ASSERT_TRUE(game.backend().read_window_rgb(shown, w, h));
        ASSERT_TRUE(game.backend().read_display_rgb(display, w, h));
        EXPECT_EQ(shown, display) << when;
    };
    for (int i = 0; i < 5; ++i) {  // the window is probed at the first presents
        game.engine().mark_dirty();
        game.frames(1);
    }
    ASSERT_TRUE(game.backend().window_keeps()) << "the offscreen window keeps what was presented";
    window_is_display("at first");
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a sprite moved", [&] { at(game, "Canvas/Dot").rect.position = {300, 1000}; }},
        {"moved under the advert", [&] { at(game, "Canvas/Dot").rect.position = {300, 20}; }},
        {"the advert went", [&] { at(game, "AdViews/Banner").hide(); }},
        {"a sprite moved again", [&] { at(game, "Canvas/Dot").rect.position = {600, 40}; }},
        {"the advert came back", [&] { at(game, "AdViews/Banner").show(); }},
        {"nothing", [] {}},
    };
    for (const auto& [when, change] : steps) {
        change();
        game.engine().mark_dirty();
        game.frames(1);
        window_is_display(when);
    }
}

}  // namespace
