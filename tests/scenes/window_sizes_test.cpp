// Every panel of the shell and the age question drawn in a window larger than the layout (a tablet)
// and smaller (a small phone): each control's own picture shows, whether it is art from a file or a
// shape made in code (the number pad, the text buttons, the "Well done!" card).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct PanelCase {
    int scene;
    const char* panel;                // the object shown (hidden ones too are found by name)
    std::vector<const char*> extras;  // controls that are not buttons: a box, a card, a list
    bool ask_age = false;             // a first run: the age question is up
};

const PanelCase kPanels[] = {
    {0, "Settings", {}},
    {0, "ConsentPanel", {}},
    {0, "WithdrawPanel", {}},
    {0, "PolicyPanel", {}},
    {0, "Rate", {}},
    {0, "ParentGate", {"AnswerBox"}},
    {0, "ExitDialog", {}},
    {1, "WellDone", {"WellDone"}},
    {0, "AgePanel", {"YearDropdown", "MonthDropdown", "DayDropdown"}, true},
    {0, "IncorrectPanel", {}, true},
};

struct Size {
    int w, h;
};
const Size kSizes[] = {{1536, 2048}, {540, 960}};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.panel; }
void PrintTo(const Size& s, std::ostream* os) { *os << s.w << "x" << s.h; }

rt::Object* any_named(rt::Engine& e, const std::string& name) {
    rt::Object* hit = nullptr;
    e.each_object([&](rt::Object& o) {
        if (!hit && o.name() == name) hit = &o;
    });
    return hit;
}

void collect_controls(rt::Object& o, const PanelCase& c, std::vector<rt::Object*>& out) {
    if (!o.active()) return;
    bool extra = false;
    for (const char* name : c.extras) extra = extra || o.name() == name;
    if (extra || (o.get<ui::Button>() && o.get<ui::Image>() && o.get<ui::Image>()->sprite())) out.push_back(&o);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (rt::Object* ch = o.child(i)) collect_controls(*ch, c, out);
}

// Its own picture off, what stands on it (a label) left: its image switched off, or, for a control
// that draws itself (a list), the control hidden.
void own_picture(rt::Object& o, bool on) {
    if (auto* img = o.get<ui::Image>()) img->set_enabled(on);
    else if (on) o.show();
    else o.hide();
}

struct WindowSizes : ::testing::TestWithParam<std::tuple<Size, PanelCase>> {};

TEST_P(WindowSizes, EveryControlOfThePanelShowsItsPicture) {
    const auto& [size, c] = GetParam();
    HeadlessGame game(scenes::build_list(), {.width = size.w, .height = size.h, .load_first_scene = false});
    if (!c.ask_age) game.prefs().set_int("Age", 30);  // answered on an earlier run: the question stays away
    game.engine().load_scene_now(c.scene);
    game.frames(3);
    rt::Object* panel = any_named(game.engine(), c.panel);
    ASSERT_NE(panel, nullptr) << "no " << c.panel;
    for (rt::Object* p = panel; p; p = p->parent()) p->show();
    game.frames(3);
    ASSERT_TRUE(panel->active());

    std::vector<rt::Object*> controls;
    collect_controls(*panel, c, controls);
    ASSERT_GE(controls.size(), 1u + c.extras.size() / 2) << c.panel << " has its controls";
    const media::Picture with = game.screen();
    for (rt::Object* control : controls) {
        own_picture(*control, false);
        game.frames(1);
        const media::Picture without = game.screen();
        own_picture(*control, true);
        game.frames(1);
        // The control's rectangle on the screen, y down.
        rt::Rect r = control->screen_rect();
        int x0 = std::max(0, int(r.x)), x1 = std::min(with.width, int(r.x + r.w));
        int y0 = std::max(0, int(with.height - (r.y + r.h))), y1 = std::min(with.height, int(with.height - r.y));
        long changed = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all)
                changed += HeadlessGame::pixel(with, x, y) != HeadlessGame::pixel(without, x, y);
        ASSERT_GT(all, 0) << control->name() << " lies on the screen";
        EXPECT_GT(changed, all * 3 / 10) << control->name() << " of " << c.panel << " at " << size.w << "x" << size.h
                                          << ": only " << changed << " of its " << all << " pixels are its own";
    }
}

INSTANTIATE_TEST_SUITE_P(TabletAndSmallPhone, WindowSizes, ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::ValuesIn(kPanels)),
                         [](const auto& info) {
                             const Size& size = std::get<0>(info.param);
                             return std::string(std::get<1>(info.param).panel) + "At" + std::to_string(size.w) + "x" +
                                    std::to_string(size.h);
                         });

}  // namespace
