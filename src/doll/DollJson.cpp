/*
 * Turns a doll into a JSON object and back, both ways driven by the field table. Reading fills a
 * fresh record and returns it only if every value fits and the doll's rules hold; otherwise it
 * gives the reason and no doll.
 */
#include "doll/DollJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "doll/DollRules.h"

namespace doll_json {

namespace {

// A doll member: a whole number that fits the record's 32 bits, or nothing.
std::optional<std::int32_t> member_value(const nlohmann::json& v) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Tested first because the library counts unsigned numbers as integers too. 3000000000 is
    // above the 2147483647 limit and ends as nothing.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(hi)) return static_cast<std::int32_t>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= lo && n <= hi) return static_cast<std::int32_t>(n);
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // Accepts 3.0 and refuses 3.5. The range is checked before the cast, which is undefined
        // for values that do not fit.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) return static_cast<std::int32_t>(d);
    }
    return std::nullopt;
}

}  // namespace

std::string write(const Character& doll) {
    std::string out = "{";
    for (std::size_t k = 0; k < kCharacterFields.size(); ++k) {
        if (k) out += ',';
        out += '"';
        out += kCharacterFields[k].name;
        out += "\":";
        out += std::to_string(doll.*kCharacterFields[k].member);
    }
    out += '}';
    return out;
}

std::optional<Character> read(const nlohmann::json& object, std::string& why) {
    if (!object.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    Character c;
    for (const auto& f : kCharacterFields) {
        auto m = object.find(f.name);
        // A missing key leaves the field at 0, nothing chosen.
        if (m == object.end()) continue;
        auto value = member_value(*m);
        if (!value) {
            why = std::string(f.name) + " is not a whole number within 32 bits";
            return std::nullopt;
        }
        c.*f.member = *value;
    }
    if (std::string rule = broken_doll_rule(c); !rule.empty()) {
        why = rule;
        return std::nullopt;
    }
    return c;
}

}  // namespace doll_json
