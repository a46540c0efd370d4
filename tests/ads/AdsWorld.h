#pragma once
// A game whose title holds the advertising service, over the simulated network with a request log,
// in a window of 540 x 960. Tests build on it and read the log lines and the request log.

#include <gtest/gtest.h>

#include <functional>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/core/Log.h"
#include "scenes/AgeGateObjects.h"
#include "scenes/Scenes.h"
#include "shell/GeneralManager.h"
#include "support/HeadlessGame.h"
#include "support/RequestLog.h"

namespace ads_world {

struct AdsWorld : ::testing::Test {
    // What the title holds besides the service; empty: nothing.
    std::function<void(rt::Scene&, AdMob*)> more;
    testing_support::HeadlessGame game{rt::GameDef{{{"Cover",
                                                     [this](rt::Scene& s) {
                                                         AdMob* service = scenes::advertising_service(s);
                                                         if (more) more(s, service);
                                                     }},
                                                    {"Next", [](rt::Scene& s) { s.add_root("Canvas"); }}},
                                                   scenes::reset_run_state},
                                       {.width = 540, .height = 960, .load_first_scene = false}};
    std::filesystem::path log_file = game.dir() / "requests.jsonl";
    adsdk::SimulatedNetwork network{game.engine(), {.request_log = log_file}};

    void SetUp() override {
        rt::capture_log(true);
        adsdk::install(&network);
        GeneralManager::ActiveAds = true;
    }
    void TearDown() override { adsdk::install(nullptr); }

    void start() { game.engine().load_scene_now(0); }
    AdMob& service() { return *AdMob::Instance; }
    AdBanner& banner() { return *AdMob::Banner(); }
    AdInterstitial& interstitial() { return *AdMob::Interstitial(); }
    void seconds(double s) { game.frames(static_cast<int>(s * 24 + 0.5)); }
    // The title with a loaded interstitial on screen; `closed` counts how often the scene flow then
    // goes on.
    void interstitial_on_screen(int& closed) {
        start();
        service().Initialize();
        seconds(1);
        AdInterstitial::OnInterstitialClose = [&closed] { ++closed; };
        AdMob::ShowInterstitialAd();
        game.frames(1);
    }
    std::vector<nlohmann::json> requests(const std::string& format = "") {
        return testing_support::calls(testing_support::read_request_log(log_file), "request", format);
    }
    // Log lines from the first one containing `from`, that contain any of the fragments.
    static int count_log(const std::string& fragment) {
        int n = 0;
        for (auto& l : rt::captured_log()) n += l.find(fragment) != std::string::npos;
        return n;
    }
};

}  // namespace ads_world
