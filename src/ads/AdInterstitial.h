#pragma once
// The full-screen advert shown between scenes. The scene flow leaves its continuation in the close
// slot; the interstitial runs it exactly once and clears it, after the advert or at once when none
// can be shown.

#include <functional>

#include "platform/core/Behaviour.h"

class AdInterstitial : public rt::Behaviour {
public:
    static inline std::function<void()> OnInterstitialClose;

    // Shows a loaded advert; with adverts off or none loaded, runs the close slot at once.
    void Show();

    // Runs and clears the close slot; a second call does nothing.
    static void RunCloseCallback();
};
