// The simulated advertising network: loads answer after their latency in frame time, the views lie
// over the game, the full-screen advert takes every tap and the back key, and every call is logged.
#include <gtest/gtest.h>

#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/ui/Button.h"
#include "support/HeadlessGame.h"
#include "support/RequestLog.h"

namespace {
using testing_support::HeadlessGame;

// The order of the members matters. The log path is made from the game's folder, and the network
// is built on the game's engine and that path, so game has to come first. Members are destroyed in
// reverse, so the network goes while its engine still exists.
struct Network : ::testing::Test {
    int game_clicks = 0;
    // The scene's builder captures this, so clicks are counted in the fixture of the running test.
    HeadlessGame game{{{"Game", [this](rt::Scene& s) {
                           rt::Object& c = s.add_root("Canvas");
                           c.rect.stretch();
                           // A button under the whole screen.
                           rt::Object& under = c.add_child("Under");
                           under.rect.stretch();
                           // Since this button fills the screen, a tap that gets past an advert
                           // adds one to game_clicks. An unchanged count therefore shows that the
                           // advert took the tap.
                           under.add<ui::Button>().on_click.add([this] { ++game_clicks; });
                       }}},
                      {.width = 540, .height = 960}};
    std::filesystem::path log_file = game.dir() / "requests.jsonl";
    // The latency of 0.5 s sets the waits in the tests: at 24 frames a second it is 12 frames, and
    // the tests run 13 to have one to spare. Changing it means changing those counts.
    adsdk::SimulatedNetwork network{game.engine(), {.load_seconds = 0.5, .request_log = log_file}};

    // The file is read anew at each call, so call this after the actions whose lines are wanted.
    std::vector<nlohmann::json> log() { return testing_support::read_request_log(log_file); }
    // The log test compares the tag and both extras with what the network wrote, so a change here
    // has to be made there too.
    static adsdk::AdRequest child_request() {
        return adsdk::RequestBuilder().tag_for_child_directed_treatment(true).add_extra("max_ad_content_rating", "G").add_extra("npa", "1").build();
    }
};

struct Counts {
    int loaded = 0, failed = 0, closed = 0;
    std::string message;
};

// A template, so that banners and interstitials can share it. The listeners keep a reference to c,
// which must stay alive as long as the advert can still report. Closing is not counted here; the
// interstitial test adds that listener itself.
template <class Ad>
Counts& listen(Ad& ad, Counts& c) {
    ad.on_loaded.add([&c] { ++c.loaded; });
    ad.on_failed.add([&c](const std::string& m) {
        ++c.failed;
        c.message = m;
    });
    return c;
}

TEST_F(Network, AnswersEveryLoadAfterItsLatencyAsTheFillModeSays) {
    struct Row {
        adsdk::Fill fill;
        int loaded, failed;
        const char* message;
    };
    for (Row row : {Row{adsdk::Fill::Fill, 1, 0, ""}, Row{adsdk::Fill::NoFill, 0, 1, adsdk::kNoFillMessage},
                    Row{adsdk::Fill::Offline, 0, 1, adsdk::kOfflineMessage}}) {
        // The mode is set before the load, and each row makes its own advert, so no answer from an
        // earlier row can be counted.
        network.set_fill(row.fill);
        auto ad = network.create_interstitial("unit");
        Counts c;
        listen(*ad, c);
        ad->load(child_request());
        game.frames(11);  // 0.46 s at 24 fps
        EXPECT_EQ(c.loaded + c.failed, 0) << "too early";
        // Together with the 11 frames above this makes 13, or 0.54 s, just past the latency.
        game.frames(2);
        EXPECT_EQ(c.loaded, row.loaded);
        EXPECT_EQ(c.failed, row.failed);
        // For the filled row the message stays empty, because the failure listener is the one
        // place that sets it.
        EXPECT_EQ(c.message, row.message);
        EXPECT_EQ(ad->is_loaded(), row.loaded == 1);
        ad->destroy();
    }
}

TEST_F(Network, TheInterstitialTakesEveryTapAndTheBackKeyAndClosesWithItsButton) {
    auto ad = network.create_interstitial("unit");
    Counts c;
    listen(*ad, c);
    ad->on_closed.add([&c] { ++c.closed; });
    ad->load(child_request());
    game.frames(13);
    ASSERT_TRUE(ad->is_loaded());
    ad->show();
    game.frames(1);
    EXPECT_TRUE(network.interstitial_on_screen());
    EXPECT_FALSE(ad->is_loaded()) << "an advert shows once";
    // The middle of the 540 by 960 screen. The same point is tapped again after the advert closes,
    // so only the advert can explain the different result.
    game.tap_at({270, 480});
    EXPECT_EQ(game_clicks, 0) << "the game under the advert is not pressed";
    // ASSERT, because the rest of the test makes sense only once the advert has been closed.
    ASSERT_TRUE(game.tap("AdClose"));
    EXPECT_EQ(c.closed, 1);
    EXPECT_FALSE(network.interstitial_on_screen());
    game.tap_at({270, 480});
    EXPECT_EQ(game_clicks, 1) << "the game takes taps again";

    // The back key closes the next advert, and the game never sees it.
    ad->load(child_request());
    // Showing used up the first load, so the same object is loaded again and waits its latency
    // again. Its listeners are still attached, which is why the closed count goes on to 2.
    game.frames(13);
    ad->show();
    game.frames(1);
    bool game_saw_back = false;
    // The flag is joined with its old value, so a back key seen in one frame is not forgotten in a
    // later one.
    game.engine().add_input_hook([&](rt::Input& in) { game_saw_back = game_saw_back || in.back_down; });
    game.back();
    EXPECT_EQ(c.closed, 2);
    EXPECT_FALSE(game_saw_back);
    EXPECT_EQ(game.find("AdClose"), nullptr);
}

TEST_F(Network, TheBannerSitsOnTheBottomEdgeOnceLoadedAndFollowsShowAndHide) {
    auto banner = network.create_banner("unit", adsdk::AdSize::Banner, adsdk::AdPosition::Bottom);
    Counts c;
    listen(*banner, c);
    banner->load(child_request());
    EXPECT_EQ(game.find("TestBanner"), nullptr) << "nothing shows before the load answers";
    game.frames(13);
    ASSERT_EQ(c.loaded, 1);
    rt::Object* view = game.find("TestBanner");
    ASSERT_NE(view, nullptr);
    // Screen rectangles are measured from the bottom, so y is 0 for a view on the bottom edge.
    rt::Rect r = view->screen_rect();
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.w, 540);
    // The exact height is 50 * 540 / 320 = 84.375, while the banner reports whole pixels. The
    // tolerance of half a pixel allows for that difference of 0.375.
    EXPECT_NEAR(r.h, banner->height_in_pixels(), 0.5f);
    EXPECT_EQ(banner->height_in_pixels(), 84) << "50 of 320 units across a 540 pixel screen";
    // A height of 40 lies inside the banner's 84 pixels.
    game.tap_at({270, 40});
    EXPECT_EQ(game_clicks, 0) << "a tap on the banner does not reach the game";
    banner->hide();
    game.frames(1);
    // A hidden banner is no longer found by name, so the view is looked up afresh after each
    // change instead of through the earlier pointer.
    EXPECT_EQ(game.find("TestBanner"), nullptr);
    banner->show();
    game.frames(1);
    EXPECT_NE(game.find("TestBanner"), nullptr);
    banner->destroy();
    game.frames(1);
    EXPECT_EQ(game.find("TestBanner"), nullptr);
    banner->show();  // a destroyed banner does nothing
    game.frames(1);
    EXPECT_EQ(game.find("TestBanner"), nullptr);
}

