#pragma once
// A doll as a JSON object of its 26 item numbers, keyed by field name in record order, compact:
// {"Culoare":0,...,"Rama":0}. The album keeps its dolls in this form, and so does the doll in progress.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "doll/Character.h"

namespace doll_json {

std::string write(const Character& doll);

// Reads a doll object by key name: a missing member reads as 0. Nothing, with `why` set, when the
// value is no object, a member is no whole number within 32 bits, or the doll breaks a rule of the
// game (DollRules.h): nothing is half-read, and no doll the game cannot make is shown.
std::optional<Character> read(const nlohmann::json& object, std::string& why);

}  // namespace doll_json
