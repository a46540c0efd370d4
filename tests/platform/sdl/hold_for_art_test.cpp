// A frame whose art is still being decoded is held back rather than waited for: the window keeps the
// last frame, the steps meanwhile run nothing of the game (its clock and its frame steps stand), and
// the held frame is then drawn exactly as it would have been at once. With no decoding threads (a
// browser page) the decodes happen between frames, in slices.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/media/Picture.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

struct Steps : rt::Behaviour {
    static inline int frames = 0;
    void on_frame() override { ++frames; }
};

// A plain screen with no art.
void plain(rt::Scene& s) {
    auto& fill = s.add_root("Canvas").add<ui::Image>();
    fill.fill = true;
    fill.set_color({0.9f, 0.2f, 0.3f, 1});
}

// Six full-screen pictures to decode, the last on top, and a behaviour that counts its frames.
void pictures(rt::Scene& s) {
    rt::Object& canvas = s.add_root("Canvas");
    canvas.add<Steps>();
    for (const char* name : {"Dressup", "Cover", "LS", "Makeup", "Makeup2", "Cutie"}) {
        rt::Object& o = canvas.add_child(name);
        o.rect.size = {1080, 1920};
        o.add<ui::Image>(s.engine().resources().sprite(std::string("Sprites/UI/Backgrounds/") + name));
    }
}

const std::vector<rt::SceneDef> kScenes{{"Plain", plain}, {"Pictures", pictures}};

struct Case {
    int decode_threads;
    const char* name;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class HoldForArt : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { Steps::frames = 0; }
};

TEST_P(HoldForArt, ASceneLoadGoesOnUnderTheLastFrameAndThenDrawsAsIfAtOnce) {
    std::optional<media::Picture> at_once;
    {
        HeadlessGame game(kScenes, {.width = 540, .height = 960});
        game.engine().load_scene_now(1);
        game.frames(1);
        at_once = game.screen();
    }
    Steps::frames = 0;
    HeadlessGame game(kScenes, {.width = 540, .height = 960, .hold_for_art = true, .decode_threads = GetParam().decode_threads});
    game.frames(2);
    const media::Picture before = game.screen();
    const std::uint64_t drawn = game.backend().frames_drawn();

    game.engine().load_scene(1);
    game.frames(1);  // the load, the new scene's first frame step; its art only just asked for
    ASSERT_TRUE(game.engine().holding()) << "its art is not decoded yet: the frame waits";
    EXPECT_EQ(game.backend().frames_drawn(), drawn);
    EXPECT_EQ(game.screen().rgb, before.rgb) << "the window keeps the last frame";
    EXPECT_EQ(Steps::frames, 1);
    const double time = game.engine().time();

    // Held steps come at the frame loop's pace; the decoding threads go on meanwhile.
    int held = 0;
    while (game.engine().holding() && held < 2000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.frames(1);
        ++held;
        if (game.engine().holding()) {
            EXPECT_EQ(Steps::frames, 1) << "no frame step while held";
            EXPECT_EQ(game.engine().time(), time) << "no time of the game passes unseen";
        }
    }
    ASSERT_FALSE(game.engine().holding()) << "decoded within " << held << " steps";
    EXPECT_EQ(game.backend().frames_drawn(), drawn + 1);
    EXPECT_EQ(Steps::frames, 1) << "the held frame was drawn, not stepped again";
    EXPECT_EQ(game.screen().rgb, at_once->rgb) << "drawn as it would have been at once";
    game.frames(1);
    EXPECT_EQ(Steps::frames, 2) << "then the game goes on";
}

INSTANTIATE_TEST_SUITE_P(Decoding, HoldForArt,
                         testing::Values(Case{0, "BetweenFramesWithoutThreads"}, Case{media::WorkQueue::kOnePerCore, "OnThreads"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HoldForArtOff, WithoutThreadsAFrameStillDrawsInItsOwnStep) {
    HeadlessGame game(kScenes, {.width = 540, .height = 960, .decode_threads = 0});
    const std::uint64_t drawn = game.backend().frames_drawn();
    game.engine().load_scene(1);
    game.frames(1);
    EXPECT_FALSE(game.engine().holding());
    EXPECT_EQ(game.backend().frames_drawn(), drawn + 1) << "the frame decoded what it draws itself";
}

}  // namespace