TEST_F(Network, LogsEveryCallInOrderWithTheRequestsFlags) {
    network.initialize("app-id");
    auto banner = network.create_banner("banner-unit", adsdk::AdSize::Banner, adsdk::AdPosition::Bottom);
    banner->load(child_request());
    // Hidden before its load has answered, and still logged, in the order of the calls.
    banner->hide();
    auto ad = network.create_interstitial("interstitial-unit");
    // Built without the child tag and without npa, to show that the log tells the two requests
    // apart and reports a missing tag as false.
    ad->load(adsdk::RequestBuilder().add_extra("max_ad_content_rating", "G").build());
    game.frames(13);
    ad->show();
    game.frames(1);
    ASSERT_TRUE(game.tap("AdClose"));
    banner->destroy();
    ad->destroy();

    auto lines = log();
    std::vector<std::string> order;
    // A line without a format gives an empty string here, which is why the expected "initialize "
    // ends in a space.
    for (auto& l : lines) order.push_back(l["call"].get<std::string>() + " " + l.value("format", ""));
    // The answers to the two loads add no lines of their own. The close line comes from the tap on
    // the advert's button, as the test makes no close call.
    EXPECT_EQ(order, (std::vector<std::string>{"initialize ", "request banner", "hide banner", "request interstitial",
                                               "show interstitial", "close interstitial", "destroy banner",
                                               "destroy interstitial"}));
    EXPECT_EQ(lines[0]["app_id"], "app-id");
    EXPECT_EQ(lines[1]["unit"], "banner-unit");
    EXPECT_EQ(lines[1]["child_directed"], true);
    EXPECT_EQ(lines[1]["extras"], (nlohmann::json{{"max_ad_content_rating", "G"}, {"npa", "1"}}));
    EXPECT_EQ(lines[3]["child_directed"], false);
    EXPECT_EQ(lines[3]["extras"], (nlohmann::json{{"max_ad_content_rating", "G"}}));
    EXPECT_GT(lines[4]["t"].get<double>(), lines[3]["t"].get<double>()) << "frame time stamps";
}

// The words must match exactly, with no change of case or spelling: "Fill" fails for its capital
// and "no-fill" for its hyphen.
TEST(FillMode, ReadsTheThreeWordsAndNothingElse) {
    EXPECT_EQ(adsdk::parse_fill("fill"), adsdk::Fill::Fill);
    EXPECT_EQ(adsdk::parse_fill("nofill"), adsdk::Fill::NoFill);
    EXPECT_EQ(adsdk::parse_fill("offline"), adsdk::Fill::Offline);
    for (const char* bad : {"", "Fill", "no-fill", "online"}) EXPECT_FALSE(adsdk::parse_fill(bad)) << bad;
}

}  // namespace
