// The item strips: the paged strip, the smoothly scrolled strip and the tap cooldown.
#include <gtest/gtest.h>

#include "stations/ButtonsCooldown.h"
#include "stations/MenuControls.h"
#include "stations/NewScrollMenu.h"
#include "platform/ui/ScrollView.h"
#include "stations/StationWorld.h"

using fixture::World;

namespace {

ui::Button& add_button(rt::Scene& s, const std::string& name) { return s.add_root(name).add<ui::Button>(); }

// An entry of the guarded set, as the scene authors it (nullptr: left empty).
void guard(ButtonsCooldown& cd, ui::Button* b) {
    rt::Ref<ui::Button> ref("Butoane");
    ref = b;
    cd.Butoane.push_back(ref);
}

// "Menu" with the paged strip "Strip" and the arrows "Next" and "Prev".
struct Paged {
    MenuControls* menu = nullptr;
    rt::Object* strip = nullptr;
    ui::Button* next = nullptr;
    ui::Button* prev = nullptr;
};

Paged build_paged(rt::Scene& s, bool vertical, float proc_rect, int max_position) {
    Paged p;
    p.strip = &s.add_root("Strip");
    p.strip->rect.position = {-200, 300};
    p.next = &add_button(s, "Next");
    p.prev = &add_button(s, "Prev");
    p.menu = &s.add_root("Menu").add<MenuControls>();
    p.menu->Vertical = vertical;
    p.menu->procRect = proc_rect;
    p.menu->MaxPosition = max_position;
    p.menu->NextBut = p.next;
    p.menu->PrevBut = p.prev;
    p.menu->Rect = p.strip;
    return p;
}

// "Scroll" with the scroll area, the strip at anchored y `start`, one cell and the list length.
struct Scrolled {
    NewScrollMenu* menu = nullptr;
    rt::Object* strip = nullptr;
    ui::Button* next = nullptr;
    ui::Button* prev = nullptr;
};

Scrolled build_scrolled(rt::Scene& s, float visible, float length, float cell, float proc_move, float timer_start, float start = 0) {
    Scrolled p;
    p.next = &add_button(s, "Next");
    p.prev = &add_button(s, "Prev");
    rt::Object& root = s.add_root("Scroll");
    rt::Object& area = root.add_child("Area");
    area.rect.size = {900, visible};
    area.add<ui::ScrollView>();
    p.strip = &area.add_child("Strip");
    p.strip->rect.position = {12, start};
    p.strip->add_child("Cell").rect.size = {900, cell};
    area.add_child("Length").rect.size = {10, length};
    p.menu = &root.add<NewScrollMenu>();
    p.menu->procMove = proc_move;
    p.menu->TimerStart = timer_start;
    p.menu->ButtonNext = p.next;
    p.menu->ButtonPrev = p.prev;
    return p;
}

}  // namespace

// With MaxPosition 3: two next presses reach page 3 and switch the next arrow off, one previous
// press switches it on again, a second one reaches page 1 and switches the previous arrow off.
// Each page moves the strip one step to the left.
TEST(MenuControlsPaging, ArrowsAtThePageBounds) {
    World w;
    Paged p;
    w.build[6] = [&](rt::Scene& s) { p = build_paged(s, false, 100, 3); };
    w.open(6);
    const float x0 = p.strip->world_position().x, y0 = p.strip->world_position().y;
    const float step = 1920.0f * 18 / 37;
    struct Step { ui::Button* press; bool next_on, prev_on; int page; };
    const Step steps[] = {
        {nullptr, true, false, 1}, {p.next, true, true, 2}, {p.next, false, true, 3},
        {p.prev, true, true, 2},   {p.prev, true, false, 1},
    };
    for (const Step& s : steps) {
        if (s.press) s.press->click();
        SCOPED_TRACE(s.page);
        EXPECT_EQ(p.next->interactable(), s.next_on);
        EXPECT_EQ(p.prev->interactable(), s.prev_on);
        EXPECT_NEAR(p.strip->world_position().x, x0 - static_cast<float>(s.page - 1) * step, 0.01f);
        EXPECT_FLOAT_EQ(p.strip->world_position().y, y0);
    }
}

