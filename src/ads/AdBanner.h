#pragma once
// The one banner advert at the bottom of the screen, kept for the whole process on the advertising
// service's object: requested with the child-directed and consent flags of the moment, shown or
// hidden on demand, retried 6 s after a failed load. While a loaded banner is shown, the drawing pass
// paints a black backdrop across the band it occupies. The shell reads it through AdMob::Banner() to
// hide it under the exit dialog and to show it again.
//
// Where the banner stands is decided here, once: its size and position are what the advertising SDK
// is asked for, the backdrop lies on the band they give, and the scenes keep their controls out of
// that band (kBand).

#include <memory>
#include <string>

#include "platform/adsdk/AdSdk.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"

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

    // The banner's size and position at the SDK, and the band of the canvas they give it (canvas
    // units, y up): no control of the game lies in it.
    static constexpr adsdk::AdSize kSize = adsdk::AdSize::Banner;
    static constexpr adsdk::AdPosition kPosition = adsdk::AdPosition::Bottom;
    static constexpr rt::Rect kBand = adsdk::banner_canvas_rect(kSize, kPosition);

    // The band the backdrop covers: the full screen width, `height` pixels standing where the
    // banner stands, on the canvas's bottom edge (screen pixels, y up).
    static rt::Rect BackdropRect(const rt::Screen& screen, float height);
    // The backdrop is drawn now: a loaded banner is shown, and no picture of the game is being taken.
    bool DrawsBackdrop() const { return !hidden && loaded && !outOfPicture; }
    // A picture of the game leaves the backdrop out: it belongs with the advert, not with the game.
    void SetBackdropInPicture(bool in_picture);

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
    bool outOfPicture = false;  // a picture of the game is being taken: no backdrop in it
};
