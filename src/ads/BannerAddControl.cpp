/*
 * Passes show and hide requests to the current AdBanner, if AdMob has one, and only while
 * shared::ActiveAds is set. ShowBanner and HideBanner wrap ShowBanner2 and HideBanner2 in a log
 * line and a catch, so a std::exception ends there; the static pair lets it reach the caller.
 */
#include "ads/BannerAddControl.h"

#include <exception>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "shared/SharedCounters.h"

namespace {
// Without a live service there is no banner: AdMob::Banner() has said so in the log.
void set_banner_hidden(bool hidden) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(hidden);
}
}  // namespace

// Acts only on an object with one of the two settings button names; elsewhere the banner waits for
// an explicit call.
void BannerAddControl::on_scene_begin() {
    const std::string& name = object().name();
    if ((name == "ButtonSettings" || name == "BtnSettings") && shared::ActiveAds) set_banner_hidden(false);
}

void BannerAddControl::ShowBanner() {
    rt::log("~~~ SHOW BANNER CALLED ~~~");
    try {
        ShowBanner2();
    } catch (const std::exception& e) {
        logger().warn(std::string("cannot show the banner: ") + e.what());
    }
}

void BannerAddControl::HideBanner() {
    rt::log("~~~ HIDE BANNER CALLED ~~~");
    try {
        HideBanner2();
    } catch (const std::exception& e) {
        logger().warn(std::string("cannot hide the banner: ") + e.what());
    }
}

void BannerAddControl::ShowBanner2() {
    if (shared::ActiveAds) set_banner_hidden(false);
}

void BannerAddControl::HideBanner2() {
    if (shared::ActiveAds) set_banner_hidden(true);
}
