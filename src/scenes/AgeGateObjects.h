#pragma once
// The title scene's advertising service and age gate.

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class AdMob;
class AgeData;

namespace scenes {

// The advertising service's root object "AdMob", kept over scene loads, with its banner and
// interstitial controllers; none in a build without an advertising SDK (nullptr then).
AdMob* advertising_service(rt::Scene& scene);

// The age gate, a root "AgeGate" over everything built before it (build it last): the modal
// "AgePanel" with the three date lists and OK / Cancel, and "IncorrectPanel" for a date with a part
// missing.
AgeData& age_gate(rt::Scene& scene, AdMob* service);

}  // namespace scenes
