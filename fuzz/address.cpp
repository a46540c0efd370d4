// The address filter: any bytes as an address to open. Whatever reaches the opener is one argument
// of printable ASCII, a web address, that cannot be read as an option.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/device/Device.h"

namespace {
std::vector<std::string> g_started;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    device::testing::set_url_opener([](const std::vector<std::string>& argv) {
        g_started = argv;
        return true;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz_support::check;
    g_started.clear();
    std::string url(reinterpret_cast<const char*>(data), size);
    bool opened = device::open_url(url);
    check(opened == !g_started.empty(), "opened exactly when the opener ran");
    if (!opened) return 0;
    check(g_started.size() == 2 && g_started[0] == "xdg-open", "xdg-open with one argument");
    const std::string& target = g_started[1];
    for (unsigned char c : target) check(c > 0x20 && c < 0x7f, "printable ASCII only, no NUL, no blank");
    check(target.size() <= 2048 + 64, "a bounded address");
    auto lower = target.substr(0, 8);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    check(lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0, "a web address, never an option or a file");
    return 0;
}
