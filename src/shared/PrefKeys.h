#pragma once
// Every preference key the game stores, in one place. Integers unless noted.

#include <string>
#include <string_view>

namespace pref {

inline constexpr const char* kLevelMax = "LevelMax";        // stations completed in order, 0 to 4
inline constexpr const char* kCheck = "Check";              // 2 once the box station was completed
inline constexpr const char* kMusicVolume = "MusicVolume";  // float, 0 to 1; 1 when absent
inline constexpr const char* kSoundVolume = "SoundVolume";  // float, 0 to 1; 1 when absent
inline constexpr const char* kRateApp = "RateApp";          // 1 after Yes on a rate dialog
inline constexpr const char* kAdsOn = "AdsOn";              // adverts switched on; absent counts as on
inline constexpr const char* kAdConsent = "AdConsent";      // 1: personalised adverts consented
inline constexpr const char* kAge = "Age";                  // the player's age in whole years

// 1 once a station's first-visit hands were dismissed: "Visited" + the scene's name.
inline std::string visited(std::string_view scene) { return "Visited" + std::string(scene); }

}  // namespace pref
