#pragma once
// Where the game keeps its files: the persistent data folder and the user's pictures folder.
// As the XDG rules ask, a folder named by a relative path in the environment is ignored.

#include <filesystem>
#include <string_view>
#include <vector>

namespace rt {

// $XDG_DATA_HOME/doll-makeover, default ~/.local/share/doll-makeover; or what set_data_dir chose.
std::filesystem::path data_dir();
void set_data_dir(std::filesystem::path dir);

// Removes the temporary files that an earlier run left beside these files of the data folder (the
// files the program replaces whole) when it was stopped while writing. Run at start, before anything
// is read.
void tidy_data_folder(const std::vector<std::string_view>& files);

// XDG_PICTURES_DIR (from the environment or $XDG_CONFIG_HOME/user-dirs.dirs), default ~/Pictures;
// or what set_pictures_dir chose.
std::filesystem::path pictures_dir();
void set_pictures_dir(std::filesystem::path dir);

}  // namespace rt