// One page is a share of the screen height in pixels: all of it along y, 18/37 of it along x
// (not of the width), whatever the window size.
TEST(MenuControlsPaging, PageStep) {
    struct Row { rt::Screen screen; bool vertical; float proc; float dx, dy; };
    const Row rows[] = {
        {{1080, 1920}, false, 100, -934.054f, 0},
        {{540, 960}, false, 100, -467.027f, 0},
        {{1080, 1920}, false, 50, -467.027f, 0},
        {{1080, 1920}, true, 25, 0, 480},
        {{720, 1600}, true, 100, 0, 1600},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.screen.height) + (r.vertical ? " vertical " : " horizontal ") + std::to_string(r.proc));
        World w(r.screen);
        Paged p;
        w.build[6] = [&](rt::Scene& s) { p = build_paged(s, r.vertical, r.proc, 5); };
        w.open(6);
        const rt::Vec2 a = p.strip->world_position();
        p.next->click();
        const rt::Vec2 b = p.strip->world_position();
        EXPECT_NEAR(b.x - a.x, r.dx, 0.01f);
        EXPECT_NEAR(b.y - a.y, r.dy, 0.01f);
        p.prev->click();
        EXPECT_NEAR(p.strip->world_position().x, a.x, 0.01f);
        EXPECT_NEAR(p.strip->world_position().y, a.y, 0.01f);
    }
}

// Back to page 1 restores only the paging axis; the other coordinate stays where it is.
TEST(MenuControlsPaging, ResetRestoresOneAxis) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        World w;
        Paged p;
        w.build[6] = [&](rt::Scene& s) { p = build_paged(s, vertical, 100, 3); };
        w.open(6);
        const rt::Vec2 start = p.strip->world_position();
        p.next->click();
        p.next->click();
        const rt::Vec2 moved = p.strip->world_position();
        p.strip->set_world_position({moved.x + 40, moved.y + 40});  // dragged along the other axis too
        p.menu->ResetPosition();
        const rt::Vec2 now = p.strip->world_position();
        if (vertical) {
            EXPECT_NEAR(now.y, start.y, 0.01f);
            EXPECT_NEAR(now.x, moved.x + 40, 0.01f);
        } else {
            EXPECT_NEAR(now.x, start.x, 0.01f);
            EXPECT_NEAR(now.y, moved.y + 40, 0.01f);
        }
        EXPECT_FALSE(p.prev->interactable());
        EXPECT_TRUE(p.next->interactable());
        p.next->click();
        EXPECT_TRUE(p.next->interactable()) << "page 2 of 3 after the reset";
        p.next->click();
        EXPECT_FALSE(p.next->interactable());
    }
}

// The speed is the factor times the cell height, truncated to whole units; a glide moves the strip
// that far each second for TimerStart seconds, then stops.
TEST(NewScrollMenuGlide, SpeedAndDuration) {
    World w;
    Scrolled p;
    w.build[6] = [&](rt::Scene& s) { p = build_scrolled(s, 400, 5000, 101, 1.5f, 1.0f); };
    w.engine().set_target_fps(4);  // frames of 0.25 s
    w.open(6);
    EXPECT_EQ(p.menu->procMove, 151.0f);
    p.next->click();
    EXPECT_TRUE(p.prev->interactable());
    w.engine().step();
    EXPECT_FLOAT_EQ(p.strip->rect.position.y, 37.75f);
    EXPECT_FLOAT_EQ(p.strip->rect.position.x, 12);
    for (int i = 0; i < 5; ++i) w.engine().step();
    EXPECT_FLOAT_EQ(p.strip->rect.position.y, 151) << "one second at 151 units per second";

    // A press while gliding is ignored, whatever its direction.
    p.next->click();
    w.engine().step();
    p.prev->click();
    p.next->click();
    for (int i = 0; i < 6; ++i) w.engine().step();
    EXPECT_FLOAT_EQ(p.strip->rect.position.y, 302);
    // Back to the start in two glides, the second ending exactly at 0.
    p.prev->click();
    for (int i = 0; i < 6; ++i) w.engine().step();
    EXPECT_FLOAT_EQ(p.strip->rect.position.y, 151);
    EXPECT_TRUE(p.prev->interactable());
    p.prev->click();
    for (int i = 0; i < 6; ++i) w.engine().step();
    EXPECT_FLOAT_EQ(p.strip->rect.position.y, 0);
    EXPECT_FALSE(p.prev->interactable());
    EXPECT_TRUE(p.next->interactable());
}

