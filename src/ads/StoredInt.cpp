#include "ads/StoredInt.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

std::optional<int> stored_int(const char* key) {
    rt::Prefs* prefs = rt::Prefs::current();
    if (!prefs || !prefs->has_key(key)) return std::nullopt;
    if (!prefs->has_int(key)) {
        rt::log(std::string("prefs: the stored \"") + key + "\" is not an integer; counted as absent");
        return std::nullopt;
    }
    return prefs->get_int(key);
}

void store_int(const char* key, int value) {
    if (rt::Prefs* prefs = rt::Prefs::current()) prefs->set_int(key, value);
}
