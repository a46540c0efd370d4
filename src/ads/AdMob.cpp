#include "ads/AdMob.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AgeData.h"
#include "ads/StoredInt.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace {
const rt::Logger kAdMobBannerLog{"AdMob.Banner"};
const rt::Logger kAdMobInterstitialLog{"AdMob.Interstitial"};
const rt::Logger kAdMobTestAdsLog{"AdMob.TestAds"};
const rt::Logger kAdConsentLog{"AdConsent"};
const rt::Logger kAdMobLog{"AdMob"};
const rt::Logger kShowInterstitialAdLog{"ShowInterstitialAd"};
}  // namespace

bool AdMob::HasSdk() { return adsdk::current() != nullptr; }

void AdMob::reset_run_state() {
    Instance = nullptr;
    IsInitialized = false;
    AdsOn = false;
    adConsent = false;
    consentAnswered = false;
}

void AdMob::SetAdsOn(bool v) {
    store_int(adsOnKey, v ? 1 : 0);
    TakeAdsOn(v);
}

void AdMob::TakeAdsOn(bool v) {
    AdsOn = v;
    rt::log(std::string("AdsOn: ") + (v ? "True" : "False"));
    if (AdBanner* b = Banner()) b->SetHidden(!v);
}

void AdMob::SetAdConsent(bool v) {
    if (v && AgeData::IsUnderage) {
        kAdConsentLog.warn("a child cannot consent; kept off");
        v = false;
    }
    store_int(adConsentKey, v ? 1 : 0);
    adConsent = v;
    consentAnswered = true;
}

AdBanner* AdMob::Banner() {
    if (!Instance || !Instance->banner) {
        kAdMobBannerLog.warn("no advertising service");
        return nullptr;
    }
    return Instance->banner.get();
}

AdInterstitial* AdMob::Interstitial() {
    if (!Instance || !Instance->interstital) {
        kAdMobInterstitialLog.warn("no advertising service");
        return nullptr;
    }
    return Instance->interstital.get();
}

std::optional<bool> AdMob::TestAds() {
    if (!Instance) {
        kAdMobTestAdsLog.warn("no advertising service");
        return std::nullopt;
    }
    return Instance->testAds;
}

void AdMob::ShowInterstitialAd() {
    AdInterstitial* interstitial = Interstitial();
    if (!interstitial) {
        kShowInterstitialAdLog.info("going on without an advert");
        AdInterstitial::RunCloseCallback();
        return;
    }
    interstitial->Show();
}

void AdMob::Initialize() {
    using Kind = StoredValue::Kind;
    // "AdsOn": absent counts as on; an integer is on when it is not 0 and is written back as 0 or 1;
    // anything else counts as off, the safe side, and stays as it is.
    StoredValue ads = stored_value(adsOnKey);
    if (ads.kind == Kind::Other) TakeAdsOn(false);
    else SetAdsOn(ads.kind == Kind::Absent || ads.value != 0);

    // "AdConsent": only a stored 1 is consent, and never a child's. A grown-up who was never asked
    // has none, and nothing is stored until the grown-up answers; a child's integer becomes 0. A
    // value of another kind is no consent and stays as it is.
    StoredValue consent = stored_value(adConsentKey);
    if (consent.kind == Kind::Other || (consent.kind == Kind::Absent && !AgeData::IsUnderage)) {
        adConsent = false;
        consentAnswered = false;
    } else {
        SetAdConsent(consent.kind == Kind::Integer && consent.value == 1 && !AgeData::IsUnderage);
    }
    if (adsdk::Sdk* sdk = adsdk::current()) sdk->initialize(appID);
    else kAdMobLog.info("this build has no advertising SDK");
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
