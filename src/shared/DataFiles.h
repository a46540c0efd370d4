#pragma once
// The files the game keeps in the data folder and replaces whole (beside the program's own preference
// store and log), in one place. The start-up tidies what an interrupted write of any of them left.

#include <array>
#include <string_view>

namespace data_file {

inline constexpr std::string_view kAlbum = "Saves.json";  // the album of filed dolls
inline constexpr std::string_view kDoll = "Doll.json";    // the doll in progress

inline constexpr std::array<std::string_view, 2> kAll = {kAlbum, kDoll};

}  // namespace data_file
