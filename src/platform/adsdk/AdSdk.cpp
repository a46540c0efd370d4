/*
 * Keeps one SDK pointer for the whole process and fills in requests through chained builder calls.
 */
#include "platform/adsdk/AdSdk.h"

namespace adsdk {
namespace {
// Stored as given and not deleted here.
Sdk* g_current = nullptr;
}

Sdk* current() { return g_current; }
void install(Sdk* sdk) { g_current = sdk; }

// When a key was added twice, the earlier value wins.
std::optional<std::string> AdRequest::extra(std::string_view key) const {
    for (auto& [k, v] : extras)
        if (k == key) return v;
    return std::nullopt;
}

RequestBuilder& RequestBuilder::tag_for_child_directed_treatment(bool child_directed) {
    request_.child_directed = child_directed;
    return *this;
}

RequestBuilder& RequestBuilder::add_extra(std::string key, std::string value) {
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

}  // namespace adsdk
