// The back key while an interstitial covers the screen closes the advert and does nothing else:
// no exit dialog, no back button; the game goes on to the scene it was loading.
#include <gtest/gtest.h>

#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Log.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

TEST(InterstitialBack, ClosesTheAdvertAndNothingElse) {
    rt::capture_log(true);
    testing_support::HeadlessGame game(scenes::game(), {.width = 540, .height = 960, .load_first_scene = false});
    adsdk::SimulatedNetwork network(game.engine(), {});
    adsdk::install(&network);
    game.prefs().set_int("Age", 30);
    game.engine().load_scene_now(0);
    game.frames(24);  // the first adverts load
    ASSERT_TRUE(game.tap("BtnStart"));
    for (int i = 0; i < 48 && !network.interstitial_on_screen(); ++i) game.frames(1);
    ASSERT_TRUE(network.interstitial_on_screen()) << "the first transition of a run brings an interstitial";
    game.back();
    EXPECT_FALSE(network.interstitial_on_screen());
    EXPECT_FALSE(rt::log_contains("~~~ BACK IN SCENE")) << "the manager never saw the key";
    EXPECT_EQ(game.engine().find("ExitDialog"), nullptr);
    for (int i = 0; i < 24 && game.engine().active_scene_name() != "LS"; ++i) game.frames(1);
    EXPECT_EQ(game.engine().active_scene_name(), "LS");
    adsdk::install(nullptr);
}
