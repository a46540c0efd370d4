#include "platform/store/Prefs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace rt {
using nlohmann::json;

namespace {
// The shortest decimal that reads back as the same float, so 0.3f is stored as 0.3.
double tidy(float f) {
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

Prefs* g_current = nullptr;
}  // namespace

Prefs* Prefs::current() { return g_current; }
void Prefs::install(Prefs* prefs) { g_current = prefs; }

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { load(); }

Prefs::~Prefs() {
    if (g_current == this) g_current = nullptr;
    if (dirty_) save();
}

void Prefs::load() {
    using Kind = files::ReadResult::Kind;
    auto read = files::read_file(file_, kMaxFileBytes);
    if (read.kind == Kind::Missing) return;
    if (read.kind == Kind::Folder) {
        log("prefs: " + file_.string() + " " + read.why + "; it is left alone and nothing is saved in this game");
        read_only_ = true;
        return;
    }
    std::string why = read.why;
    json doc;
    if (read.kind == Kind::Read) {
        if (read.text.empty()) return;
        doc = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded() || !doc.is_object()) why = "is damaged";
    }
    if (!why.empty()) {
        log("prefs: " + file_.string() + " " + why + "; starting with empty preferences");
        if (!files::move_aside_damaged(file_)) {
            log("prefs: nothing is saved in this game, so " + file_.filename().string() + " is not written over");
            read_only_ = true;
        }
        return;
    }
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX) {
            values_[key] = static_cast<int>(v.get<long long>());
        } else if (v.is_number()) {
            double d = v.get<double>();
            if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) values_[key] = static_cast<float>(d);
            else log("prefs: ignoring key " + key + ": " + v.dump() + " is beyond a float");
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else {
            log("prefs: ignoring key " + key + " of an unknown kind");
        }
    }
}

bool Prefs::has_key(const std::string& key) const { return values_.count(key) != 0; }

bool Prefs::has_int(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

int Prefs::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Prefs::get_float(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Prefs::get_string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

namespace {
bool key_storable(const std::string& key) {
    if (utf8(key)) return true;
    log("prefs: refusing a key that is not UTF-8 text");
    return false;
}
}  // namespace

void Prefs::set_int(const std::string& key, int value) {
    if (!key_storable(key)) return;
    values_[key] = value;
    changed();
}
void Prefs::set_float(const std::string& key, float value) {
    if (!key_storable(key)) return;
    if (!std::isfinite(value)) {
        log("prefs: refusing " + std::to_string(value) + " for " + key + ": not a finite number");
        return;
    }
    values_[key] = value;
    changed();
}
void Prefs::set_string(const std::string& key, const std::string& value) {
    if (!key_storable(key)) return;
    if (!utf8(value)) {
        log("prefs: refusing the text for " + key + ": it is not UTF-8");
        return;
    }
    values_[key] = value;
    changed();
}
void Prefs::remove(const std::string& key) {
    if (values_.erase(key)) changed();
}

void Prefs::changed() { dirty_ = true; }

bool Prefs::save() {
    if (!dirty_) return true;
    if (read_only_) return false;  // said so when the file was read
    try {
        return write();
    } catch (const std::exception& e) {
        if (!failing_) log(std::string("prefs: could not save: ") + e.what());
        failing_ = true;
        return false;
    }
}

bool Prefs::write() {
    json doc = json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) doc[key] = *i;
        else if (auto* f = std::get_if<float>(&v)) doc[key] = tidy(*f);  // written with a fraction part
        else doc[key] = std::get<std::string>(v);
    }
    std::string why;
    if (!files::ensure_folder(file_.parent_path(), &why) ||
        !files::replace_whole(file_, doc.dump(2) + "\n", files::TemporaryName::Beside, &why)) {
        if (!failing_) log("prefs: could not save " + file_.string() + ": " + why + "; trying again later");
        failing_ = true;
        return false;
    }
    if (failing_) log("prefs: saved " + file_.string() + " again");
    failing_ = false;
    dirty_ = false;
    return true;
}

void Prefs::tick(double now) {
    if (!dirty_ || read_only_ || now < next_write_) return;
    pause_ = save() ? 1.0 : std::min(pause_ * 2, kLongestPause);
    next_write_ = now + pause_;
}

}  // namespace rt
