#pragma once
// The advertising service: the switches every advert obeys, the start of the adverts once the age
// gate has its verdict, and the way the scene flow asks for an interstitial. It lives on a root
// object of the title scene that survives scene loads, with the banner and interstitial controllers
// on the same object; one service per process.

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shared/PrefKeys.h"

class AdBanner;
class AdInterstitial;

class AdMob : public rt::Behaviour {
public:
    static constexpr const char* adsOnKey = pref::kAdsOn;
    static constexpr const char* adConsentKey = pref::kAdConsent;

    static inline AdMob* Instance = nullptr;  // the live service
    static inline bool IsInitialized = false;
    static inline bool AdsOn = false;          // adverts may be requested and shown; false until initialised
    // Stores the value (0 or 1) under "AdsOn", takes it, logs it and hides or shows the banner.
    // Only Initialize sets it.
    static void SetAdsOn(bool v);
    static bool AdConsent() { return adConsent; }
    // Stores the consent (0 or 1) under "AdConsent", then takes it; requests nothing by itself.
    // A child never consents: true is refused while the age gate's verdict is underage.
    static void SetAdConsent(bool v);
    // The consent question has an answer: an integer stored under "AdConsent" (a child's is always
    // 0). Until a grown-up answers, every request is non-personalised.
    static bool ConsentAnswered() { return consentAnswered; }

    // Asks the interstitial to show. Without a live service the close slot runs at once, so a scene
    // change never stalls.
    static void ShowInterstitialAd();

    // The live service's controllers and its choice of test units; without a live service each logs
    // one line and gives none.
    static AdBanner* Banner();
    static AdInterstitial* Interstitial();
    static std::optional<bool> TestAds();

    // The build has an advertising SDK: adverts can be served at all.
    static bool HasSdk();

    // A new run in this process: no live service, not initialised, no adverts, no consent.
    static void reset_run_state();

    // Reads the stored switches, initialises the advertising SDK and requests the first adverts.
    // Called by the age gate when it goes away.
    void Initialize();

    std::string appID;                                 // the game at the advertising network (a build setting)
    bool initializeOnStart = false;                    // initialise when the scene begins; default off
    bool testAds = true;                               // use the network's public test units; default on
    rt::Ref<AdBanner> banner{"banner"};
    rt::Ref<AdInterstitial> interstital{"interstital"};

    void on_create() override;
    void on_scene_begin() override;
    void on_destroy() override;

private:
    static void TakeAdsOn(bool v);  // takes, logs and applies the switch without storing it

    static inline bool adConsent = false;
    static inline bool consentAnswered = false;
};
