// The advertising service, the banner and the interstitial over the simulated network: the flags of
// every request, the stored switches, the banner's states, failures and retries in frame time, the
// interstitial's promise to run the scene flow's continuation exactly once.
#include <gtest/gtest.h>

#include "ads/BannerAddControl.h"
#include "AdsWorld.h"

namespace {
using ads_world::AdsWorld;
using nlohmann::json;

// What the store holds under "AdConsent" once the service has started.
enum class Kept { Zero, One, Nothing, AsItWas };

// One row of the table: age and store are the input, while child_directed, npa and kept are what
// the requests and the store must show after Initialize.
struct Player {
    const char* name;
    bool underage;
    std::function<void(rt::Prefs&)> store;  // "AdConsent" before the start
    bool child_directed;
    bool npa;
    Kept kept;
};

class RequestFlags : public AdsWorld, public ::testing::WithParamInterface<Player> {};

TEST_P(RequestFlags, EveryRequestCarriesTheFlagsOfThePlayer) {
    const Player& p = GetParam();
    // Store and age are both set before the scene is loaded, so the service finds them in place
    // from its first moment.
    p.store(game.prefs());
    // Read before the service runs; the AsItWas rows compare it with the same read afterwards.
    const auto before = game.prefs().get_string("AdConsent", "<none>");
    AgeData::IsUnderage = p.underage;
    start();
    service().Initialize();
    auto lines = requests();
    ASSERT_EQ(lines.size(), 2u);
    for (const json& r : lines) {
        SCOPED_TRACE(r.dump());
        EXPECT_EQ(r["child_directed"], p.child_directed);
        EXPECT_EQ(r["extras"]["max_ad_content_rating"], "G");
        EXPECT_EQ(r["extras"].value("npa", "<none>"), p.npa ? "1" : "<none>");
    }
    EXPECT_EQ(requests("banner").size(), 1u);
    EXPECT_EQ(requests("interstitial").size(), 1u);
    EXPECT_EQ(AdMob::AdConsent(), !p.npa);
    switch (p.kept) {
        case Kept::Zero: EXPECT_EQ(game.prefs().get_int("AdConsent", -1), 0); break;
        case Kept::One: EXPECT_EQ(game.prefs().get_int("AdConsent", -1), 1); break;
        case Kept::Nothing: EXPECT_FALSE(game.prefs().has_key("AdConsent")); break;
        case Kept::AsItWas:
            // No integer may appear under the key: a value of the wrong type is neither converted
            // nor replaced, and a log line naming the key is the only trace of it.
            EXPECT_FALSE(game.prefs().has_int("AdConsent"));
            EXPECT_EQ(game.prefs().get_string("AdConsent", "<none>"), before);
            EXPECT_TRUE(rt::log_contains("\"AdConsent\""));
            break;
    }
}

void nothing(rt::Prefs&) {}
void consent(rt::Prefs& p, int v) { p.set_int("AdConsent", v); }

// Only a stored 1 is consent, and never a child's; a grown-up never asked has none until asked.
INSTANTIATE_TEST_SUITE_P(
    Players, RequestFlags,
    ::testing::Values(Player{"Child", true, nothing, true, true, Kept::Zero},
                      Player{"ChildWhoseStoreSaysYes", true, [](rt::Prefs& p) { consent(p, 1); }, true, true, Kept::Zero},
                      Player{"AdultNeverAsked", false, nothing, false, true, Kept::Nothing},
                      Player{"AdultWithConsent", false, [](rt::Prefs& p) { consent(p, 1); }, false, false, Kept::One},
                      Player{"AdultWhoWithdrew", false, [](rt::Prefs& p) { consent(p, 0); }, false, true, Kept::Zero},
                      Player{"AdultStoredTwo", false, [](rt::Prefs& p) { consent(p, 2); }, false, true, Kept::Zero},
                      Player{"AdultStoredAFraction", false, [](rt::Prefs& p) { p.set_float("AdConsent", 0.0f); }, false,
                             true, Kept::AsItWas},
                      Player{"AdultStoredAText", false, [](rt::Prefs& p) { p.set_string("AdConsent", "1"); }, false, true,
                             Kept::AsItWas},
                      Player{"ChildStoredAText", true, [](rt::Prefs& p) { p.set_string("AdConsent", "1"); }, true, true,
                             Kept::AsItWas}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsWorld, AChildCannotConsentLaterEither) {
    AgeData::IsUnderage = true;
    start();
    service().Initialize();
    // An answer given after the start. The age outranks it, and what stays in the store is 0
    // rather than the 1 that was asked for.
    AdMob::SetAdConsent(true);
    EXPECT_FALSE(AdMob::AdConsent());
    EXPECT_EQ(game.prefs().get_int("AdConsent", -1), 0);
}

TEST_F(AdsWorld, WithdrawnConsentReachesTheNextRequestOnly) {
    game.prefs().set_int("AdConsent", 1);  // a grown-up who said yes
    start();
    service().Initialize();
    // Gives the interstitial time to load under the old consent, so there is one to show after the
    // withdrawal.
    seconds(1);
    AdMob::SetAdConsent(false);
    EXPECT_EQ(game.prefs().get_int("AdConsent", -1), 0) << "stored at once";
    EXPECT_EQ(requests().size(), 2u) << "nothing is requested by the change";
    AdMob::ShowInterstitialAd();
    game.frames(1);
    // Closing the advert is what triggers the third request. Entries 0 and 1 are the pair sent by
    // Initialize while the stored consent was still 1, so they must lack the flag.
    ASSERT_TRUE(game.tap("AdClose"));
    game.frames(3);
    auto lines = requests();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0]["extras"].contains("npa"));
    EXPECT_FALSE(lines[1]["extras"].contains("npa"));
    EXPECT_EQ(lines[2]["format"], "interstitial");
    EXPECT_EQ(lines[2]["extras"]["npa"], "1") << "the interstitial after the close is non-personalised";
}

