#pragma once
// The one banner advert at the bottom of the screen, kept for the whole process on the advertising
// service's object. The shell reads it through AdMob::Banner() to hide it under the exit dialog and to
// show it again.

#include "platform/core/Behaviour.h"

class AdBanner : public rt::Behaviour {
public:
    // The banner is meant to be hidden; setting it hides or shows the banner view.
    bool Hidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }

    // A banner view exists (requested at least once).
    bool HasAd() const { return false; }

private:
    bool hidden = false;
};
