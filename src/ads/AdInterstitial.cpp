#include "ads/AdInterstitial.h"

#include "ads/AdMob.h"
#include "platform/core/Log.h"

void AdInterstitial::RunCloseCallback() {
    auto callback = std::move(OnInterstitialClose);
    OnInterstitialClose = nullptr;
    if (callback) callback();
}

void AdInterstitial::Show() {
    // No advert is ever loaded while adverts are off, so the scene flow goes on at once.
    if (!AdMob::AdsOn) rt::log("Interstitial not shown: adverts are off");
    RunCloseCallback();
}
