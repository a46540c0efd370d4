#pragma once
// The one banner advert at the bottom of the screen, kept for the whole process on the advertising
// service's object: requested with the child-directed and consent flags of the moment, shown or
// hidden on demand, retried 6 s after a failed load. While a loaded banner is shown, the drawing pass
// paints a black backdrop across the band it occupies. The shell reads it through AdMob::Banner() to
// hide it under the exit dialog and to show it again.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"

namespace adsdk {
class BannerView;
}

class AdBanner : public rt::Behaviour {
public:
    // Replaces the current banner by a freshly requested one, or drops it while adverts are off.
    // Ignored during the wait after a failed load.
    void Request();
    // The banner is meant to be hidden; setting it hides or shows the banner view (nothing happens
    // before a banner was requested).
    bool Hidden() const { return hidden; }
    void SetHidden(bool value);
    // Shows the banner if adverts are on.
    bool Show();
    void DestroyAd();
    // A banner view exists (requested at least once).
    bool HasAd() const { return ad != nullptr; }

    // The band the backdrop covers: the full screen width, bannerHeight pixels at the bottom
    // (screen pixels, y up).
    static rt::Rect BackdropRect(const rt::Screen& screen, float height);
    // The backdrop is drawn now: a loaded banner is shown.
    bool DrawsBackdrop() const { return !hidden && loaded; }

    std::string adUnitId;                                            // production unit (a build setting)
    std::string adTestId = "ca-app-pub-3940256099942544/6300978111";  // the network's public test banner
    float timeoutSeconds = 6;                                         // wait after a failed load, seconds
    rt::SpritePtr blackTex;                                           // the backdrop's texture

    static inline float bannerHeight = 0;  // screen pixels of the last banner that loaded

    void on_draw() override;
    void on_quit() override;

private:
    rt::Routine TimeoutAd();
    void OnLoaded();
    void OnFailed(const std::string& message);

    std::shared_ptr<adsdk::BannerView> ad;  // kept after it is destroyed with adverts off
    bool hidden = false;
    bool onTimeout = false;
    bool loaded = false;  // the current banner has loaded
};
