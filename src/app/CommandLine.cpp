#include "app/CommandLine.h"

#include <charconv>

#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/device/Clock.h"

namespace app {
namespace {
bool parse_size(const std::string& v, int& w, int& h) {
    auto x = v.find('x');
    if (x == std::string::npos) return false;
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty();
    };
    std::string_view sv(v);
    return num(sv.substr(0, x), w) && num(sv.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}
}  // namespace

std::string usage() {
    return "Usage: doll-makeover [options]\n"
           "  --help                    show this help and exit\n"
           "  --version                 show the version and exit\n"
           "  --headless                run without a display (offscreen drawing, no sound device)\n"
           "  --size WxH                window size in pixels (default 540x960)\n"
           "  --data-dir DIR            folder for the album, preferences and log\n"
           "  --pictures-dir DIR        folder the photo gallery saves into\n"
           "  --resources DIR           resource folder (default: resources beside the program)\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  start the clock at this local time\n"
           "  --log FILE                write the log to FILE (default: log.txt in the data folder)\n"
           "  --script FILE             run the commands in FILE, then quit\n"
           "  --gallery-permission granted|denied|ask-grant|ask-deny\n"
           "                            how the photo gallery answers\n"
           "  --seed N                  fix the game's random choices (particles, questions)\n"
           "  --ads on|off              with or without adverts (default on)\n"
           "  --ad-network fill|nofill|offline\n"
           "                            how the advertising network answers (default fill)\n"
           "  --ad-log FILE             write every advertising call to FILE, one JSON line each\n";
}

Parsed parse_command_line(const std::vector<std::string>& args) {
    Parsed out;
    Options& o = out.options;
    auto fail = [&](std::string msg) {
        out.error = std::move(msg);
        return out;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool has_inline = false;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
            has_inline = true;
        }
        auto flag = [&](bool& f) {
            if (has_inline) return false;
            f = true;
            return true;
        };
        auto take = [&](std::string& into) {
            if (!has_inline) {
                if (i + 1 >= args.size()) return false;
                value = args[++i];
            }
            if (value.empty()) return false;
            into = value;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            if (!flag(o.help)) return fail(arg + " takes no value");
        } else if (arg == "--version") {
            if (!flag(o.version)) return fail(arg + " takes no value");
        } else if (arg == "--headless") {
            if (!flag(o.headless)) return fail(arg + " takes no value");
        } else if (arg == "--size") {
            std::string v;
            if (!take(v)) return fail("--size needs a value WxH");
            if (!parse_size(v, o.width, o.height)) return fail("--size: not a window size WxH (64 to 16384): " + v);
        } else if (arg == "--data-dir") {
            if (!take(o.data_dir)) return fail("--data-dir needs a folder");
        } else if (arg == "--pictures-dir") {
            if (!take(o.pictures_dir)) return fail("--pictures-dir needs a folder");
        } else if (arg == "--resources") {
            if (!take(o.resources)) return fail("--resources needs a folder");
        } else if (arg == "--clock") {
            if (!take(o.clock)) return fail("--clock needs a time \"YYYY-MM-DD HH:MM:SS\"");
            if (!device::parse_clock(o.clock)) return fail("--clock: not a time \"YYYY-MM-DD HH:MM:SS\": " + o.clock);
        } else if (arg == "--log") {
            if (!take(o.log)) return fail("--log needs a file");
        } else if (arg == "--script") {
            if (!take(o.script)) return fail("--script needs a file");
        } else if (arg == "--gallery-permission") {
            if (!take(o.gallery_permission)) return fail("--gallery-permission needs granted, denied, ask-grant or ask-deny");
            const std::string& g = o.gallery_permission;
            if (g != "granted" && g != "denied" && g != "ask-grant" && g != "ask-deny")
                return fail("--gallery-permission: not granted, denied, ask-grant or ask-deny: " + g);
        } else if (arg == "--seed") {
            std::string v;
            if (!take(v)) return fail("--seed needs a number");
            std::uint64_t n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size()) return fail("--seed: not a whole number from 0: " + v);
            o.seed = n;
        } else if (arg == "--ads") {
            std::string v;
            if (!take(v) || (v != "on" && v != "off")) return fail("--ads needs on or off");
            o.ads = v == "on";
        } else if (arg == "--ad-network") {
            if (!take(o.ad_network) || !adsdk::parse_fill(o.ad_network))
                return fail("--ad-network needs fill, nofill or offline");
        } else if (arg == "--ad-log") {
            if (!take(o.ad_log)) return fail("--ad-log needs a file");
        } else {
            return fail("unknown option: " + args[i]);
        }
    }
    return out;
}

}  // namespace app
