/*
 * Asks the advertising SDK for a banner and carries the result of its load into what is shown and
 * drawn. A success records the height and reapplies the hidden state; a failure starts a timed
 * wait that ends in a new request. The hidden, loaded and outOfPicture flags together decide
 * whether on_draw paints the backdrop.
 */
#include "ads/AdBanner.h"

#include "ads/AdMob.h"
#include "ads/AdRequestFlags.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Graphics.h"

void AdBanner::Request() {
    if (!AdMob::AdsOn) {
        DestroyAd();
        return;
    }
    if (onTimeout) return;
    DestroyAd();
    rt::log("Requesting banner ad...");
    // Without a live service TestAds() gives nullopt, which counts as test mode.
    const std::string& unit = AdMob::TestAds().value_or(true) ? adTestId : adUnitId;
    adsdk::Sdk* sdk = adsdk::current();
    if (!sdk) {
        logger().info("this build has no advertising SDK");
        return;
    }
    ad = sdk->create_banner(unit, kSize, kPosition);
    adsdk::AdRequest request = advert_request();
    // The handlers run on the frame loop, and only while this controller lives.
    std::weak_ptr<const void> alive = object().life();
    ad->on_loaded.add([this, alive] {
        if (!alive.expired()) OnLoaded();
    });
    ad->on_failed.add([this, alive](const std::string& message) {
        if (!alive.expired()) OnFailed(message);
    });
    ad->load(request);
}

void AdBanner::OnLoaded() {
    rt::log("Loaded banner ad");
    loaded = true;
    bannerHeight = ad->height_in_pixels();
    // Reapplies the kept state to the new view; if adverts went off meanwhile, Show() refuses and
    // hidden becomes true.
    SetHidden(hidden);
}

void AdBanner::OnFailed(const std::string& message) {
    rt::log("Failed to load banner ad: " + message);
    start_routine(TimeoutAd());
}

rt::Routine AdBanner::TimeoutAd() {
    rt::log("Timing out banner...");
    onTimeout = true;
    co_await rt::wait_seconds(timeoutSeconds);
    rt::log("Finish timeout for banner");
    // Cleared before Request(), which returns early while it is set and would end the retries.
    onTimeout = false;
    Request();
}

void AdBanner::SetHidden(bool value) {
    if (!ad) return;
    hidden = value;
    if (value) ad->hide();
    else hidden = !Show();
}

bool AdBanner::Show() {
    if (!AdMob::AdsOn) return false;
    ad->show();
    return true;
}

void AdBanner::DestroyAd() {
    if (ad) ad->destroy();
    // Ends the backdrop, while ad itself stays non-null, so HasAd() is still true after a destroy.
    loaded = false;
}

rt::Rect AdBanner::BackdropRect(const rt::Screen& screen, float height) {
    const rt::Rect band = screen.canvas_to_screen(kBand);
    return {0, band.y, static_cast<float>(screen.width), height};
}

void AdBanner::SetBackdropInPicture(bool in_picture) {
    if (outOfPicture == !in_picture) return;
    outOfPicture = !in_picture;
    engine().mark_dirty();
}

void AdBanner::on_draw() {
    if (DrawsBackdrop()) media::draw_texture(blackTex, BackdropRect(engine().screen(), bannerHeight));
}

void AdBanner::on_quit() { DestroyAd(); }
