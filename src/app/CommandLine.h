#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int width = 540, height = 960;      // window size
    std::string data_dir;               // empty: the default data folder
    std::string pictures_dir;           // empty: the user's pictures folder
    std::string resources;              // empty: "resources" beside the executable
    std::string clock;                  // "YYYY-MM-DD HH:MM:SS", empty: the system clock
    std::string log;                    // empty: log.txt in the data folder
    std::string script;                 // script file, empty for none
    std::string gallery_permission;     // granted | denied | ask-grant | ask-deny, empty: granted
    std::optional<std::uint64_t> seed;  // fixes the game's random source; none: a new sequence each run
    bool ads = true;                    // --ads off: a build without adverts
    std::string ad_network = "fill";    // how the simulated advertising network answers
    std::string ad_log;                 // request log of the advertising network, empty for none
};

struct Parsed {
    Options options;
    std::string error;  // one line; empty when the command line is good
    bool ok() const { return error.empty(); }
};

// Reads the arguments (without the program name).
Parsed parse_command_line(const std::vector<std::string>& args);

// The help text: every option with its value and what it does.
std::string usage();
// Every option's name ("--size"), in the order of the help.
std::vector<std::string> option_names();

}  // namespace app
