#pragma once
// Reading the advertising switches and the age from the preference store.

#include <optional>

// The integer stored under `key`, or none when the key is absent. A value of another kind (a
// fraction, a text) counts as absent and is logged.
std::optional<int> stored_int(const char* key);
void store_int(const char* key, int value);
