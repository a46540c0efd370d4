/*
 * Requests an interstitial ahead of time and hands control back to the scene flow when it ends.
 * The SDK's close and failure events raise flags that on_frame turns into routines: one requests
 * the next advert and then runs the close slot, the other waits and requests again. Show() goes
 * straight to the close slot when there is nothing to display.
 */
#include "ads/AdInterstitial.h"

#include "ads/AdMob.h"
#include "ads/AdRequestFlags.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "shared/SharedCounters.h"

void AdInterstitial::RunCloseCallback() {
    // Taken out first, so a callback that leaves a new continuation keeps it.
    auto callback = std::move(OnInterstitialClose);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    OnInterstitialClose = nullptr;
    if (callback) callback();
}

void AdInterstitial::Request() {
    if (showing) {
        // The scene flow waits for this advert's close; destroying it would stall the game.
        rt::log("Interstitial ad on screen; request ignored");
        return;
    }
    if (!AdMob::AdsOn) {
        DestroyAd();
        return;
    }
    if (onTimeout) return;
    DestroyAd();
    rt::log("Requesting interstitial ad...");
    adsdk::Sdk* sdk = adsdk::current();
    if (!sdk) {
        logger().info("this build has no advertising SDK");
        return;
    }
    ad = sdk->create_interstitial(AdMob::TestAds().value_or(true) ? adTestId : adUnitId);
    adsdk::AdRequest request = advert_request();
    // The handlers only log and set flags; the frame loop does the rest.
    std::weak_ptr<const void> alive = object().life();
    ad->on_loaded.add([alive] {
        if (!alive.expired()) rt::log("Loaded interstitial ad");
    });
    ad->on_failed.add([this, alive](const std::string& message) {
        if (alive.expired()) return;
        rt::log("Failed to load interstitial ad (" + message + ")");
        flagTimeout = true;
    });
    ad->on_closed.add([this, alive] {
        if (alive.expired()) return;
        rt::log("Closed interstitial ad");
        showing = false;
        flagClose = true;
    });
    ad->load(request);
}

void AdInterstitial::on_frame() {
    if (flagClose) start_routine(OnAdClosed());
    if (flagTimeout) start_routine(TimeoutAd());
}

rt::Routine AdInterstitial::OnAdClosed() {
    rt::log("Ad closed");
    // Lowered before the first wait, or on_frame would start this routine again on the following
    // frames.
    flagClose = false;
    co_await rt::next_frame();
    co_await rt::next_frame();
    // Gets past the on-screen guard because on_closed has already cleared showing. Close() follows
    // even when Request() returns early, so the continuation still runs.
    Request();
    Close();
}

rt::Routine AdInterstitial::TimeoutAd() {
    flagTimeout = false;
    rt::log("Timing out interstitial ad...");
    onTimeout = true;
    co_await rt::wait_seconds(timeoutSeconds);
    rt::log("Finish timeout for interstitial ad");
    onTimeout = false;
    Request();
}

void AdInterstitial::Show() {
    if (AdMob::AdsOn) {
        if (ad && ad->is_loaded()) {
            try {
                rt::log("Showing interstitial ad");
                shared::NrClickuri = 0;
                // Set before show(), so a close reported during that call is not overwritten.
                showing = true;
                ad->show();
            } catch (...) {
                // A failed show must not leave the guard in Request() set or the scene flow
                // waiting; the exception still reaches the caller.
                showing = false;
                Close();
                throw;
            }
            return;
        }
        rt::log("No interstitial ad to show");
    }
    Close();
}

void AdInterstitial::DestroyAd() {
    if (!ad) return;
    ad->destroy();
    // With ad empty, a later Show() falls through to Close() instead of using a destroyed advert.
    ad.reset();
    showing = false;
}

void AdInterstitial::on_quit() { DestroyAd(); }
