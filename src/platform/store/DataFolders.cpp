/*
 * Works out the folders for the game's data and the user's pictures. A path stored by a setter
 * wins while it is not empty; otherwise a getter reads the environment anew on each call and falls
 * back to a place under the home folder. The paths are returned without checking that they exist.
 */
#include "platform/store/DataFolders.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/store/Files.h"

namespace rt {
namespace fs = std::filesystem;
namespace {
fs::path g_data, g_pictures;

fs::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? fs::path(h) : fs::path("/tmp");
}

// A folder from the environment, or nothing when unset, empty or relative.
fs::path absolute_from_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || fs::path(v).is_relative()) return {};
    return v;
}

// Reads XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path) from the user-dirs file.
fs::path pictures_from_user_dirs() {
    fs::path cfg = absolute_from_env("XDG_CONFIG_HOME");
    if (cfg.empty()) cfg = home() / ".config";
    constexpr std::size_t kLimit = 64 * 1024;
    // The kind of result is not looked at: a missing or unreadable file gives empty text, so the
    // loop ends at once and the caller takes its default.
    auto read = files::read_file(cfg / "user-dirs.dirs", kLimit);
    std::istringstream in(read.text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // The slash after $HOME is cut off as well, since joining an absolute path would replace
        // the home folder: "$HOME/Pictures" is cut at 6 and leaves "Pictures". A bare "$HOME" is
        // cut at 5 and gives the home folder itself.
        if (v.rfind("$HOME", 0) == 0) return home() / v.substr(v.size() > 5 && v[5] == '/' ? 6 : 5);
        if (!v.empty() && v.front() == '/') return v;
    }
    return {};
}
}  // namespace

fs::path data_dir() {
    if (!g_data.empty()) return g_data;
    fs::path base = absolute_from_env("XDG_DATA_HOME");
    if (base.empty()) base = home() / ".local" / "share";
    return base / "doll-makeover";
}
void set_data_dir(fs::path dir) { g_data = std::move(dir); }

void tidy_data_folder(const std::vector<std::string_view>& files) {
    files::remove_stale_temporaries(data_dir(), [&files](std::string_view target, bool hidden) {
        return !hidden && std::find(files.begin(), files.end(), target) != files.end();
    });
}

fs::path pictures_dir() {
    if (!g_pictures.empty()) return g_pictures;
    if (auto p = absolute_from_env("XDG_PICTURES_DIR"); !p.empty()) return p;
    if (auto p = pictures_from_user_dirs(); !p.empty()) return p;
    return home() / "Pictures";
}
void set_pictures_dir(fs::path dir) { g_pictures = std::move(dir); }

}  // namespace rt
