// The parent gate against random taps: the soak's random player, let loose on the real gate of the
// shell (its number pad, its panel, anywhere on the screen, now and then the back key or a pause),
// opens no address in 100,000 taps. The gate is asked again at once whenever it closes, so every tap
// meets it. No window: taps go through the game's own hit testing, frames are stepped without drawing.
// DM_GATE_SEED=N plays another game of taps (default 1).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerTarget.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPanels.h"
#include "shell/GeneralManager.h"
#include "shell/ParentGate.h"
#include "support/Fingers.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

TEST(ParentGateAgainstRandomTaps, OpensNothingIn100000Taps) {
    testing_support::TempDir dir;
    rt::Prefs prefs(dir / "prefs.json");
    rt::Prefs::install(&prefs);
    rt::log_to_stderr(false);
    scenes::reset_run_state();
    std::vector<std::string> opened;
    device::testing::set_url_opener([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });

    rt::Engine engine(rt::EngineOptions{.resources = DM_TEST_RESOURCES, .fixed_step = true, .screen = {kWidth, kHeight}});
    testing_support::Fingers fingers;
    engine.set_backend(&fingers);
    engine.set_target_fps(24);
    engine.set_build_list({{"LS", [](rt::Scene& s) { scenes::shell(s, {.panels = true}); }}});
    engine.load_scene_now(0);
    engine.step();
    ParentGate* gate = nullptr;
    engine.each_object([&](rt::Object& o) {
        if (!gate) gate = o.get<ParentGate>();
    });
    ASSERT_NE(gate, nullptr);

    const std::uint64_t seed = std::getenv("DM_GATE_SEED") ? std::strtoull(std::getenv("DM_GATE_SEED"), nullptr, 10) : 1;
    rt::seed_random(seed);
    std::mt19937_64 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    // A tap presses and releases in one frame: the taps come as fast as the frames, faster than any
    // child's, so the gate's minute of waiting lets the most taps through to it.
    std::optional<rt::Vec2> tap_at;
    fingers.also = [&](rt::Engine&, rt::Input& in) {
        if (!tap_at) return;
        in.pointer_pressed = in.pointer_released = true;
        in.pointer_held = false;
        in.pointer = in.press_position = *tap_at;
        tap_at.reset();
    };
    auto settle = [&] {  // plays the action's input
        engine.step();
        while (!fingers.feed.empty()) engine.step();
    };

    long taps = 0, askings = 0, first_right = 0, waits = 0;
    bool was_second = false, was_waiting = false;
    while (taps < 100'000) {
        if (!gate->object().active()) {
            gate->Ask("https://cozystudio.example/privacy");  // the child finds the link again
            ++askings;
        }
        int roll = pick(100);
        if (roll < 70) {
            // Whatever is shown and takes a finger, the pad's keys, the panel, the dim behind it.
            std::vector<rt::Object*> targets;
            engine.each_object([&](rt::Object& o) {
                if (!o.active() || o.destroyed()) return;
                for (auto& c : o.components())
                    if (auto* t = dynamic_cast<ui::PointerTarget*>(c.get()); t && t->receives_pointer()) {
                        targets.push_back(&o);
                        return;
                    }
            });
            tap_at = targets[pick(static_cast<int>(targets.size()))]->screen_rect().centre();
            ++taps;
        } else if (roll < 85) {
            tap_at = rt::Vec2{static_cast<float>(pick(kWidth)), static_cast<float>(pick(kHeight))};
            ++taps;
        } else if (roll < 88) {
            fingers.feed.back();
        } else {
            fingers.feed.idle(1 + pick(6));
        }
        settle();
        const bool second = gate->Question->text().rfind("And what is", 0) == 0;
        if (second && !was_second) ++first_right;
        const bool waiting = ParentGate::WaitLeft() > 0;
        if (waiting && !was_waiting) ++waits;
        was_second = second;
        was_waiting = waiting;
    }
    device::testing::set_url_opener(nullptr);
    rt::log_to_stderr(true);
    rt::Prefs::install(nullptr);
    std::printf("random taps on the parent gate: %ld taps over %.0f s of frame time, the gate asked %ld times, "
                "%ld first answers right by chance, %ld waits of a minute, %zu addresses opened\n",
                taps, engine.time(), askings, first_right, waits, opened.size());
    EXPECT_TRUE(opened.empty()) << opened.size() << " addresses opened, the first " << opened.front();
    scenes::reset_run_state();
}

}  // namespace
