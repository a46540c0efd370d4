#pragma once
// The title scene's advertising service and age gate.

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class AdMob;

namespace scenes {

// The advertising service's root object "AdMob", kept over scene loads, with its banner and
// interstitial controllers; none in a build without an advertising SDK (nullptr then).
AdMob* advertising_service(rt::Scene& scene);

// The age gate "AgeGate" over everything in `canvas`: the modal "AgePanel" with the three date lists
// and OK / Cancel, and "IncorrectPanel" for a date with a part missing.
void age_gate(rt::Object& canvas, AdMob* service);

// The band at the bottom of every screen that the banner covers (canvas units): no control of a
// scene lies in it.
inline constexpr float kBannerBand = 170;

}  // namespace scenes
