#include "ads/AdMob.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AgeData.h"
#include "ads/StoredInt.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

void AdMob::reset_run_state() {
    Instance = nullptr;
    IsInitialized = false;
    AdsOn = false;
    adConsent = false;
}

void AdMob::SetAdsOn(bool v) {
    store_int(adsOnKey, v ? 1 : 0);
    AdsOn = v;
    rt::log(std::string("AdsOn: ") + (v ? "True" : "False"));
    if (AdBanner* b = Banner()) b->SetHidden(!v);
}

void AdMob::SetAdConsent(bool v) {
    if (v && AgeData::IsUnderage) {
        rt::log("AdConsent: a child cannot consent; kept off");
        v = false;
    }
    store_int(adConsentKey, v ? 1 : 0);
    adConsent = v;
}

AdBanner* AdMob::Banner() {
    if (!Instance || !Instance->banner) {
        rt::log("AdMob.Banner: no advertising service");
        return nullptr;
    }
    return Instance->banner.get();
}

AdInterstitial* AdMob::Interstitial() {
    if (!Instance || !Instance->interstital) {
        rt::log("AdMob.Interstitial: no advertising service");
        return nullptr;
    }
    return Instance->interstital.get();
}

std::optional<bool> AdMob::TestAds() {
    if (!Instance) {
        rt::log("AdMob.TestAds: no advertising service");
        return std::nullopt;
    }
    return Instance->testAds;
}

void AdMob::ShowInterstitialAd() {
    AdInterstitial* interstitial = Interstitial();
    if (!interstitial) {
        rt::log("ShowInterstitialAd: going on without an advert");
        AdInterstitial::RunCloseCallback();
        return;
    }
    interstitial->Show();
}

void AdMob::Initialize() {
    SetAdsOn(stored_int(adsOnKey).value_or(1) != 0);
    SetAdConsent(stored_int(adConsentKey).value_or(1) == 1 && !AgeData::IsUnderage);
    if (adsdk::Sdk* sdk = adsdk::current()) sdk->initialize(appID);
    else rt::log("AdMob: this build has no advertising SDK");
    IsInitialized = true;
    interstital->Request();
    banner->Request();
}

void AdMob::on_create() {
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
    object().keep_over_loads();
}

void AdMob::on_scene_begin() {
    if (initializeOnStart) Initialize();
}

void AdMob::on_destroy() {
    if (Instance == this) Instance = nullptr;
}
