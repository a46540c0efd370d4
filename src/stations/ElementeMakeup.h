#pragma once
// The item icons of the four stations' menus: category k's row of the station's table
// (doll/Catalogue.h) names the prefix of its icons; the icon of item n is the prefix followed by n.

#include <span>

#include "doll/Catalogue.h"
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
    static void fill(rt::Object& container, std::span<const catalogue::Category> catalogue, const char* name);

    static constexpr std::span<const catalogue::Category> NumeButoane = catalogue::face::kCategories;
    static constexpr std::span<const catalogue::Category> NumeButoane2 = catalogue::makeup::kCategories;
    static constexpr std::span<const catalogue::Category> NumeButoane3 = catalogue::dressup::kCategories;
    static constexpr std::span<const catalogue::Category> NumeButoane4 = catalogue::box::kCategories;
};
