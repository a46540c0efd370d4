/*
 * Reads and writes integer preferences, telling an absent key from one that holds something else.
 * stored_int folds both cases into none.
 */
#include "ads/StoredInt.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace {
const rt::Logger kLog{"prefs"};
}  // namespace

StoredValue stored_value(const char* key) {
    rt::Prefs* prefs = rt::Prefs::current();
    // An unreadable value counts as present, so it goes on to the integer check instead of reading
    // as Absent.
    if (!prefs || (!prefs->has_key(key) && !prefs->holds_unreadable(key))) return {};
    if (!prefs->has_int(key)) {
        kLog.warn(std::string("the stored \"") + key + "\" is not an integer");
        return {StoredValue::Kind::Other};
    }
    return {StoredValue::Kind::Integer, prefs->get_int(key)};
}

std::optional<int> stored_int(const char* key) {
    StoredValue v = stored_value(key);
    if (v.kind == StoredValue::Kind::Integer) return v.value;
    return std::nullopt;
}

// Without a current store the value is dropped silently.
void store_int(const char* key, int value) {
    if (rt::Prefs* prefs = rt::Prefs::current()) prefs->set_int(key, value);
}
