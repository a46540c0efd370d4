/*
 * Turns the program's arguments into an Options, or into an error text at the first argument that
 * does not fit. Each argument is split into name and value, the name finds its row, and the row's
 * reader checks the value and stores it. Some readers store before they have checked, so the
 * options count only when ok() is true. The constant table is the only shared state, and a new row
 * is enough to have an option parsed, shown in the help and named by option_names().
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/device/Clock.h"

// The options are one table: the parser looks an option up in it, takes its value and lets the row read
// it; `usage()` prints the same rows.
namespace app {
namespace {
// The largest window side: a bigger window's screen alone would take gigabytes to draw and read.
constexpr int kMaxWindowSide = 8192;

// The text is cut at the first x and both parts must be whole numbers: "540x960" gives 540 and
// 960, while "540x960x2" fails because the second number stops at the next x. w and h may already
// be overwritten when the answer is false.
bool parse_size(const std::string& v, int& w, int& h) {
    auto x = v.find('x');
    if (x == std::string::npos) return false;
    // from_chars alone would read "960px" as 960; comparing p with the end refuses trailing text.
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty();
    };
    std::string_view sv(v);
    return num(sv.substr(0, x), w) && num(sv.substr(x + 1), h) && w >= 64 && h >= 64 && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

bool is_gallery_permission(const std::string& g) { return g == "granted" || g == "denied" || g == "ask-grant" || g == "ask-deny"; }

// A null value marks a flag, and the parser then leaves needs alone. A row that takes a value must
// set needs, since it is joined to the error text. The reader is a plain function pointer, so its
// lambda cannot capture anything.
struct OptionRow {
    const char* name;   // "--size"
    const char* value;  // what the value looks like in the help; nullptr for a flag
    const char* help;
    const char* needs;  // the error when the value is missing: "--size needs ..."
    // Reads a present value (or sets a flag); returns the one-line error, empty when the value is good.
    std::string (*read)(Options&, const std::string& value);
};

const OptionRow kOptions[] = {
    {"--help", nullptr, "show this help and exit", nullptr, [](Options& o, const std::string&) { o.help = true; return std::string(); }},
    {"--version", nullptr, "show the version and exit", nullptr,
     [](Options& o, const std::string&) { o.version = true; return std::string(); }},
    {"--headless", nullptr, "run without a display (offscreen drawing, no sound device)", nullptr,
     [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--size", "WxH", "window size in pixels, 64 to 8192 a side (default 540x960)", "a value WxH",
     [](Options& o, const std::string& v) {
         if (parse_size(v, o.width, o.height)) return std::string();
         return "--size: not a window size WxH (64 to " + std::to_string(kMaxWindowSide) + " a side): " + v;
     }},
    {"--data-dir", "DIR", "folder for the album, preferences and log", "a folder",
     [](Options& o, const std::string& v) { o.data_dir = v; return std::string(); }},
    {"--pictures-dir", "DIR", "folder the photo gallery saves into", "a folder",
     [](Options& o, const std::string& v) { o.pictures_dir = v; return std::string(); }},
    {"--resources", "DIR", "resource folder (default: resources beside the program)", "a folder",
     [](Options& o, const std::string& v) { o.resources = v; return std::string(); }},
    {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", "start the clock at this local time", "a time \"YYYY-MM-DD HH:MM:SS\"",
     [](Options& o, const std::string& v) {
         o.clock = v;
         // run() parses this text again and dereferences the result unchecked, so a time that
         // parse_clock refuses has to be turned away here.
         return device::parse_clock(v) ? std::string() : "--clock: not a time \"YYYY-MM-DD HH:MM:SS\": " + v;
     }},
    {"--log", "FILE", "write the log to FILE (default: log.txt in the data folder)", "a file",
     [](Options& o, const std::string& v) { o.log = v; return std::string(); }},
    {"--script", "FILE", "run the commands in FILE, then quit", "a file",
     [](Options& o, const std::string& v) { o.script = v; return std::string(); }},
    {"--gallery-permission", "granted|denied|ask-grant|ask-deny", "how the photo gallery answers",
     "granted, denied, ask-grant or ask-deny",
     [](Options& o, const std::string& v) {
         o.gallery_permission = v;
         return is_gallery_permission(v) ? std::string() : "--gallery-permission: not granted, denied, ask-grant or ask-deny: " + v;
     }},
    {"--seed", "N", "fix the game's random choices (particles, questions)", "a number",
     [](Options& o, const std::string& v) {
         // Unsigned parsing refuses a minus sign, and a number above 18446744073709551615 comes
         // back as an error code instead of wrapping round.
         std::uint64_t n = 0;
         auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
         if (ec != std::errc() || p != v.data() + v.size()) return "--seed: not a whole number from 0: " + v;
         o.seed = n;
         return std::string();
     }},
    {"--ads", "on|off", "with or without adverts (default on)", "on or off",
     [](Options& o, const std::string& v) {
         if (v != "on" && v != "off") return std::string("--ads needs on or off");
         o.ads = v == "on";
         return std::string();
     }},
    {"--ad-network", "fill|nofill|offline", "how the advertising network answers (default fill)", "fill, nofill or offline",
     [](Options& o, const std::string& v) {
         o.ad_network = v;
         // run() dereferences parse_fill of this text too, so the default in Options must also be
         // a word that parse_fill accepts.
         return adsdk::parse_fill(v) ? std::string() : std::string("--ad-network needs fill, nofill or offline");
     }},
    {"--ad-log", "FILE", "write every advertising call to FILE, one JSON line each", "a file",
     [](Options& o, const std::string& v) { o.ad_log = v; return std::string(); }},
};

const OptionRow* find_option(std::string_view name) {
    // The short form has no row of its own, so it works without appearing in the help or in
    // option_names().
    if (name == "-h") name = "--help";
    for (const OptionRow& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

// One argument split into its name and, for "--name=value", the value written with it.
struct Argument {
    std::string name;
    std::optional<std::string> inline_value;
};

// Only the first equals sign splits: "--log=a=b.txt" gives "--log" and "a=b.txt". An argument that
// does not begin with two dashes stays whole.
Argument split(const std::string& arg) {
    auto eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}
}  // namespace

std::string usage() {
    constexpr std::size_t kHelpColumn = 28;
    std::string out = "Usage: doll-makeover [options]\n";
    for (const OptionRow& row : kOptions) {
        std::string left = std::string("  ") + row.name + (row.value ? std::string(" ") + row.value : "");
        out += left;
        // At least two blanks must fit before the help column. "  --data-dir DIR" is 16 wide and
        // gets 12 blanks; the --clock row is 31 wide, over the limit of 26, so its help starts on
        // the next line.
        if (left.size() + 2 <= kHelpColumn) out += std::string(kHelpColumn - left.size(), ' ');
        else out += "\n" + std::string(kHelpColumn, ' ');
        out += row.help;
        out += "\n";
    }
    return out;
}

std::vector<std::string> option_names() {
    std::vector<std::string> names;
    for (const OptionRow& row : kOptions) names.emplace_back(row.name);
    return names;
}

Parsed parse_command_line(const std::vector<std::string>& args) {
    Parsed out;
    // A repeated option overwrites its earlier value. --help does not end the loop, so a bad
    // option after it is still reported.
    for (std::size_t i = 0; i < args.size() && out.ok(); ++i) {
        Argument a = split(args[i]);
        const OptionRow* row = find_option(a.name);
        if (!row) {
            out.error = "unknown option: " + args[i];
        } else if (!row->value) {
            if (a.inline_value) out.error = a.name + " takes no value";
            else row->read(out.options, {});
        } else {
            std::optional<std::string> value = a.inline_value;
            // An empty value written as "--size=" counts as given: the next argument is not taken,
            // and the error is "--size needs a value WxH".
            if (!value && i + 1 < args.size()) value = args[++i];
            if (!value || value->empty()) out.error = std::string(row->name) + " needs " + row->needs;
            else out.error = row->read(out.options, *value);
        }
    }
    return out;
}

}  // namespace app
