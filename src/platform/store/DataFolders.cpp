#include "platform/store/DataFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace rt {
namespace fs = std::filesystem;
namespace {
fs::path g_data, g_pictures;

fs::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? fs::path(h) : fs::path("/tmp");
}

// Reads XDG_PICTURES_DIR="$HOME/Pictures" from the user-dirs file.
fs::path pictures_from_user_dirs() {
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (cfg && *cfg ? fs::path(cfg) : home() / ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) return home() / v.substr(v.size() > 5 && v[5] == '/' ? 6 : 5);
        if (!v.empty() && v.front() == '/') return v;
    }
    return {};
}
}  // namespace

fs::path data_dir() {
    if (!g_data.empty()) return g_data;
    const char* x = std::getenv("XDG_DATA_HOME");
    fs::path base = x && *x ? fs::path(x) : home() / ".local" / "share";
    return base / "doll-makeover";
}
void set_data_dir(fs::path dir) { g_data = std::move(dir); }

fs::path pictures_dir() {
    if (!g_pictures.empty()) return g_pictures;
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    if (auto p = pictures_from_user_dirs(); !p.empty()) return p;
    return home() / "Pictures";
}
void set_pictures_dir(fs::path dir) { g_pictures = std::move(dir); }

}  // namespace rt
