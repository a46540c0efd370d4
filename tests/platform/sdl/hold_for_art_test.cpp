// A frame whose art is still being decoded is held back rather than waited for: the window keeps the
// last frame, the steps meanwhile run nothing of the game (its clock and its frame steps stand), and
// the held frame is then drawn exactly as it would have been at once. With no decoding threads (a
// browser page) the decodes happen between frames, in slices. An advert's picture is waited for the
// same way, and a picture decoded again at the size a sprite is drawn at comes from the decoding
// threads, the sprite scaled while drawn until then.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/media/Picture.h"
#include "platform/media/Visual.h"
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

// The title's logo, drawn at its own size and then smaller (as a panel's plate is drawn at another
// size for another panel).
void logo(rt::Scene& s) {
    plain(s);
    rt::Object& logo = s.roots().front()->add_child("Logo");
    logo.rect.size = {900, 420};
    logo.add<ui::Image>(s.engine().resources().sprite("Sprites/UI/Logo"));
}

TEST_P(HoldForArt, APictureOfTheDrawnSizeComesFromTheDecodersAndThenDrawsAsIfAtOnce) {
    auto redrawn = [](HeadlessGame& game, int n) {
        for (int i = 0; i < n; ++i) {
            game.backend().force_redraw();
            game.frames(1);
        }
    };
    auto shown = [](HeadlessGame& game) { return game.find("Canvas/Logo"); };
    auto sizes = [&](HeadlessGame& game) { return game.backend().texture_sizes(*shown(game)->get<ui::Image>()->sprite()).size(); };
    auto settled = [&](HeadlessGame& game) {
        for (int steps = 0; (game.engine().holding() || game.backend().decoding()) && steps < 2000; ++steps) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            game.frames(1);
        }
    };
    std::optional<media::Picture> at_once;
    {
        HeadlessGame game({{"Logo", logo}}, {.width = 540, .height = 960});
        redrawn(game, 2);
        shown(game)->rect.size = {450, 210};
        redrawn(game, 3);
        ASSERT_EQ(sizes(game), 2u) << "its third draw at the new size made a picture of that size";
        at_once = game.screen();
    }
    HeadlessGame game({{"Logo", logo}}, {.width = 540, .height = 960, .hold_for_art = true, .decode_threads = GetParam().decode_threads});
    settled(game);
    redrawn(game, 2);
    shown(game)->rect.size = {450, 210};
    redrawn(game, 3);
    ASSERT_FALSE(game.engine().holding());
    EXPECT_EQ(sizes(game), 1u) << "the third draw only asked for it: still scaled while drawn";
    int steps = 0;
    for (; sizes(game) < 2 && steps < 2000; ++steps) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        redrawn(game, 1);
    }
    ASSERT_EQ(sizes(game), 2u) << "it came within " << steps << " steps";
    EXPECT_EQ(game.screen().rgb, at_once->rgb) << "then drawn as it would have been at once";
}

// An advert over a plain screen, hidden until it is shown.
void with_advert(rt::Scene& s) {
    plain(s);
    rt::Object& views = s.add_root("AdViews");
    views.rect.stretch();
    views.add<media::PlatformView>();
    rt::Object& advert = views.add_child("Interstitial");
    advert.rect.size = {1080, 1920};
    advert.add<ui::Image>(s.engine().resources().sprite("Sprites/Ads/TestInterstitial"));
    advert.hide();
    views.keep_over_loads();
}

TEST_P(HoldForArt, AnAdvertShowsOnceItsPictureIsDecoded) {
    HeadlessGame game({{"Advert", with_advert}}, {.width = 540, .height = 960, .hold_for_art = true, .decode_threads = GetParam().decode_threads});
    game.frames(1);  // drawn: hidden art is not decoded ahead yet
    ASSERT_FALSE(game.engine().holding());
    const media::Picture before = media::read_display(game.engine());
    game.find("AdViews")->child("Interstitial")->show();
    game.frames(1);
    ASSERT_TRUE(game.engine().holding()) << "its picture is not decoded yet: the frame waits";
    EXPECT_EQ(media::read_display(game.engine()).rgb, before.rgb) << "the window keeps the last frame";
    int held = 0;
    while (game.engine().holding() && held < 2000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.frames(1);
        ++held;
    }
    ASSERT_FALSE(game.engine().holding()) << "decoded within " << held << " steps";
    EXPECT_NE(media::read_display(game.engine()).rgb, before.rgb) << "the advert shows";
}

TEST(HoldForArtOff, WithoutThreadsAFrameStillDrawsInItsOwnStep) {
    HeadlessGame game(kScenes, {.width = 540, .height = 960, .decode_threads = 0});
    const std::uint64_t drawn = game.backend().frames_drawn();
    game.engine().load_scene(1);
    game.frames(1);
    EXPECT_FALSE(game.engine().holding());
    EXPECT_EQ(game.backend().frames_drawn(), drawn + 1) << "the frame decoded what it draws itself";
}

}  // namespace
