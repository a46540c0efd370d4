#pragma once
// The advertising service: the switches every advert obeys, and the way the scene flow asks for an
// interstitial.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AdBanner;
class AdInterstitial;

class AdMob : public rt::Behaviour {
public:
    static constexpr const char* adsOnKey = "AdsOn";
    static constexpr const char* adConsentKey = "AdConsent";

    static inline AdMob* Instance = nullptr;  // the live service
    static inline bool IsInitialized = false;
    static inline bool AdsOn = false;          // adverts may be requested and shown; false until initialised
    static bool AdConsent() { return adConsent; }
    // Stores the consent (0 or 1) under "AdConsent", then takes it; requests nothing by itself.
    static void SetAdConsent(bool v);

    // Asks the interstitial to show. Without a live service the close slot runs at once, so a scene
    // change never stalls.
    static void ShowInterstitialAd();

    // The live service's banner controller; without a live service, logs one line and gives none.
    static AdBanner* Banner();

    bool testAds = true;                               // use the network's public test units; default on
    rt::Ref<AdBanner> banner{"banner"};
    rt::Ref<AdInterstitial> interstital{"interstital"};

    void on_create() override;
    void on_destroy() override;

private:
    static inline bool adConsent = false;
};
