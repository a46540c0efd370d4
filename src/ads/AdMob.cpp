#include "ads/AdMob.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/store/Prefs.h"

void AdMob::SetAdConsent(bool v) {
    if (rt::Prefs* p = rt::Prefs::current()) p->set_int(adConsentKey, v ? 1 : 0);
    adConsent = v;
}

AdBanner* AdMob::Banner() {
    if (!Instance || !Instance->banner) {
        rt::log("AdMob.Banner: no advertising service");
        return nullptr;
    }
    return Instance->banner.get();
}

void AdMob::ShowInterstitialAd() {
    if (!Instance || !Instance->interstital) {
        rt::log("ShowInterstitialAd: no advertising service; going on without an advert");
        AdInterstitial::RunCloseCallback();
        return;
    }
    Instance->interstital->Show();
}

void AdMob::on_create() {
    Instance = this;
    object().keep_over_loads();
}

void AdMob::on_destroy() {
    if (Instance == this) Instance = nullptr;
}