// Towards the end the test looks at the current position, so the strip may pass the end by one
// step, and the stopping frame leaves the arrows alone; towards the start a step that would pass 0
// ends exactly on it, and the back arrow is off there.
TEST(NewScrollMenuGlide, EndTests) {
    {
        World w;
        Scrolled p;
        w.build[6] = [&](rt::Scene& s) { p = build_scrolled(s, 400, 1000, 151, 1, 100); };
        w.engine().set_target_fps(4);
        w.open(6);
        p.next->click();
        for (int i = 0; i < 16; ++i) w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 604) << "passed the end (600) by less than one step";
        EXPECT_FALSE(p.next->interactable());
        p.next->set_interactable(true);
        w.engine().step();  // the bound stops the glide; the arrows are not refreshed
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 604);
        EXPECT_TRUE(p.next->interactable());
        w.engine().step();
        EXPECT_FALSE(p.next->interactable());
        EXPECT_TRUE(p.prev->interactable());
        p.next->click();  // the glide is over: a new one may start, and stops at once
        w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 604);
    }
    {
        World w;
        Scrolled p;
        w.build[6] = [&](rt::Scene& s) { p = build_scrolled(s, 400, 1000, 151, 1, 100, 50); };
        w.engine().set_target_fps(4);
        w.open(6);
        w.engine().step();
        EXPECT_TRUE(p.prev->interactable()) << "50 is more than one step (37.75) from the start";
        p.prev->click();
        w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 12.25f);
        w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 0) << "the step that would pass the start ends on it";
        EXPECT_FALSE(p.prev->interactable()) << "at the start the back arrow is off";
        for (int i = 0; i < 3; ++i) w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 0);
    }
}

// Back to the start: the scroll view's own motion stops, the strip goes to y 0 (only for a vertical
// menu), the back arrow goes off; a running glide of the menu is not stopped by it.
TEST(NewScrollMenuGlide, ResetPozition) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        World w;
        Scrolled p;
        w.build[6] = [&](rt::Scene& s) { p = build_scrolled(s, 400, 5000, 100, 1, 10, 300); };
        w.engine().set_target_fps(4);
        w.open(6);
        p.menu->Vertical = vertical;
        p.next->click();
        w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, 325);
        auto* view = w.object("Scroll/Area").get<ui::ScrollView>();
        view->drag_begin({});  // the player is dragging the strip
        ASSERT_TRUE(view->moving());
        p.menu->ResetPozition();
        EXPECT_FALSE(view->moving());
        EXPECT_FALSE(p.prev->interactable());
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, vertical ? 0 : 325);
        EXPECT_FLOAT_EQ(p.strip->rect.position.x, 12);
        w.engine().step();
        EXPECT_FLOAT_EQ(p.strip->rect.position.y, vertical ? 25 : 350) << "the glide goes on";
    }
}