// One stored value and its outcome. `on` is the switch after Initialize; `rewritten` is the
// integer the store must then hold, so 7 and -3 both end as 1.
struct StoredAdsOn {
    const char* name;
    std::function<void(rt::Prefs&)> store;
    bool on;
    std::optional<int> rewritten;  // none: left as it was
};

class AdsOnSwitch : public AdsWorld, public ::testing::WithParamInterface<StoredAdsOn> {};

TEST_P(AdsOnSwitch, IsOnForAnyNonZeroIntegerOffForAnythingElseAndRewrittenOnlyAsAnInteger) {
    const StoredAdsOn& s = GetParam();
    // As with the consent, the value goes in before the service exists, and `before` and `had_int`
    // are taken while it is still untouched.
    s.store(game.prefs());
    const auto before = game.prefs().get_string("AdsOn", "<none>");
    const bool had_int = game.prefs().has_int("AdsOn");
    start();
    service().Initialize();
    EXPECT_EQ(AdMob::AdsOn, s.on);
    if (s.rewritten) {
        EXPECT_EQ(game.prefs().get_int("AdsOn", -1), *s.rewritten);
    } else {
        EXPECT_EQ(game.prefs().has_int("AdsOn"), had_int);
        EXPECT_EQ(game.prefs().get_string("AdsOn", "<none>"), before) << "never written over";
        EXPECT_TRUE(rt::log_contains("\"AdsOn\""));
    }
    EXPECT_TRUE(rt::log_contains(s.on ? "AdsOn: True" : "AdsOn: False"));
    // Switched on, Initialize sends one banner and one interstitial request; switched off, it
    // sends nothing.
    EXPECT_EQ(requests().size(), s.on ? 2u : 0u);
    // Asking for an interstitial: with adverts off the continuation runs at once.
    int runs = 0;
    // No frame has run since Initialize, so even with adverts on the interstitial cannot have
    // loaded. That is why a single expectation of one run fits every row.
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    AdMob::ShowInterstitialAd();
    EXPECT_EQ(runs, 1) << "nothing loaded yet, or adverts off";
}

