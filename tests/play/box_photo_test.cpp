// The photo of the finished doll, taken at the box station with a banner on screen, at every window
// shape: the doll in her box stands in the middle of the picture, and nothing of the advert (neither
// its view nor its black backdrop) and none of the controls is in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "doll/CharacterInit.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/device/Gallery.h"
#include "platform/media/Png.h"
#include "scenes/ArtPaths.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessGame;

struct Size {
    int width, height;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The photo and the scene's background, both at the reference size, compared in blocks of 8 x 8
// pixels: a block differs where the photo shows something over the background. Blocks smooth over
// the softening a small window's picture gets when it is grown to the reference size.
struct Blocks {
    static constexpr int kSide = 8;
    int columns = 0, rows = 0;
    std::vector<bool> differs;

    Blocks(const media::Picture& photo, const media::Picture& background) {
        columns = photo.width / kSide;
        rows = photo.height / kSide;
        differs.assign(static_cast<std::size_t>(columns) * rows, false);
        for (int by = 0; by < rows; ++by)
            for (int bx = 0; bx < columns; ++bx) {
                long sum[2][3] = {};
                for (int y = by * kSide; y < (by + 1) * kSide; ++y)
                    for (int x = bx * kSide; x < (bx + 1) * kSide; ++x)
                        for (int c = 0; c < 3; ++c) {
                            std::size_t i = (static_cast<std::size_t>(y) * photo.width + x) * 3 + c;
                            sum[0][c] += photo.rgb[i];
                            sum[1][c] += background.rgb[i];
                        }
                int apart = 0;
                for (int c = 0; c < 3; ++c) apart = std::max(apart, int(std::abs(sum[0][c] - sum[1][c]) / (kSide * kSide)));
                differs[static_cast<std::size_t>(by) * columns + bx] = apart > 24;
            }
    }
    bool at(int bx, int by) const { return differs[static_cast<std::size_t>(by) * columns + bx]; }
};

class BoxPhoto : public ::testing::TestWithParam<Size> {};

TEST_P(BoxPhoto, HoldsTheBoxInTheMiddleAndNothingOfTheAdvert) {
    const Size size = GetParam();
    HeadlessGame game(scenes::build_list(), {.width = size.width, .height = size.height, .load_first_scene = false});
    adsdk::SimulatedNetwork network(game.engine(), {});
    adsdk::install(&network);
    ASSERT_TRUE(device::set_gallery_permission_mode("granted"));
    game.prefs().set_int("Age", 30);  // a grown-up's stored age: no age question, adverts on
    game.engine().load_scene_now(0);  // the title starts the advertising service
    game.frames(24);
    CharacterInit::Personaj = std::make_shared<Character>();
    game.engine().load_scene_now(5);
    game.frames(24);
    AdBanner* banner = AdMob::Banner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->DrawsBackdrop()) << "the banner and its backdrop are on screen";

    ASSERT_TRUE(game.tap("BtnPhoto"));
    game.frames(4);
    device::wait_for_gallery();
    const fs::path album = game.dir().path() / "pictures" / "Doll Makeover";
    std::vector<fs::path> files;
    if (fs::exists(album))
        for (auto& e : fs::directory_iterator(album)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    auto photo = media::read_png(files[0]);
    auto background = media::read_png(fs::path(DM_TEST_RESOURCES) / (std::string(art::kBgCutie) + ".png"));
    ASSERT_TRUE(photo && background);
    ASSERT_EQ(photo->width, 1080);
    ASSERT_EQ(photo->height, 1920);
    ASSERT_EQ(background->width, 1080);
    ASSERT_EQ(background->height, 1920);
    EXPECT_TRUE(banner->DrawsBackdrop()) << "the backdrop is back on screen after the photo";

    const Blocks blocks(*photo, *background);
    // Below the box, where the banner stands on screen: only the background.
    const int band_rows = static_cast<int>(AdBanner::kBand.h) / Blocks::kSide + 1;
    int in_band = 0;
    for (int by = blocks.rows - band_rows; by < blocks.rows; ++by)
        for (int bx = 0; bx < blocks.columns; ++bx) in_band += blocks.at(bx, by);
    EXPECT_EQ(in_band, 0) << "blocks in the banner's band that are not the background";

    // What is not background is the box: its extent, centred on the picture.
    int left = blocks.columns, right = -1, top = blocks.rows, bottom = -1;
    for (int by = 0; by < blocks.rows; ++by)
        for (int bx = 0; bx < blocks.columns; ++bx)
            if (blocks.at(bx, by)) {
                left = std::min(left, bx), right = std::max(right, bx);
                top = std::min(top, by), bottom = std::max(bottom, by);
            }
    ASSERT_GE(right, left);
    const double mid_x = (left + right + 1) * Blocks::kSide / 2.0, mid_y = (top + bottom + 1) * Blocks::kSide / 2.0;
    EXPECT_NEAR(mid_x, 540, 2 * Blocks::kSide) << "the box spans x " << left * Blocks::kSide << " to " << (right + 1) * Blocks::kSide;
    EXPECT_NEAR(mid_y, 960, 2 * Blocks::kSide) << "the box spans y " << top * Blocks::kSide << " to " << (bottom + 1) * Blocks::kSide;
    EXPECT_NEAR((right - left + 1) * Blocks::kSide, 760, 3 * Blocks::kSide) << "the whole box and nothing else";
    adsdk::install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoxPhoto,
                         ::testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1536, 2048}, Size{1920, 1080},
                                           Size{1080, 2400}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
