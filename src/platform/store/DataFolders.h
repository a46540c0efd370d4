#pragma once
// Where the game keeps its files: the persistent data folder and the user's pictures folder.
// As the XDG rules ask, a folder named by a relative path in the environment is ignored.

#include <filesystem>
#include <string_view>

namespace rt {

// $XDG_DATA_HOME/doll-makeover, default ~/.local/share/doll-makeover; or what set_data_dir chose.
std::filesystem::path data_dir();
void set_data_dir(std::filesystem::path dir);

// The files the game keeps in the data folder and replaces whole.
inline constexpr std::string_view kDataFiles[] = {"prefs.json", "Saves.json", "Doll.json"};

// Removes the temporary files of data files that an earlier run left when it was stopped while
// writing. Run at start, before anything is read.
void tidy_data_folder();

// XDG_PICTURES_DIR (from the environment or $XDG_CONFIG_HOME/user-dirs.dirs), default ~/Pictures;
// or what set_pictures_dir chose.
std::filesystem::path pictures_dir();
void set_pictures_dir(std::filesystem::path dir);

}  // namespace rt
