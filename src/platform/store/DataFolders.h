#pragma once
// Where the game keeps its files: the persistent data folder and the user's pictures folder.

#include <filesystem>

namespace rt {

// $XDG_DATA_HOME/doll-makeover, default ~/.local/share/doll-makeover; or what set_data_dir chose.
std::filesystem::path data_dir();
void set_data_dir(std::filesystem::path dir);

// XDG_PICTURES_DIR (from the environment or ~/.config/user-dirs.dirs), default ~/Pictures;
// or what set_pictures_dir chose.
std::filesystem::path pictures_dir();
void set_pictures_dir(std::filesystem::path dir);

}  // namespace rt
