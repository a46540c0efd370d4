#pragma once
// The item-icon catalogues of the four stations. Row k - 1 of a catalogue is the resource-path
// prefix of category k's icons; the icon of item n is the prefix followed by n.

#include <span>
#include <string_view>

#include "doll/ResourcePaths.h"
#include "platform/core/Object.h"

class ElementeMakeup {
public:
    ElementeMakeup() = delete;

    // Fill the icon of every item button of `container` (the image of child j's first child gets
    // item j + 1) for the selected category, from the face, makeup, dress-up or box catalogue.
    static void UpdateButtons(rt::Object& container);
    static void UpdateButtons2(rt::Object& container);
    static void UpdateButtons3(rt::Object& container);
    static void UpdateButtons4(rt::Object& container);

private:
    static void fill(rt::Object& container, std::span<const std::string_view> catalogue, const char* name);

    static constexpr std::span<const std::string_view> NumeButoane = paths::icons::kFace;
    static constexpr std::span<const std::string_view> NumeButoane2 = paths::icons::kMakeup;
    static constexpr std::span<const std::string_view> NumeButoane3 = paths::icons::kDressup;
    static constexpr std::span<const std::string_view> NumeButoane4 = paths::icons::kBox;
};
