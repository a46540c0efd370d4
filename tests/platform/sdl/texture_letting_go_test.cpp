// A sprite from a file that the redrawn frames have not drawn for a while (a closed panel) gives its
// texture back, and looks exactly the same when it shows again; a still screen keeps everything.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/media/Picture.h"
#include "platform/sdl/Renderer.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"

namespace {
using testing_support::HeadlessGame;

void fixture(rt::Scene& s) {
    rt::Object& canvas = s.add_root("Canvas");
    auto& bg = canvas.add<ui::Image>();
    bg.fill = true;
    bg.set_color({0.9f, 0.8f, 0.9f, 1});
    rt::Object& logo = canvas.add_child("Logo");
    logo.rect.anchor_min = logo.rect.anchor_max = {0.5f, 0.5f};
    logo.rect.size = {800, 500};
    logo.add<ui::Image>(s.engine().resources().sprite("Sprites/UI/Logo"));
}

// Frames that are all redrawn (something on the screen moves), as many as asked.
void redrawn_frames(HeadlessGame& game, std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        game.backend().force_redraw();
        game.frames(1);
    }
}

TEST(LettingGo, AHiddenSpritesTextureGoesAndComesBackTheSame) {
    HeadlessGame game({{"Fixture", fixture}}, {.width = 540, .height = 960});
    game.frames(2);
    rt::Object* logo = game.find("Canvas/Logo");
    ASSERT_NE(logo, nullptr);
    const media::Picture shown = game.screen();
    const std::size_t with_logo = game.backend().texture_bytes();
    ASSERT_GT(with_logo, 0u);

    logo->hide();
    redrawn_frames(game, sdl::Renderer::kUnseenFrames / 2);
    EXPECT_EQ(game.backend().texture_bytes(), with_logo) << "hidden only a moment: kept";
    redrawn_frames(game, sdl::Renderer::kUnseenFrames + 24);
    EXPECT_LT(game.backend().texture_bytes(), with_logo) << "hidden for long: let go";

    logo->show();
    game.frames(2);
    EXPECT_EQ(game.backend().texture_bytes(), with_logo);
    EXPECT_EQ(game.screen().rgb, shown.rgb) << "decoded again, the same picture";
}

TEST(LettingGo, AStillScreenKeepsItsTextures) {
    HeadlessGame game({{"Fixture", fixture}}, {.width = 540, .height = 960});
    game.frames(2);
    const std::size_t with_logo = game.backend().texture_bytes();
    game.find("Canvas/Logo")->hide();
    game.frames(3 * static_cast<int>(sdl::Renderer::kUnseenFrames));  // one redraw, then nothing changes
    EXPECT_EQ(game.backend().texture_bytes(), with_logo) << "frames not redrawn do not count";
}

}  // namespace
