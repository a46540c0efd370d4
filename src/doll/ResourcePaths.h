#pragma once
// Every resource path the doll, the stations and the catalogues load, in one place.
// A path is plain concatenation of fixed pieces and item numbers in decimal, no leading zeros.
// The art generator's coverage test walks the same functions, so art and game cannot drift apart.

#include <array>
#include <string>
#include <string_view>

namespace paths {

inline std::string cat(std::string_view a, int n) { return std::string(a) + std::to_string(n); }
inline std::string cat(std::string_view a, int n, std::string_view b, int m) {
    return std::string(a) + std::to_string(n) + std::string(b) + std::to_string(m);
}

// Full-body portrait (the album viewer's, the dress-up station's and the box station's doll).
namespace body {
inline std::string skin(int culoare) { return cat("Sprites/ElementeDressup/L3_pers_nuanta", culoare); }
inline std::string hand(int culoare) { return cat("Sprites/ElementeDressup/mana_Nuanta", culoare); }
inline std::string eyes(int culoare, int forma_ochi) {
    return cat("Sprites/ElementeDressup/Makeup/L3_nuanta", culoare, "_formaOchi", forma_ochi);
}
inline std::string lenses(int lentile, int forma_ochi) {
    return cat("Sprites/ElementeDressup/Makeup/L3_lentila", lentile, "_formaOchi", forma_ochi);
}
inline std::string lashes(int forma_ochi) { return cat("Sprites/ElementeDressup/Makeup/L3_gene_formaOchi", forma_ochi); }
inline std::string brows(int sprancene, int culoare_sprancene) {
    return cat("Sprites/ElementeDressup/Makeup/L3_Sprancene", sprancene, "_nuanta", culoare_sprancene);
}
inline std::string lips(int forma_gura, int ruj) {
    return cat("Sprites/ElementeDressup/Makeup/L3_forma_buze", forma_gura, "-", ruj);
}
inline std::string nose(int culoare, int nas) { return cat("Sprites/ElementeDressup/Makeup/L3_nuanta", culoare, "_nas", nas); }
inline std::string eyeshadow(int forma_ochi, int fard) {
    return cat("Sprites/ElementeDressup/Makeup/L3_formaOchi", forma_ochi, "_fard", fard);
}
inline std::string blush(int n) { return cat("Sprites/ElementeDressup/Makeup/L3_blush", n); }
inline std::string blouse(int n) { return cat("Sprites/ElementeDressup/E_bluza", n); }
inline std::string necklace(int n) { return cat("Sprites/ElementeDressup/E_colier", n); }
inline std::string skirt(int n) { return cat("Sprites/ElementeDressup/E_fusta", n); }
// Hairstyle 0 is the default hair, which lives under a name of its own.
inline std::string hair(int n) {
    return n != 0 ? cat("Sprites/ElementeDressup/E_L3_coafura", n) : std::string("Sprites/ElementeDressup/L3_coafura0");
}
inline std::string trousers(int n) { return cat("Sprites/ElementeDressup/E_pantaloni", n); }
inline std::string shoes(int n) { return cat("Sprites/ElementeDressup/E_pantofi", n); }
inline std::string handbag(int n) { return cat("Sprites/ElementeDressup/E_poseta", n); }
inline std::string dress(int n) { return cat("Sprites/ElementeDressup/E_rochita", n); }
inline std::string jacket(int n) { return cat("Sprites/ElementeDressup/E_jacheta", n); }
inline std::string tights(int n) { return cat("Sprites/ElementeDressup/E_colanti", n); }
inline std::string crown(int n) { return cat("Sprites/ElementeDressup/E_coronita", n); }
}  // namespace body

// The presentation box; 0 for the background and the frame names the default sprite.
namespace box {
inline std::string background(int n) {
    return n != 0 ? cat("Sprites/ElementeL4/E_fundal", n) : std::string("Sprites/ElementeL4/fundal0");
}
inline std::string frame(int n) {
    return n != 0 ? cat("Sprites/ElementeL4/E_rama", n) : std::string("Sprites/ElementeL4/rama0");
}
inline std::string decorations(int n) { return cat("Sprites/ElementeL4/E_elemente", n); }
inline std::string sticker(int n) { return cat("Sprites/ElementeL4/E_sticker", n); }
}  // namespace box

// The face close-up of the face and makeup stations; shape sprites sit in one folder per shape.
namespace face {
inline std::string forma(int shape) { return cat("Sprites/ElementeMakeup/Forma", shape); }
inline std::string skin(int culoare) { return cat("Sprites/ElementeMakeup/pers_nuanta", culoare); }
inline std::string hair(int coafura) { return cat("Sprites/ElementeMakeup/L2_coafura", coafura); }
inline std::string eyes(int forma_ochi, int culoare) {
    return forma(forma_ochi) + cat("/formaOchi", forma_ochi, "-nuanta", culoare);
}
inline std::string lenses(int forma_ochi, int lentile) {
    return forma(forma_ochi) + cat("/formaOchi", forma_ochi, "-lentila", lentile);
}
inline std::string lashes(int forma_ochi) { return forma(forma_ochi) + cat("/geneFormaOchi", forma_ochi); }
inline std::string eyeshadow(int forma_ochi, int fard) {
    return forma(forma_ochi) + cat("/fardFormaOchi", forma_ochi, "-", fard);
}
inline std::string brows(int sprancene, int culoare_sprancene) {
    return forma(sprancene) + cat("/Sprancene", sprancene, "_nuanta", culoare_sprancene);
}
inline std::string lips(int forma_gura, int ruj) { return forma(forma_gura) + cat("/buzeForma", forma_gura, "-", ruj); }
inline std::string nose(int nas, int culoare) { return forma(nas) + cat("/nas", nas, "-nuanta", culoare); }
inline std::string blush(int n) { return cat("Sprites/ElementeMakeup/E_blush", n); }
}  // namespace face

// Item icon catalogues: row k - 1 is the prefix of category k; item n's icon is prefix + n.
namespace icons {
inline constexpr std::array<std::string_view, 5> kFace = {
    "Sprites/ButoaneL1/B_nuantaPiele", "Sprites/ButoaneL1/B_formaBuze", "Sprites/ButoaneL1/B_formaNas",
    "Sprites/ButoaneL1/B_formaOchi", "Sprites/ButoaneL1/B_formaSprancene"};
inline constexpr std::array<std::string_view, 5> kMakeup = {
    "Sprites/ButoaneMakeup/B_culoare_buze", "Sprites/ButoaneMakeup/B_culoare_sprancene", "Sprites/ButoaneMakeup/B_fard",
    "Sprites/ButoaneMakeup/B_blush", "Sprites/ButoaneMakeup/B_culoare_ochi"};
inline constexpr std::array<std::string_view, 11> kDressup = {
    "Sprites/ButoaneDressup/B_L3_coafura", "Sprites/ButoaneDressup/B_rochita",  "Sprites/ButoaneDressup/B_bluza",
    "Sprites/ButoaneDressup/B_fusta",      "Sprites/ButoaneDressup/B_pantaloni", "Sprites/ButoaneDressup/B_colier",
    "Sprites/ButoaneDressup/B_poseta",     "Sprites/ButoaneDressup/B_pantofi",  "Sprites/ButoaneDressup/B_jacheta",
    "Sprites/ButoaneDressup/B_colanti",    "Sprites/ButoaneDressup/B_coronita"};
inline constexpr std::array<std::string_view, 4> kBox = {"Sprites/ButoaneL4/B_fundal", "Sprites/ButoaneL4/B_rama",
                                                         "Sprites/ButoaneL4/B_elemente", "Sprites/ButoaneL4/B_sticker"};
}  // namespace icons

// Category tabs: prefix per station and category, with the two endings the tab selector appends.
namespace tabs {
inline constexpr std::string_view kOn = "_on";
inline constexpr std::string_view kOff = "_off";
// station: "Face", "Makeup", "Dressup" or "Box"; category counted from 1.
inline std::string prefix(std::string_view station, int category) {
    return std::string("Sprites/Tabs/") + std::string(station) + "_tab" + std::to_string(category);
}
}  // namespace tabs

// How many item buttons each station's menu offers per category.
inline constexpr int kFaceItems = 5;
inline constexpr int kMakeupItems = 5;
inline constexpr int kDressupItems = 20;
inline constexpr int kBoxItems = 8;

}  // namespace paths
