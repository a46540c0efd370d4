#include "platform/device/Device.h"

#ifdef __EMSCRIPTEN__
extern "C" int dm_page_open(const char* url);  // web/library.js
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
const rt::Logger kLog{"device"};
}  // namespace

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace device {
namespace {
std::function<bool(const std::vector<std::string>&)> g_opener;

#ifndef __EMSCRIPTEN__
// Starts the program with its argument list, no shell in between; reaps it in the background.
bool spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        kLog.warn("cannot start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
#endif

// Opens the address: on the desktop through xdg-open, in the browser in a new tab that gets no hold on
// the game's page (noopener).
bool start_opener(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
    return dm_page_open(argv[1].c_str()) != 0;
#else
    return spawn(argv);
#endif
}

// Letters, digits and the characters an address may hold (RFC 3986), nothing else: no spaces,
// quotes, angle brackets, backslashes, control characters, NUL or bytes beyond ASCII. The test is on
// printable ASCII first: the table lookup alone would take a NUL for the end of its own string.
bool plain_address(std::string_view s) {
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7f) return false;
        if (!std::isalnum(c) && allowed.find(static_cast<char>(c)) == std::string_view::npos) return false;
    }
    return true;
}

// The address as a log line may show it: the first 200 bytes, anything unprintable as '?'.
std::string loggable(std::string_view s) {
    std::string out(s.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return out;
}

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

std::string app_id() { return DM_APP_ID; }
std::string product_name() { return DM_PRODUCT_NAME; }
std::string version() { return DM_VERSION; }
bool is_android() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}
std::string platform() { return is_android() ? "Android" : "Linux"; }
std::string store_url() { return DM_STORE_URL; }
std::string privacy_url() { return DM_PRIVACY_URL; }
std::string store_host() { return DM_STORE_HOST; }
std::string maker_page() { return DM_MAKER_PAGE; }
std::string ad_app_id() { return DM_AD_APP_ID; }
std::string ad_banner_unit() { return DM_AD_BANNER_UNIT; }
std::string ad_interstitial_unit() { return DM_AD_INTERSTITIAL_UNIT; }

bool open_url(std::string_view url) {
    bool web = starts_with_nocase(url, "http://") || starts_with_nocase(url, "https://");
    bool market = starts_with_nocase(url, "market://");
    if (!(web || market) || !plain_address(url) || url.size() > 2048) {
        kLog.warn("refused to open the address " + loggable(url));
        return false;
    }
    std::string target(url);
    if (market && !is_android()) {
        // No store app on the desktop: its web page shows the same listing.
        std::string_view rest = url.substr(std::strlen("market://"));
        target = store_host() + "/store/apps/" + std::string(rest);
    }
    std::vector<std::string> argv{"xdg-open", target};
    bool ok = g_opener ? g_opener(argv) : start_opener(argv);
    if (ok) kLog.info("opening " + target);
    return ok;
}

void quit() {
    if (auto* e = rt::Engine::current()) e->quit();
}

namespace testing {
void set_url_opener(std::function<bool(const std::vector<std::string>&)> opener) { g_opener = std::move(opener); }
}  // namespace testing

}  // namespace device
