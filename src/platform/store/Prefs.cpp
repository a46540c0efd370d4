/*
 * Holds settings in memory as whole numbers, fractions or texts, backed by one JSON file. The
 * constructor loads the file and sorts its members into values the game can use and raw texts it
 * only carries along. Setters change memory and mark the store dirty; the file is written later by
 * tick, save or the destructor, whole each time. When the file could neither be used nor moved
 * aside, the store turns read-only, and changes live in memory alone.
 */
#include "platform/store/Prefs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace {
const rt::Logger kLog{"prefs"};
}  // namespace

namespace rt {
using nlohmann::json;

namespace {
// The shortest decimal that reads back as the same float, so 0.3f is stored as 0.3.
double tidy(float f) {
    // Nine significant digits are enough to tell any two floats apart, so a finite value returns
    // from inside the loop. For 0.3f the first round prints "0.3", which reads back equal; plain
    // widening would store 0.30000001192092896.
    for (int digits = 1; digits <= 9; ++digits) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        double d = std::strtod(buf, nullptr);
        if (static_cast<float>(d) == f) return d;
    }
    return f;
}

// JSON holds only UTF-8 text; the writer refuses anything else.
bool utf8(const std::string& s) {
    try {
        (void)json(s).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

constexpr double kLongestPause = 60.0;  // seconds between tries while writes fail

// The text of each member of a JSON object exactly as it stands, by its key's text (quotes and
// escapes included). `text` must hold a valid JSON object.
std::vector<std::pair<std::string, std::string>> member_texts(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte-order mark before the object
    auto blank = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    auto string_end = [&](std::size_t at) {  // just past the string starting at `at`
        // A backslash skips the character after it too, so an escaped quote does not end the
        // string.
        for (++at; at < text.size() && text[at] != '"'; ++at)
            if (text[at] == '\\') ++at;
        return at + 1;
    };
    // Both kinds of bracket share one depth count, which suffices because the text is known to be
    // valid. Strings are jumped over, as they may hold brackets: in [1,{"a":"]"}] the depth goes
    // 1, 2, 1, 0 and the quoted bracket is not counted.
    auto value_end = [&](std::size_t at) {
        if (text[at] == '"') return string_end(at);
        if (text[at] == '{' || text[at] == '[') {
            int depth = 0;
            while (at < text.size()) {
                char c = text[at];
                if (c == '"') {
                    at = string_end(at);
                    continue;
                }
                if (c == '{' || c == '[') ++depth;
                if ((c == '}' || c == ']') && --depth == 0) return at + 1;
                ++at;
            }
            return at;
        }
        while (at < text.size() && std::string_view(",}] \t\r\n").find(text[at]) == std::string_view::npos) ++at;
        return at;
    };
    blank();
    ++i;  // {
    // One member a round: {"a": 1.50, "b": 2} gives "a" with 1.50, then "b" with 2. The trailing
    // zero survives because the text is copied, not parsed.
    for (;;) {
        blank();
        if (i >= text.size() || text[i] == '}') break;
        std::size_t key_at = i;
        i = string_end(i);
        std::string key = text.substr(key_at, i - key_at);
        blank();
        ++i;  // :
        blank();
        std::size_t value_at = i;
        i = value_end(i);
        out.emplace_back(std::move(key), text.substr(value_at, i - value_at));
        blank();
        if (i < text.size() && text[i] == ',') ++i;
    }
    return out;
}

// Why the store cannot take a value, or nothing when it can. `text` is the value as the file writes it.
std::optional<std::string> unreadable_because(const json& v, const std::string& text) {
    // Asked first because is_number_integer is true for unsigned numbers as well, and one above
    // the signed 64-bit range would come out wrong through get<int64_t>. 3000000000 ends here as
    // beyond 32 bits.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX) ? std::nullopt
                                                                              : std::optional<std::string>("beyond 32 bits");
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        return n >= INT32_MIN && n <= INT32_MAX ? std::nullopt : std::optional<std::string>("beyond 32 bits");
    }
    if (v.is_number_float()) {
        // A whole number written without a fraction or exponent that still reads as a float is
        // beyond 64 bits.
        if (text.find_first_of(".eE") == std::string::npos) return "beyond 64 bits";
        double d = v.get<double>();
        // Checked before load narrows the value: 1e39 fits a double but is above FLT_MAX, about
        // 3.4e38.
        return std::isfinite(d) && std::fabs(d) <= FLT_MAX ? std::nullopt : std::optional<std::string>("beyond a float");
    }
    if (v.is_string()) return std::nullopt;
    return "of a kind the game does not store";
}

// Not owned: whoever installs a store keeps it alive, and its destructor clears this pointer if it
// still points there.
Prefs* g_current = nullptr;
}  // namespace

Prefs* Prefs::current() { return g_current; }
void Prefs::install(Prefs* prefs) { g_current = prefs; }

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { load(); }

Prefs::~Prefs() {
    if (g_current == this) g_current = nullptr;
    // The last try to write, made without waiting for the pause that tick keeps. If it fails, the
    // unsaved changes are gone.
    if (dirty_) save();
}

void Prefs::load() {
    using Kind = files::ReadResult::Kind;
    auto read = files::read_file(file_, kMaxFileBytes);
    if (read.kind == Kind::Missing) return;
    if (read.kind == Kind::Folder) {
        kLog.warn(file_.string() + " " + read.why + "; it is left alone and nothing is saved in this game");
        read_only_ = true;
        return;
    }
    std::string why = read.why;
    json doc;
    if (read.kind == Kind::Read) {
        // An empty file counts as no preferences, not as damage, so it is not moved aside and the
        // next save replaces it.
        if (read.text.empty()) return;
        doc = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded() || !doc.is_object()) why = "is damaged";
    }
    // After a good read the reason is still empty, so it doubles as the sign that the document can
    // be used.
    if (!why.empty()) {
        kLog.warn(file_.string() + " " + why + "; starting with empty preferences");
        if (!files::move_aside_damaged(file_)) {
            kLog.info("nothing is saved in this game, so " + file_.filename().string() + " is not written over");
            read_only_ = true;
        }
        return;
    }
    // The value texts as the file holds them, to write back untouched what the store cannot read.
    std::map<std::string, std::string> texts;
    for (auto& [key_text, value_text] : member_texts(read.text)) {
        json key = json::parse(key_text, nullptr, /*allow_exceptions=*/false);
        if (key.is_string()) texts[key.get<std::string>()] = value_text;
    }
    for (auto& [key, v] : doc.items()) {
        auto text = texts.find(key);
        const std::string value_text = text != texts.end() ? text->second : v.dump();
        if (auto why = unreadable_because(v, value_text)) {
            kLog.warn("ignoring key " + key + ": " + value_text.substr(0, 80) + " is " + *why +
                      "; it is kept in the file as it is");
            unreadable_[key] = value_text;
        } else if (v.is_number_integer()) {
            // The range check above has passed, so the cast keeps the value. The file's spelling
            // decides the kind: 5 becomes an int, 5.0 a float.
            values_[key] = static_cast<int>(v.get<std::int64_t>());
        } else if (v.is_number()) {
            values_[key] = static_cast<float>(v.get<double>());
        } else {
            values_[key] = v.get<std::string>();
        }
    }
}