INSTANTIATE_TEST_SUITE_P(
    Stored, AdsOnSwitch,
    ::testing::Values(StoredAdsOn{"Absent", [](rt::Prefs&) {}, true, 1},
                      StoredAdsOn{"Zero", [](rt::Prefs& p) { p.set_int("AdsOn", 0); }, false, 0},
                      StoredAdsOn{"One", [](rt::Prefs& p) { p.set_int("AdsOn", 1); }, true, 1},
                      StoredAdsOn{"Seven", [](rt::Prefs& p) { p.set_int("AdsOn", 7); }, true, 1},
                      StoredAdsOn{"Negative", [](rt::Prefs& p) { p.set_int("AdsOn", -3); }, true, 1},
                      // Not an integer: no adverts, the safe side, and the value stays as it is.
                      StoredAdsOn{"AFraction", [](rt::Prefs& p) { p.set_float("AdsOn", 1.0f); }, false, std::nullopt},
                      StoredAdsOn{"AText", [](rt::Prefs& p) { p.set_string("AdsOn", "1"); }, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the banner

TEST_F(AdsWorld, ABannerThatLoadsWhileHiddenIsHiddenAtOnceAndDrawsNoBackdrop) {
    // Initialize has already made the banner when SetHidden is called, so the wish is kept through
    // the load. The next test calls them in the opposite order.
    start();
    service().Initialize();
    banner().SetHidden(true);  // the exit dialog went up while it loads
    seconds(1);
    EXPECT_TRUE(rt::log_contains("Loaded banner ad"));
    EXPECT_TRUE(banner().Hidden());
    EXPECT_FALSE(banner().DrawsBackdrop());
    EXPECT_EQ(game.find("TestBanner"), nullptr);
    // The banner loaded while hidden is still held, so one frame is enough to bring its view back.
    banner().SetHidden(false);
    game.frames(1);
    EXPECT_NE(game.find("TestBanner"), nullptr);
    EXPECT_TRUE(banner().DrawsBackdrop());
    // The height in pixels for a window 540 wide, the same pair of numbers as in the backdrop
    // table below.
    EXPECT_EQ(AdBanner::bannerHeight, 84);
}

// Hiding acts on an existing banner and is not remembered for a later one, so a caller that hides
// too early will still see the banner appear.
TEST_F(AdsWorld, HiddenSetBeforeAnyBannerChangesNothingAndTheBannerShowsWhenItLoads) {
    start();
    banner().SetHidden(true);
    EXPECT_FALSE(banner().Hidden()) << "no banner yet: the call does nothing";
    EXPECT_FALSE(banner().DrawsBackdrop()) << "no backdrop before a banner has loaded";
    service().Initialize();
    seconds(1);
    EXPECT_FALSE(banner().Hidden());
    EXPECT_NE(game.find("TestBanner"), nullptr);
}

TEST_F(AdsWorld, WithAdvertsOffNoBannerIsMadeAndShowingLeavesItHidden) {
    start();
    service().Initialize();
    seconds(1);
    // A banner is loaded first, then the stored switch is turned off behind the service's back.
    // The second Initialize takes up the new value and has a real banner to drop.
    game.prefs().set_int("AdsOn", 0);
    service().Initialize();  // the banner is dropped
    game.frames(1);
    EXPECT_EQ(game.find("TestBanner"), nullptr);
    banner().SetHidden(false);
    EXPECT_TRUE(banner().Hidden()) << "adverts off: not shown, and marked hidden";
    EXPECT_FALSE(banner().DrawsBackdrop());
    // The one request is from the first Initialize: neither the second one nor the attempt to show
    // the banner asked for another.
    EXPECT_EQ(requests("banner").size(), 1u);
}

// BackdropRect needs just a screen and a height, so no game is started. A band is x, y, width and
// height, with y counted upwards from the window's bottom. In 1080 x 2400 the canvas is 1920 tall;
// of the 480 pixels left over, half lie below it, which gives y = 240.
TEST(Backdrop, CoversTheFullWidthBandOnTheCanvassBottomEdge) {
    struct Row {
        rt::Screen screen;
        float height;
        rt::Rect band;
    };
    for (const Row& r : {
             // 1080 x 1920, a banner of 150 pixels: y 1770 to 1920 from the top, 0 to 150 from the bottom.
             Row{{1080, 1920}, 150, {0, 0, 1080, 150}},
             Row{{540, 960}, 84, {0, 0, 540, 84}},
             // A tall phone: the canvas stands 240 pixels above the window's bottom edge, and so does the banner.
             Row{{1080, 2400}, 169, {0, 240, 1080, 169}},
             // A wide window: the canvas reaches the bottom edge; the band spans the whole width.
             Row{{1920, 1080}, 95, {0, 0, 1920, 95}},
             Row{{1536, 2048}, 180, {0, 0, 1536, 180}},
         }) {
        // Names the window in a failure message, since the rows share one expectation.
        SCOPED_TRACE(std::to_string(r.screen.width) + "x" + std::to_string(r.screen.height));
        EXPECT_EQ(AdBanner::BackdropRect(r.screen, r.height), r.band);
    }
}

// The banner view and its backdrop stand in one place, on the canvas's bottom edge, at every window
// shape: on a tall phone neither sinks into the letterbox bar below the canvas.
struct Size {
    int width, height;
};
// gtest finds this overload through the argument's namespace and prints a parameter as 1080x2400
// instead of as raw bytes.
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Stands apart from AdsWorld because that fixture fixes its window at 540 x 960, while here each
// size needs a game of its own.
class BannerPlace : public ::testing::TestWithParam<Size> {};

TEST_P(BannerPlace, TheViewAndItsBackdropStandOnTheCanvassBottomEdge) {
    const Size size = GetParam();
    testing_support::HeadlessGame game({{"Cover", [](rt::Scene& s) { scenes::advertising_service(s); }}},
                                       {.width = size.width, .height = size.height, .load_first_scene = false});
    adsdk::SimulatedNetwork network{game.engine(), {}};
    // The network is installed and adverts are allowed before the scene loads, in the order the
    // AdsWorld fixture uses.
    adsdk::install(&network);
    GeneralManager::ActiveAds = true;
    game.engine().load_scene_now(0);
    AdMob::Instance->Initialize();
    // As many frames as seconds(1) runs in AdsWorld, long enough for the banner to load. The
    // redraw after it makes sure the pixels read below belong to a frame with the banner in place.
    game.frames(24);
    game.backend().force_redraw();
    game.frames(1);
    rt::Object* view = game.find("TestBanner");
    ASSERT_NE(view, nullptr);
    const rt::Screen& screen = game.engine().screen();
    const float bottom = screen.offset().y;  // the canvas's bottom edge, pixels from the window's bottom
    const rt::Rect shown = view->screen_rect();
    // Half a pixel of tolerance allows for rounding when the canvas is scaled to the window.
    EXPECT_NEAR(shown.y, bottom, 0.5f);
    EXPECT_NEAR(shown.h, AdBanner::bannerHeight, 0.5f);
    const rt::Rect backdrop = AdBanner::BackdropRect(screen, AdBanner::bannerHeight);
    EXPECT_NEAR(backdrop.y, shown.y, 0.5f) << "the backdrop lies under the view";
    EXPECT_NEAR(backdrop.h, shown.h, 0.5f);

    // The game's screen (the display without the advert): the band is black, the bar below it is not.
    const media::Picture frame = media::read_screen(game.engine());
    // Rectangles count y from the bottom but picture rows count from the top, hence height - 1 -
    // y. In 540 x 960, with bottom 0 and a view 84 high, the row is 959 - 42 = 917, the middle of
    // the band.
    const int x = size.width / 2, band_row = size.height - 1 - static_cast<int>(bottom + shown.h / 2);
    EXPECT_EQ(game.pixel(frame, x, band_row), 0x000000u);
    // Skipped where there is no bar below the canvas, or one too thin to sample. In 1080 x 2400
    // bottom is 240, so the row is 2399 - 120 = 2279, halfway up the bar.
    if (bottom >= 20) {
        EXPECT_NE(game.pixel(frame, x, size.height - 1 - static_cast<int>(bottom / 2)), 0x000000u) << "the bar below";
    }
    adsdk::install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerPlace,
                         ::testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1536, 2048}, Size{1920, 1080},
                                           Size{1080, 2400}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the sizes are joined with an x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(AdsWorld, TheBackdropLiesUnderTheBannerAndGoesWithIt) {
    start();
    service().Initialize();
    seconds(1);
    game.backend().force_redraw();
    game.frames(1);
    // The game's own screen has the black band; the display shows the banner over it.
    const int x = 270, y = 960 - 42;
    // Row 918 lies 42 above the window's bottom, in the middle of a band 84 high, and column 270
    // is the middle of the width.
    EXPECT_EQ(game.pixel(media::read_screen(game.engine()), x, y), 0x000000u);
    EXPECT_NE(game.pixel(media::read_display(game.engine()), x, y), 0x000000u);
    banner().SetHidden(true);
    game.frames(1);
    EXPECT_NE(game.pixel(media::read_screen(game.engine()), x, y), 0x000000u) << "no band once the banner is hidden";
    // Comparing whole pictures rules out an advert left anywhere on the display, which a single
    // pixel could not.
    EXPECT_EQ(media::read_screen(game.engine()).rgb, media::read_display(game.engine()).rgb) << "and no banner";
    banner().SetHidden(false);
    game.frames(1);
    EXPECT_NE(game.pixel(media::read_display(game.engine()), x, y), 0x000000u) << "shown again";
    EXPECT_NE(media::read_screen(game.engine()).rgb, media::read_display(game.engine()).rgb);
}

// --- failures and retries

TEST_F(AdsWorld, OfflineEveryFailureIsRetriedAfterSixSecondsOfFrameTime) {
    // Has to be set before Initialize, which sends the first two requests.
    network.set_fill(adsdk::Fill::Offline);
    start();
    service().Initialize();
    // Rounds to 14 frames at 24 per second, about 0.58 s: just past the network's answer at 0.5 s
    // and well inside the wait that follows.
    seconds(0.6);
    EXPECT_TRUE(rt::log_contains("Failed to load banner ad: Network error"));
    EXPECT_TRUE(rt::log_contains("Failed to load interstitial ad (Network error: the device is offline)"));
    EXPECT_TRUE(rt::log_contains("Timing out banner..."));
    EXPECT_TRUE(rt::log_contains("Timing out interstitial ad..."));
    // A show request in the wait goes on at once.
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    AdMob::ShowInterstitialAd();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(rt::log_contains("No interstitial ad to show"));
    // Initialize during the wait: both requests are ignored without a line.
    service().Initialize();
    // The count is still that of the first Initialize, so calling it again neither adds a request
    // nor shortens the wait.
    EXPECT_EQ(requests().size(), 2u);
    // 134 more frames make 148, or 6.17 s since the first request, which is still short of the
    // retry at 6.5 s. The 12 frames of the next step bring it to 6.67 s and past the retry.
    seconds(5.6);
    EXPECT_FALSE(rt::log_contains("Finish timeout for banner")) << "still waiting 5.7 s after the failure";
    seconds(0.5);
    EXPECT_TRUE(rt::log_contains("Finish timeout for banner"));
    EXPECT_TRUE(rt::log_contains("Finish timeout for interstitial ad"));
    EXPECT_EQ(requests().size(), 4u) << "the retry at the end of the wait still happens";
    // Ends at about 13.7 s. The third pair of requests is due near 13 s and a fourth not before
    // 19.5 s, so the count must be exactly six.
    seconds(7);
    EXPECT_EQ(requests().size(), 6u) << "and again while the failure lasts";
    // Each retry comes 6 s after the failure, which the network reports after its 0.5 s.
    auto banners = requests("banner");
    // Starts at 1 because each request is measured against the one before. The tolerance is one
    // and a half frames, as a wait can only be seen to end on a frame.
    for (std::size_t i = 1; i < banners.size(); ++i)
        EXPECT_NEAR(banners[i]["t"].get<double>() - banners[i - 1]["t"].get<double>(), 6.5, 1.5 / 24) << i;
    // The order of the banner's lines.
    std::vector<std::string> banner_lines;
    // Lines with "~~~" are left out, so that what remains is the cycle of request, failure, wait
    // and retry.
    for (auto& l : rt::captured_log())
        if (l.find("banner") != std::string::npos && l.find("~~~") == std::string::npos) banner_lines.push_back(l);
    // Later retries add further lines, so five is a minimum: one full cycle plus the request that
    // opens the next. It also guards the indexing below.
    ASSERT_GE(banner_lines.size(), 5u);
    EXPECT_EQ(banner_lines[0], "Requesting banner ad...");
    EXPECT_EQ(banner_lines[1], "Failed to load banner ad: Network error: the device is offline");
    EXPECT_EQ(banner_lines[2], "Timing out banner...");
    EXPECT_EQ(banner_lines[3], "Finish timeout for banner");
    EXPECT_EQ(banner_lines[4], "Requesting banner ad...");
}

TEST_F(AdsWorld, TheRetryFindsTheNetworkBack) {
    network.set_fill(adsdk::Fill::NoFill);
    start();
    service().Initialize();
    seconds(1);
    EXPECT_TRUE(rt::log_contains("Failed to load banner ad: No fill"));
    // Changed during the wait, so the first request that can succeed is the retry, with no new
    // call to Initialize.
    network.set_fill(adsdk::Fill::Fill);
    // Ends 7.5 s after the first request. The retry falls near 6.5 s, which leaves it about a
    // second to load.
    seconds(6.5);
    EXPECT_TRUE(rt::log_contains("Loaded banner ad"));
    EXPECT_TRUE(rt::log_contains("Loaded interstitial ad"));
}

// --- the interstitial's show table

struct ShowCase {
    const char* name;
    std::function<void(AdsWorld&)> arrange;
    const char* log_line;  // "" for none
    bool runs_at_once;
};

class InterstitialShow : public AdsWorld, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(InterstitialShow, RunsTheContinuationExactlyOnce) {
    const ShowCase& c = GetParam();
    start();
    c.arrange(*this);
    int runs = 0;
    // Any number but 0 would do: it lets a counter reset by a shown advert be told from one left
    // alone.
    GeneralManager::NrClickuri = 7;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    AdMob::ShowInterstitialAd();
    // Tests the first character, so an empty text selects the other branch, where neither of the
    // show lines may appear.
    if (*c.log_line) EXPECT_TRUE(rt::log_contains(c.log_line));
    else EXPECT_FALSE(rt::log_contains("interstitial ad to show") || rt::log_contains("Showing interstitial ad"));
    EXPECT_EQ(runs, c.runs_at_once ? 1 : 0);
    // Fails when a continuation that should have run is still held. In the Loaded row it is meant
    // to be held until the close, so that row passes here and is checked further down.
    EXPECT_FALSE(AdInterstitial::OnInterstitialClose && c.runs_at_once) << "cleared once run";
    if (!c.runs_at_once) {
        EXPECT_EQ(GeneralManager::NrClickuri, 0) << "a shown advert resets the pacing";
        seconds(2);
        EXPECT_EQ(runs, 0) << "waits for the player";
        ASSERT_TRUE(game.tap("AdClose"));  // the close handler runs in this tap's frames
        game.frames(2);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
        auto log = rt::captured_log();
        // Gives the index of the first log line equal to the text, so comparing two indexes
        // compares the order in which they were logged.
        auto at = [&](const char* line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
        EXPECT_LT(at("Showing interstitial ad"), at("Closed interstitial ad"));
        EXPECT_LT(at("Closed interstitial ad"), at("Ad closed"));
        // One request came from Initialize and one from the close.
        EXPECT_EQ(requests("interstitial").size(), 2u) << "the next advert is requested before the flow goes on";
    } else {
        EXPECT_EQ(GeneralManager::NrClickuri, 7);
    }
    // Leaves time for the follow-up advert to load; its arrival must not start the old
    // continuation again.
    seconds(3);
    EXPECT_EQ(runs, 1) << "never a second time";
}

// The first two rows go on without a log line, the next two log that there is nothing to show, and
// Loaded alone has to wait for the player.
INSTANTIATE_TEST_SUITE_P(
    Situations, InterstitialShow,
    ::testing::Values(ShowCase{"AdvertsOff", [](AdsWorld& w) { w.game.prefs().set_int("AdsOn", 0); w.service().Initialize(); }, "", true},
                      ShowCase{"BeforeInitialize", [](AdsWorld&) {}, "", true},
                      ShowCase{"StillLoading", [](AdsWorld& w) { w.service().Initialize(); }, "No interstitial ad to show", true},
                      ShowCase{"FailedAndWaiting",
                               [](AdsWorld& w) {
                                   // The failure comes within the second that follows and the
                                   // retry about 6 s after it, so the request to show falls inside
                                   // the wait.
                                   w.network.set_fill(adsdk::Fill::NoFill);
                                   w.service().Initialize();
                                   w.seconds(1);
                               },
                               "No interstitial ad to show", true},
                      ShowCase{"Loaded",
                               [](AdsWorld& w) {
                                   w.service().Initialize();
                                   w.seconds(1);
                               },
                               "Showing interstitial ad", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsWorld, InitializeWhileAnAdvertIsOnScreenCannotTakeItAway) {
    int runs = 0;
    interstitial_on_screen(runs);
    // At stake is the continuation held for the close: if this call replaced the advert, there
    // would be no button to tap and `runs` would stay 0.
    service().Initialize();  // the title begins again with the age stored
    EXPECT_TRUE(rt::log_contains("Interstitial ad on screen; request ignored"));
    game.frames(1);
    ASSERT_TRUE(game.tap("AdClose"));
    game.frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsWorld, TheBackKeyClosesTheAdvertAndDoesNothingElse) {
    int runs = 0;
    interstitial_on_screen(runs);
    bool back_seen = false;
    // The hook looks at the input the game receives. The flag latches, so a press seen in any one
    // of the following frames is enough to fail the test.
    game.engine().add_input_hook([&](rt::Input& in) { back_seen = back_seen || in.back_down; });
    game.back();
    game.frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(back_seen) << "the game's back key never sees it";
    EXPECT_EQ(game.find("AdClose"), nullptr);
}

// --- one service, and the users of a missing one

TEST_F(AdsWorld, ALaterCopyOfTheServiceRemovesItself) {
    start();
    AdMob* first = AdMob::Instance;
    // The first service outlives the scene change, so the Cover builder's new copy meets an
    // existing Instance.
    game.engine().load_scene_now(0);  // the title again brings its own copy
    game.frames(1);
    EXPECT_EQ(AdMob::Instance, first);
    int services = 0;
    // Objects already marked destroyed are passed over, so the count is of services still in use.
    game.engine().each_object([&](rt::Object& o) { services += o.get<AdMob>() != nullptr && !o.destroyed(); });
    EXPECT_EQ(services, 1);
}

// Runs without the fixture, so no scene has created a service. Each of the three getters must give
// an empty result and log exactly one line, hence the count of 3.
TEST(NoService, BannerInterstitialAndTestAdsLogOneLineAndGiveNone) {
    rt::capture_log(true);
    EXPECT_EQ(AdMob::Banner(), nullptr);
    EXPECT_EQ(AdMob::Interstitial(), nullptr);
    EXPECT_EQ(AdMob::TestAds(), std::nullopt);
    auto log = rt::captured_log();
    EXPECT_EQ(log.size(), 3u);
    int runs = 0;
    // Without a service there is no close to wait for, so the continuation has to run inside the
    // call; otherwise the scene flow would stop here.
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    AdMob::ShowInterstitialAd();
    EXPECT_EQ(runs, 1) << "the scene flow goes on";
    // Adverts are allowed on purpose, so that the missing service is the one thing standing
    // between the control and a banner. The control is used on its own, attached to no object.
    GeneralManager::ActiveAds = true;
    BannerAddControl control;
    control.ShowBanner();
    control.HideBanner();  // no error escapes either
    EXPECT_TRUE(rt::log_contains("~~~ HIDE BANNER CALLED ~~~"));
}

TEST_F(AdsWorld, TheSettingsButtonShowsTheBannerOnlyWhenAdvertsAreAllowed) {
    // Set before start(), because the Cover builder calls it while the scene is being made. Every
    // later load of scene 0 adds a fresh button with its control.
    more = [](rt::Scene& s, AdMob*) { s.add_root("ButtonSettings").add<BannerAddControl>(); };
    start();
    service().Initialize();
    seconds(1);
    // Hidden is the starting point, so a control that shows the banner leaves a visible change.
    // The banner belongs to the surviving service, so this state carries over the two reloads
    // below.
    banner().SetHidden(true);
    GeneralManager::ActiveAds = false;
    game.engine().load_scene_now(0);
    EXPECT_TRUE(banner().Hidden()) << "adverts not allowed: the banner is not touched";
    GeneralManager::ActiveAds = true;
    // The same reload with just the flag changed, which ties the banner's return to ActiveAds and
    // not to the loading of the scene.
    game.engine().load_scene_now(0);
    EXPECT_FALSE(banner().Hidden());
}

}  // namespace
