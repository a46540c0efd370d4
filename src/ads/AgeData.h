#pragma once
// The age verdict the age gate reaches; read by the settings, the back key and the adverts.

#include "platform/core/Behaviour.h"

class AgeData : public rt::Behaviour {
public:
    static constexpr const char* ageKey = "Age";  // preference key of the stored age, in whole years

    static inline bool IsActive = false;    // the age panel is up, waiting for an answer
    static inline int Age = 0;              // the player's age in whole years
    static inline bool IsUnderage = false;  // below the gate's cutoff, or the player pressed Cancel
};
