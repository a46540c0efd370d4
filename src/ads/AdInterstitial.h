#pragma once
// The full-screen advert shown between scenes. One advert is kept loaded in advance; after every
// close and every failed load the next one is requested. The scene flow leaves its continuation in
// the close slot; the interstitial runs it exactly once and clears it, after the advert or at once
// when none can be shown.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace adsdk {
class InterstitialAd;
}

class AdInterstitial : public rt::Behaviour {
public:
    static inline std::function<void()> OnInterstitialClose;

    // Shows a loaded advert; with adverts off or none loaded, runs the close slot at once.
    void Show();
    // Replaces the current advert by a freshly requested one, or drops it while adverts are off.
    // Ignored during the wait after a failed load and while an advert is on screen.
    void Request();
    // Runs and clears the close slot.
    void Close() { RunCloseCallback(); }
    void DestroyAd();
    // An advert is on screen, waiting for the player to close it.
    bool OnScreen() const { return showing; }

    // Runs and clears the close slot; a second call does nothing.
    static void RunCloseCallback();

    std::string adUnitId;                                            // production unit (a build setting)
    std::string adTestId = "ca-app-pub-3940256099942544/1033173712";  // the network's public test interstitial
    float timeoutSeconds = 6;                                         // wait after a failed load, seconds

    void on_frame() override;
    void on_quit() override;

private:
    rt::Routine OnAdClosed();
    rt::Routine TimeoutAd();

    std::shared_ptr<adsdk::InterstitialAd> ad;  // cleared when destroyed
    bool flagTimeout = false;  // a load failed: the next frame starts the wait
    bool onTimeout = false;
    bool flagClose = false;    // the player closed the advert: the next frame continues
    bool showing = false;
};