void Prefs::wrong_kind(const std::string& key, const char* held, const char* asked) const {
    // One warning per key, until changed() forgets it; getters may be called often.
    if (!warned_.insert(key).second) return;
    kLog.warn("\"" + key + "\" holds " + held + ", not " + asked + "; read as absent");
}

bool Prefs::holds_unreadable(const std::string& key) const { return unreadable_.count(key) != 0; }

// A key whose value could not be read counts as absent here; holds_unreadable tells the two cases
// apart.
bool Prefs::has_key(const std::string& key) const { return values_.count(key) != 0; }

bool Prefs::has_int(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

int Prefs::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A float is not converted, even a whole one: a stored 2.0 gives the fallback.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    wrong_kind(key, std::holds_alternative<float>(it->second) ? "a fraction" : "a text", "a whole number");
    return fallback;
}

float Prefs::get_float(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // A whole number passes as a float, rounded where a float cannot hold it: 16777217 becomes
    // 16777216.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    wrong_kind(key, "a text", "a number");
    return fallback;
}

std::string Prefs::get_string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    wrong_kind(key, "a number", "a text");
    return fallback;
}

namespace {
// Refused on entry because the JSON writer throws on such text, and one bad key would then stop
// the whole file from being saved.
bool key_storable(const std::string& key) {
    if (utf8(key)) return true;
    kLog.warn("refusing a key that is not UTF-8 text");
    return false;
}
}  // namespace

