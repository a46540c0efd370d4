#pragma once
// Lets a scene show or hide the banner: from button clicks and animation events, and by itself when
// it sits on the scene's settings button. Every operation is gated by GeneralManager::ActiveAds.

#include "platform/core/Behaviour.h"

class BannerAddControl : public rt::Behaviour {
public:
    void ShowBanner();  // logs, then shows; an error of the show is logged and the caller goes on
    void HideBanner();  // logs, then hides
    static void ShowBanner2();  // the same without the log line
    static void HideBanner2();

    void on_scene_begin() override;
};
