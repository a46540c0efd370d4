// A sprite from a file, or one made in code, that the redrawn frames have not drawn for a while (a
// closed panel) gives its texture back, and looks exactly the same when it shows again; a still
// screen keeps everything. A sprite made in code does not keep its pixels beside its texture.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/media/Picture.h"
#include "platform/media/Shapes.h"
#include "platform/media/SpriteData.h"
#include "platform/media/Visual.h"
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
    // A large picture: a background over the whole screen (a 2 MiB texture in a 540 x 960 window).
    rt::Object& backdrop = canvas.add_child("Backdrop");
    backdrop.rect.size = {1080, 1920};
    backdrop.add<ui::Image>(s.engine().resources().sprite("Sprites/UI/Backgrounds/Dressup"));
    rt::Object& logo = canvas.add_child("Logo");
    logo.rect.anchor_min = logo.rect.anchor_max = {0.5f, 0.5f};
    logo.rect.size = {400, 250};  // a small picture: far less than an eighth of the screen
    logo.add<ui::Image>(s.engine().resources().sprite("Sprites/UI/Logo"));
    // A dialog's plate, as the controls make it: a white rounded rectangle, tinted.
    rt::Object& plate = canvas.add_child("Plate");
    plate.rect.anchor_min = plate.rect.anchor_max = {0.5f, 0.2f};
    plate.rect.size = {700, 300};
    plate.add<ui::Image>(media::rounded_rect_sprite(350, 150, 30)).set_color({0.4f, 0.6f, 0.9f, 1});
}

// The same under an advert shown over the game, as the banner is through most of a game.
void fixture_with_advert(rt::Scene& s) {
    fixture(s);
    rt::Object& views = s.add_root("AdViews");
    views.rect.stretch();
    views.add<media::PlatformView>();
    rt::Object& banner = views.add_child("Banner");
    banner.rect.anchor_min = banner.rect.anchor_max = {0.5f, 0};
    banner.rect.size = {1080, 170};
    banner.rect.position = {0, 85};
    banner.add<ui::Image>(s.engine().resources().sprite("Sprites/Ads/TestBanner"));
    views.keep_over_loads();
}

// Frames that are all redrawn (something on the screen moves), as many as asked.
void redrawn_frames(HeadlessGame& game, std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) {
        game.backend().force_redraw();
        game.frames(1);
    }
}

struct Hidden {
    const char* name;
    const char* path;
    std::uint64_t kept;  // redrawn frames it is kept for, unseen
    bool advert = false;  // an advert shows over the game meanwhile
    friend void PrintTo(const Hidden& h, std::ostream* os) { *os << h.path; }
};
class LettingGo : public testing::TestWithParam<Hidden> {};

TEST_P(LettingGo, AHiddenSpritesTextureGoesAndComesBackTheSame) {
    HeadlessGame game({{"Fixture", GetParam().advert ? fixture_with_advert : fixture}}, {.width = 540, .height = 960});
    game.frames(2);
    rt::Object* hidden = game.find(GetParam().path);
    ASSERT_NE(hidden, nullptr);
    const media::Picture shown = game.screen();
    const std::size_t with_it = game.backend().texture_bytes();
    ASSERT_GT(with_it, 0u);

    hidden->hide();
    redrawn_frames(game, GetParam().kept / 2);
    EXPECT_EQ(game.backend().texture_bytes(), with_it) << "hidden only a moment: kept";
    redrawn_frames(game, GetParam().kept / 2 + 12);
    EXPECT_LT(game.backend().texture_bytes(), with_it) << "hidden for long: let go";

    hidden->show();
    game.frames(2);
    EXPECT_EQ(game.backend().texture_bytes(), with_it);
    EXPECT_EQ(game.screen().rgb, shown.rgb) << "decoded or made again, the same picture";
}

INSTANTIATE_TEST_SUITE_P(FromAFileOrMadeInCode, LettingGo,
                         testing::Values(Hidden{"FromAFile", "Canvas/Logo", sdl::Renderer::kUnseenFrames},
                                         Hidden{"MadeInCode", "Canvas/Plate", sdl::Renderer::kUnseenFrames},
                                         Hidden{"LargeSoonerFromAFile", "Canvas/Backdrop", sdl::Renderer::kUnseenLargeFrames},
                                         Hidden{"FromAFileUnderAnAdvert", "Canvas/Logo", sdl::Renderer::kUnseenFrames, true},
                                         Hidden{"LargeSoonerUnderAnAdvert", "Canvas/Backdrop", sdl::Renderer::kUnseenLargeFrames, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LettingGoOfPixels, AShapeKeepsOnlyItsTextureAndIsMadeAgainForAnotherSize) {
    HeadlessGame game({{"Fixture", fixture}}, {.width = 540, .height = 960});
    game.frames(2);
    rt::Object* plate = game.find("Canvas/Plate");
    ASSERT_NE(plate, nullptr);
    auto* data = static_cast<media::SpriteData*>(plate->get<ui::Image>()->sprite()->pixels.get());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->released) << "its pixels went once the texture was made";

    // Drawn again and again at a smaller size: a texture of that size is made from its pixels, which
    // are made again for it and let go after.
    const media::Picture before = game.screen();
    const std::size_t bytes = game.backend().texture_bytes();
    plate->rect.size = {500, 200};  // 250 x 100 pixels in this window
    redrawn_frames(game, 4);
    EXPECT_EQ(game.backend().texture_bytes(), bytes + 250 * 100 * 4) << "a texture at the size it is drawn at";
    EXPECT_NE(game.screen().rgb, before.rgb);
    EXPECT_TRUE(data->released);
    plate->rect.size = {700, 300};
    redrawn_frames(game, 2);
    EXPECT_EQ(game.screen().rgb, before.rgb);
}

TEST(LettingGoOfTextures, AStillScreenKeepsThem) {
    HeadlessGame game({{"Fixture", fixture}}, {.width = 540, .height = 960});
    game.frames(2);
    const std::size_t with_logo = game.backend().texture_bytes();
    game.find("Canvas/Logo")->hide();
    game.frames(3 * static_cast<int>(sdl::Renderer::kUnseenFrames));  // one redraw, then nothing changes
    EXPECT_EQ(game.backend().texture_bytes(), with_logo) << "frames not redrawn do not count";
}

}  // namespace
