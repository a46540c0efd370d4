#pragma once
// The scenes of the build list, by number and name, in one place.

#include <array>
#include <string_view>

namespace scene_list {

inline constexpr int kCover = 0;        // the title
inline constexpr int kLevelSelect = 1;  // the level cards and the album
inline constexpr int kFace = 2;         // the face station
inline constexpr int kMakeup = 3;       // the makeup station
inline constexpr int kDressup = 4;      // the dress-up station
inline constexpr int kBox = 5;          // the presentation box
inline constexpr int kCount = 6;

// The scenes' names, by number.
inline constexpr std::array<std::string_view, kCount> kNames = {"Cover", "LS", "Makeup", "Makeup2", "Dressup", "Cutie"};
inline constexpr std::string_view name(int number) { return kNames[number]; }

}  // namespace scene_list
