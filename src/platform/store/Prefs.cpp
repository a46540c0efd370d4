#include "platform/store/Prefs.h"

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
}  // namespace

namespace {
Prefs* g_current = nullptr;
}
Prefs* Prefs::current() { return g_current; }
void Prefs::install(Prefs* prefs) { g_current = prefs; }

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { load(); }

Prefs::~Prefs() {
    if (g_current == this) g_current = nullptr;
    if (dirty_) save();
}

void Prefs::load() {
    auto text = files::read_text(file_);
    if (!text || text->empty()) return;
    json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        log("prefs: " + file_.string() + " is damaged; starting with empty preferences");
        files::move_aside_damaged(file_);
        return;
    }
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
            values_[key] = static_cast<int>(v.get<long long>());
        else if (v.is_number_float() || v.is_number())
            values_[key] = static_cast<float>(v.get<double>());
        else if (v.is_string())
            values_[key] = v.get<std::string>();
        else
            log("prefs: ignoring key " + key + " of an unknown kind");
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

void Prefs::set_int(const std::string& key, int value) {
    values_[key] = value;
    changed();
}
void Prefs::set_float(const std::string& key, float value) {
    values_[key] = value;
    changed();
}
void Prefs::set_string(const std::string& key, const std::string& value) {
    values_[key] = value;
    changed();
}
void Prefs::remove(const std::string& key) {
    if (values_.erase(key)) changed();
}

void Prefs::changed() { dirty_ = true; }

bool Prefs::save() {
    if (!dirty_) return true;
    json doc = json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) doc[key] = *i;
        else if (auto* f = std::get_if<float>(&v)) doc[key] = tidy(*f);  // written with a fraction part
        else doc[key] = std::get<std::string>(v);
    }
    if (!files::ensure_folder(file_.parent_path()) || !files::replace_whole(file_, doc.dump(2) + "\n")) {
        log("prefs: could not save " + file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

void Prefs::tick(double now) {
    if (!dirty_ || now - last_write_ < 1.0) return;
    last_write_ = now;
    save();
}

}  // namespace rt
