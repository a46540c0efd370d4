#pragma once
// Reading the advertising switches and the age from the preference store.

#include <optional>

// What the store holds under a key: nothing, an integer, or a value of another kind (a text, a
// fraction, a number beyond 32 bits, a truth value), which the readers count on the safe side and
// never write over.
struct StoredValue {
    enum class Kind { Absent, Integer, Other } kind = Kind::Absent;
    int value = 0;  // the integer
};
// A value of another kind is logged.
StoredValue stored_value(const char* key);

// The integer stored under `key`, or none when the key is absent or holds another kind (logged).
std::optional<int> stored_int(const char* key);
void store_int(const char* key, int value);