void Prefs::set_int(const std::string& key, int value) {
    if (!key_storable(key)) return;
    values_[key] = value;
    changed(key);
}
void Prefs::set_float(const std::string& key, float value) {
    if (!key_storable(key)) return;
    // JSON has no notation for infinity or NaN; the writer would put null, which load cannot take
    // as a number.
    if (!std::isfinite(value)) {
        kLog.warn("refusing " + std::to_string(value) + " for " + key + ": not a finite number");
        return;
    }
    values_[key] = value;
    changed(key);
}
void Prefs::set_string(const std::string& key, const std::string& value) {
    if (!key_storable(key)) return;
    if (!utf8(value)) {
        kLog.warn("refusing the text for " + key + ": it is not UTF-8");
        return;
    }
    values_[key] = value;
    changed(key);
}
void Prefs::remove(const std::string& key) {
    // Both erasures run, and removing a key that is in neither map does not cause a write.
    bool had = values_.erase(key) + unreadable_.erase(key) != 0;
    if (had) changed(key);
}

void Prefs::changed(const std::string& key) {
    unreadable_.erase(key);  // the game's own value takes the place of the one it could not read
    warned_.erase(key);
    dirty_ = true;
}

bool Prefs::save() {
    // With nothing to write this is a success, even for a read-only store.
    if (!dirty_) return true;
    if (read_only_) return false;  // said so when the file was read
    try {
        return write();
    } catch (const std::exception& e) {
        if (!failing_) kLog.warn(std::string("could not save: ") + e.what());
        failing_ = true;
        return false;
    }
}

bool Prefs::write() {
    // Laid out as nlohmann's dump(2) lays out an object of plain values, keys in order; a value the
    // store could not read goes back as the text it was read from.
    std::map<std::string, std::string> members = unreadable_;
    // A key sits in one of the two maps at a time, since load picks one and changed() clears the
    // other, so no carried text is overwritten here.
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) members[key] = json(*i).dump();
        else if (auto* f = std::get_if<float>(&v)) members[key] = json(tidy(*f)).dump();  // written with a fraction part
        else members[key] = json(std::get<std::string>(v)).dump();
    }
    std::string text = "{";
    for (auto& [key, value] : members) text += (text.size() > 1 ? ",\n  " : "\n  ") + json(key).dump() + ": " + value;
    text += members.empty() ? "}\n" : "\n}\n";
    std::string why;
    // The folder must exist before the temporary file can be created in it. Taking the reason
    // through why leaves the logging to this method, which reports a run of failures once.
    if (!files::ensure_folder(file_.parent_path(), &why) ||
        !files::replace_whole(file_, text, files::TemporaryName::Beside, &why)) {
        if (!failing_) kLog.warn("could not save " + file_.string() + ": " + why + "; trying again later");
        failing_ = true;
        return false;
    }
    if (failing_) kLog.info("saved " + file_.string() + " again");
    failing_ = false;
    // Cleared only after the file is replaced, so a failed write is tried again.
    dirty_ = false;
    return true;
}

void Prefs::tick(double now) {
    if (!dirty_ || read_only_ || now < next_write_) return;
    // After a success the pause is 1 second, which also gathers quick changes into one write.
    // Failures in a row then give 2, 4, 8, 16, 32 and 60. A direct call of save() neither waits
    // for this pause nor alters it.
    pause_ = save() ? 1.0 : std::min(pause_ * 2, kLongestPause);
    next_write_ = now + pause_;
}

}  // namespace rt
