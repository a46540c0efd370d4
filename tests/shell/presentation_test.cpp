// The pulsing image, the messages that close themselves, the version label and the particle scale.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Device.h"
#include "platform/media/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/AnimationBlink.h"
#include "shell/Message.h"
#include "shell/ParticleManager.h"
#include "shell/VersionUpdate.h"
#include "ShellWorld.h"

namespace {
// Builds tiny scenes in code, steps them frame by frame and checks what shell components have done
// to their images, labels, effects and visibility. Each test hands a builder to load, which lets
// it fill a root Canvas, opens that scene at once and returns the Canvas. SetUp fixes the rate at
// 24 frames a second, so the frame counts expected in the tests stand for times.
struct PresentationTest : ::testing::Test {
    shell_testing::ShellWorld world;
    void SetUp() override { world.engine.set_target_fps(24); }
    rt::Object& load(const std::string& scene, std::function<void(rt::Object&)> build) {
        world.scenes({scene}, [build](rt::Scene& s) { build(s.add_root("Canvas")); });
        world.engine.load_scene_now(0);
        return *world.engine.find("Canvas");
    }
};
}  // namespace

// The expected numbers fit 0.5 + 0.5 * sin(angle) with the angle growing by 0.1 a frame: frame 1
// gives 0.55, a full turn takes 2 pi / 0.1, about 63 frames, and frame 3600, at angle 360, gives
// about 0.98. Frame 3601 is then angle 0 again, exactly 0.5.
TEST_F(PresentationTest, TheBlinkPulsesEvery63FramesAndWrapsOnceAfter3600) {
    rt::Object& canvas = load("LS", [](rt::Object& c) {
        c.add_child("Hand").add<ui::Image>().set_color({0.2f, 0.4f, 0.6f, 1});
        c.child("Hand")->add<AnimationBlink>();
    });
    auto* image = canvas.child("Hand")->get<ui::Image>();
    std::vector<float> alpha{0};  // alpha[n]: after frame n
    for (int n = 1; n <= 3700; ++n) {
        world.frames(1);
        alpha.push_back(image->color().a);
    }
    EXPECT_NEAR(alpha[1], 0.55f, 0.005f);
    EXPECT_NEAR(alpha[1 + 63], alpha[1], 0.01f) << "one pulse";
    EXPECT_LT(*std::min_element(alpha.begin() + 1, alpha.begin() + 64), 0.01f);
    EXPECT_GT(*std::max_element(alpha.begin() + 1, alpha.begin() + 64), 0.99f);
    EXPECT_EQ(image->color().r, 0.2f) << "the colour stays";
    // The wrap: one jump to exactly 0.5 after 3600 frames, then the pulse starts again.
    int jumps = 0, at = 0;
    // An ordinary frame moves alpha by about 0.05 at most and the wrap by about 0.48, so 0.2 tells
    // them apart. Starting at 2 keeps the placeholder alpha[0] out of the comparison.
    for (int n = 2; n <= 3700; ++n)
        if (std::abs(alpha[n] - alpha[n - 1]) > 0.2f) ++jumps, at = n;
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(at, 3601);
    EXPECT_FLOAT_EQ(alpha[at], 0.5f);
    EXPECT_GT(alpha[at - 1], 0.95f);
}

TEST_F(PresentationTest, AFadingMessageShowsItsNextWhenItGoes) {
    Message* message = nullptr;
    rt::Object& canvas = load("LS", [&](rt::Object& c) {
        rt::Object& m = c.add_child("Message");
        m.add<ui::Image>().set_color({1, 0, 0, 0.5f});
        message = &m.add<Message>();
        message->Fade = true;
        message->timer = 99;  // a value set in the scene does not count
        c.add_child("Next").hide();
        message->Next = c.child("Next");
    });
    rt::Object& m = *canvas.child("Message");
    // No frame has run yet, so opening the scene must itself have replaced the authored
    // half-transparent red.
    EXPECT_EQ(m.get<ui::Image>()->color(), (rt::Color{1, 1, 1, 1}));
    int frames = 0;
    // The cap ends the loop if the message never hides; frames is then 100 and the comparison with
    // 22 fails.
    while (m.shown() && frames < 100) {
        world.frames(1);
        ++frames;
        if (m.shown()) {
            EXPECT_FALSE(canvas.child("Next")->shown());
        }
    }
    EXPECT_EQ(frames, 22) << "about 0.9 s at 24 frames a second";
    EXPECT_TRUE(canvas.child("Next")->shown()) << "in the same frame";
    EXPECT_LT(m.get<ui::Image>()->color().a, 0.1f);
}

// Three seconds are 72 frames. Looking at 71 and 73 leaves a frame of room on each side for
// rounding in the summed time.
TEST_F(PresentationTest, APlainMessageHidesAfterThreeSecondsAndNothingReplacesIt) {
    rt::Object& canvas = load("LS", [](rt::Object& c) { c.add_child("Message").add<Message>(); });
    rt::Object& m = *canvas.child("Message");
    world.frames(71);
    EXPECT_TRUE(m.shown());
    world.frames(2);
    EXPECT_FALSE(m.shown());
    EXPECT_EQ(canvas.child_count(), 1u);
}

TEST_F(PresentationTest, TheVersionLabelAndTheParticleScale) {
    rt::Object& canvas = load("Makeup", [](rt::Object& c) {
        c.add_child("Version").add<ui::Label>();
        c.child("Version")->add<VersionUpdate>();
        c.add_child("Sparkles").add<media::ParticleEffect>();
        c.child("Sparkles")->add<ParticleManager>();
    });
    world.frames(1);
    EXPECT_EQ(canvas.child("Version")->get<ui::Label>()->text(), "Vers. " + device::version());
    EXPECT_EQ(canvas.child("Sparkles")->get<media::ParticleEffect>()->local_scale, 1.0f) << "only in MakeupScreen";

    rt::Object& other = load("MakeupScreen", [](rt::Object& c) {
        c.add_child("Sparkles").add<media::ParticleEffect>();
        c.child("Sparkles")->add<ParticleManager>();
    });
    // Read without stepping a frame, so the scale must be in place when the load returns.
    EXPECT_EQ(other.child("Sparkles")->get<media::ParticleEffect>()->local_scale, 0.35f);
}