// A scroll menu without its scroll area is reported once and does nothing.
TEST(NewScrollMenuGlide, MissingStructure) {
    World w;
    w.build[6] = [](rt::Scene& s) {
        auto& next = add_button(s, "Next");
        auto& prev = add_button(s, "Prev");
        auto& menu = s.add_root("Scroll").add<NewScrollMenu>();
        menu.ButtonNext = &next;
        menu.ButtonPrev = &prev;
        menu.TimerStart = 1;
    };
    w.open(6);
    w.object("Next").get<ui::Button>()->click();
    for (int i = 0; i < 3; ++i) w.engine().step();
    w.object("Scroll").get<NewScrollMenu>()->ResetPozition();
    int lines = 0;
    for (auto& l : rt::captured_log()) lines += l.find("NewScrollMenu") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// After a press on any guarded button all of them are off for TimeDisabled seconds and come back
// on in the frame the count reaches zero, also one that was off before the press.
TEST(ButtonsCooldownTest, SetGoesOffAndComesBack) {
    struct Row { float time_disabled; int frames_off; };
    for (const Row r : {Row{0.5f, 1}, Row{0.75f, 2}, Row{0.0f, 0}}) {
        SCOPED_TRACE(r.time_disabled);
        World w;
        std::vector<ui::Button*> b;
        w.build[6] = [&](rt::Scene& s) {
            for (const char* n : {"A", "B", "C", "Other"}) b.push_back(&add_button(s, n));
            auto& cd = s.add_root("Cooldown").add<ButtonsCooldown>();
            cd.TimeDisabled = r.time_disabled;
            for (int i = 0; i < 3; ++i) guard(cd, b[static_cast<std::size_t>(i)]);
        };
        w.engine().set_target_fps(4);
        w.open(6);
        w.engine().step();
        b[2]->set_interactable(false);  // an arrow another control switched off
        b[1]->click();
        for (int i = 0; i < 3; ++i) { EXPECT_FALSE(b[static_cast<std::size_t>(i)]->interactable()) << i; }
        EXPECT_TRUE(b[3]->interactable()) << "not in the set";
        for (int f = 0; f < r.frames_off; ++f) {
            w.engine().step();
            EXPECT_FALSE(b[0]->interactable()) << "frame " << f;
        }
        w.engine().step();
        for (int i = 0; i < 3; ++i) { EXPECT_TRUE(b[static_cast<std::size_t>(i)]->interactable()) << i; }
    }
}

// An entry the scene left empty is reported once; the other buttons are still guarded and always
// come back on.
TEST(ButtonsCooldownTest, EmptyEntry) {
    World w;
    std::vector<ui::Button*> b;
    w.build[6] = [&](rt::Scene& s) {
        for (const char* n : {"A", "B"}) b.push_back(&add_button(s, n));
        auto& cd = s.add_root("Cooldown").add<ButtonsCooldown>();
        cd.TimeDisabled = 0.25f;
        guard(cd, b[0]);
        guard(cd, nullptr);
        guard(cd, b[1]);
    };
    w.engine().set_target_fps(4);
    w.open(6);
    ASSERT_EQ(rt::captured_log().size(), 1u);
    EXPECT_NE(rt::captured_log()[0].find("button 1 of 'Butoane'"), std::string::npos) << rt::captured_log()[0];
    b[1]->click();
    EXPECT_FALSE(b[0]->interactable());
    EXPECT_FALSE(b[1]->interactable());
    w.engine().step();
    EXPECT_TRUE(b[0]->interactable());
    EXPECT_TRUE(b[1]->interactable());
    EXPECT_EQ(rt::captured_log().size(), 1u);
}

// An arrow that outlives its menu (the menu's object destroyed) does nothing when pressed.
TEST(MenuControlsPaging, ArrowOutlivingItsMenu) {
    World w;
    Paged p;
    w.build[6] = [&](rt::Scene& s) { p = build_paged(s, false, 100, 3); };
    w.open(6);
    const rt::Vec2 start = p.strip->world_position();
    w.object("Menu").destroy();
    w.engine().step();
    p.next->click();
    EXPECT_EQ(p.strip->world_position(), start);
    EXPECT_FALSE(p.prev->interactable());
}
