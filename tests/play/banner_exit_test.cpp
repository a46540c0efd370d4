// The exit dialog and the banner: the back key on the title opens the dialog and hides a loaded banner;
// No closes the dialog and brings the banner back. Read from the network's request log.
#include <gtest/gtest.h>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"
#include "support/RequestLog.h"
#include "support/TempDir.h"

TEST(BannerUnderExitDialog, BackHidesTheLoadedBannerAndNoShowsItAgain) {
    testing_support::TempDir dir;
    const auto log = dir.path() / "ads.jsonl";
    testing_support::HeadlessGame game(scenes::game(), {.width = 540, .height = 960, .load_first_scene = false});
    adsdk::SimulatedNetwork network(game.engine(), {.request_log = log});
    adsdk::install(&network);
    game.prefs().set_int("Age", 30);
    game.engine().load_scene_now(0);
    game.frames(24);  // the first banner loads and shows
    AdBanner* banner = AdMob::Banner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->HasAd());
    ASSERT_FALSE(banner->Hidden());
    const auto hides_before = testing_support::calls(testing_support::read_request_log(log), "hide", "banner").size();

    game.back();
    game.frames(1);
    ASSERT_TRUE(game.engine().find("ExitDialog")) << "the back key on the title opens the exit dialog";
    EXPECT_TRUE(banner->Hidden());
    EXPECT_EQ(testing_support::calls(testing_support::read_request_log(log), "hide", "banner").size(), hides_before + 1);

    const auto shows_before = testing_support::calls(testing_support::read_request_log(log), "show", "banner").size();
    ASSERT_TRUE(game.tap("ExitPanel/No"));
    game.frames(1);
    EXPECT_FALSE(game.engine().find("ExitDialog"));
    EXPECT_FALSE(banner->Hidden());
    EXPECT_GT(testing_support::calls(testing_support::read_request_log(log), "show", "banner").size(), shows_before);
    adsdk::install(nullptr);
}
