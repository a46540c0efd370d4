#pragma once
// Start-up of the game: command line, data folders, log, preference store, engine and window, the
// build list, script mode; then the frame loop.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace app {

// Runs the game with these arguments (without the program name), as a new run. The exit code:
// 0 done, 1 the window or renderer could not start, 2 a bad command line (a script that cannot be read
// or no resource folder included), 3 a script command failed.
int run(const std::vector<std::string>& args, rt::GameDef game);
int run(int argc, char** argv, rt::GameDef game);

// The folder of the running executable.
std::filesystem::path executable_dir();

}  // namespace app
