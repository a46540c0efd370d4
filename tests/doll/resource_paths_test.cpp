// Every resource path family, against the exact strings the art is filed under: numbers in decimal
// without leading zeros, pieces joined without separators, the default sprites of 0 by their own names.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "doll/Catalogue.h"
#include "doll/ResourcePaths.h"

// Rows with two numbers use two different ones, so swapped arguments show up as a wrong path. The
// order differs between the namespaces: body::eyes(2, 3) gives nuanta2_formaOchi3, while
// face::eyes(3, 2) gives formaOchi3-nuanta2, and the nose functions differ in the same way. The
// number 0 can also change the name itself: body::hair(0) ends in L3_coafura0, but body::hair(7)
// ends in E_L3_coafura7.
TEST(ResourcePaths, Families) {
    namespace b = paths::body;
    namespace x = paths::box;
    namespace f = paths::face;
    // Both halves of a row are std::string, so the comparison below is by characters and not by
    // address.
    const std::pair<std::string, std::string> rows[] = {
        {b::skin(0), "Sprites/ElementeDressup/L3_pers_nuanta0"},
        {b::hand(2), "Sprites/ElementeDressup/mana_Nuanta2"},
        {b::eyes(2, 3), "Sprites/ElementeDressup/Makeup/L3_nuanta2_formaOchi3"},
        {b::lenses(4, 3), "Sprites/ElementeDressup/Makeup/L3_lentila4_formaOchi3"},
        {b::lashes(3), "Sprites/ElementeDressup/Makeup/L3_gene_formaOchi3"},
        {b::brows(2, 5), "Sprites/ElementeDressup/Makeup/L3_Sprancene2_nuanta5"},
        {b::lips(2, 3), "Sprites/ElementeDressup/Makeup/L3_forma_buze2-3"},
        {b::nose(2, 0), "Sprites/ElementeDressup/Makeup/L3_nuanta2_nas0"},
        {b::eyeshadow(3, 2), "Sprites/ElementeDressup/Makeup/L3_formaOchi3_fard2"},
        {b::blush(4), "Sprites/ElementeDressup/Makeup/L3_blush4"},
        {b::blouse(1), "Sprites/ElementeDressup/E_bluza1"},
        {b::necklace(10), "Sprites/ElementeDressup/E_colier10"},
        {b::skirt(3), "Sprites/ElementeDressup/E_fusta3"},
        {b::hair(0), "Sprites/ElementeDressup/L3_coafura0"},
        {b::hair(7), "Sprites/ElementeDressup/E_L3_coafura7"},
        {b::trousers(4), "Sprites/ElementeDressup/E_pantaloni4"},
        {b::shoes(5), "Sprites/ElementeDressup/E_pantofi5"},
        {b::handbag(6), "Sprites/ElementeDressup/E_poseta6"},
        {b::dress(3), "Sprites/ElementeDressup/E_rochita3"},
        {b::jacket(12), "Sprites/ElementeDressup/E_jacheta12"},
        {b::tights(2), "Sprites/ElementeDressup/E_colanti2"},
        {b::crown(20), "Sprites/ElementeDressup/E_coronita20"},
        {x::background(0), "Sprites/ElementeL4/fundal0"},
        {x::background(3), "Sprites/ElementeL4/E_fundal3"},
        {x::frame(0), "Sprites/ElementeL4/rama0"},
        {x::frame(8), "Sprites/ElementeL4/E_rama8"},
        {x::decorations(5), "Sprites/ElementeL4/E_elemente5"},
        {x::sticker(6), "Sprites/ElementeL4/E_sticker6"},
        {f::skin(0), "Sprites/ElementeMakeup/pers_nuanta0"},
        {f::hair(5), "Sprites/ElementeMakeup/L2_coafura5"},
        {f::eyes(3, 2), "Sprites/ElementeMakeup/Forma3/formaOchi3-nuanta2"},
        {f::lenses(0, 2), "Sprites/ElementeMakeup/Forma0/formaOchi0-lentila2"},
        {f::lashes(0), "Sprites/ElementeMakeup/Forma0/geneFormaOchi0"},
        {f::eyeshadow(3, 2), "Sprites/ElementeMakeup/Forma3/fardFormaOchi3-2"},
        {f::brows(2, 5), "Sprites/ElementeMakeup/Forma2/Sprancene2_nuanta5"},
        {f::lips(2, 3), "Sprites/ElementeMakeup/Forma2/buzeForma2-3"},
        {f::nose(3, 2), "Sprites/ElementeMakeup/Forma3/nas3-nuanta2"},
        {f::blush(4), "Sprites/ElementeMakeup/E_blush4"},
        {paths::cat(catalogue::dressup::kCategories[2].icons, 2), "Sprites/ButoaneDressup/B_bluza2"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong paths. The
    // failure prints both strings, which is enough to find the row.
    for (const auto& [got, want] : rows) EXPECT_EQ(got, want);
}

// Row k - 1 of each station's table names the icon prefix of category k.
TEST(ResourcePaths, IconPrefixes) {
    // A span lets tables of different lengths, such as 11 rows for dressup and 4 for box, share
    // one type without being copied.
    struct Station {
        std::span<const catalogue::Category> rows;
        // The views point at string literals, which live as long as the program, so nothing here
        // has to own the text.
        std::vector<std::string_view> icons;
    };
    // The order inside each list is part of the check: two icons swapped between categories fail
    // even though both prefixes exist. A category added to a catalogue needs its prefix added here
    // at the same position.
    const Station stations[] = {
        {catalogue::face::kCategories,
         {"Sprites/ButoaneL1/B_nuantaPiele", "Sprites/ButoaneL1/B_formaBuze", "Sprites/ButoaneL1/B_formaNas",
          "Sprites/ButoaneL1/B_formaOchi", "Sprites/ButoaneL1/B_formaSprancene"}},
        {catalogue::makeup::kCategories,
         {"Sprites/ButoaneMakeup/B_culoare_buze", "Sprites/ButoaneMakeup/B_culoare_sprancene",
          "Sprites/ButoaneMakeup/B_fard", "Sprites/ButoaneMakeup/B_blush", "Sprites/ButoaneMakeup/B_culoare_ochi"}},
        {catalogue::dressup::kCategories,
         {"Sprites/ButoaneDressup/B_L3_coafura", "Sprites/ButoaneDressup/B_rochita", "Sprites/ButoaneDressup/B_bluza",
          "Sprites/ButoaneDressup/B_fusta", "Sprites/ButoaneDressup/B_pantaloni", "Sprites/ButoaneDressup/B_colier",
          "Sprites/ButoaneDressup/B_poseta", "Sprites/ButoaneDressup/B_pantofi", "Sprites/ButoaneDressup/B_jacheta",
          "Sprites/ButoaneDressup/B_colanti", "Sprites/ButoaneDressup/B_coronita"}},
        {catalogue::box::kCategories,
         {"Sprites/ButoaneL4/B_fundal", "Sprites/ButoaneL4/B_rama", "Sprites/ButoaneL4/B_elemente",
          "Sprites/ButoaneL4/B_sticker"}},
    };
    for (const Station& s : stations) {
        // This has to be an ASSERT, because the loop below uses the table's length to index the
        // expected list. With a longer table it would read past the end of the vector.
        ASSERT_EQ(s.rows.size(), s.icons.size());
        // The printed k counts from 0, so a failure marked 2 in the dressup table is category 3,
        // the blouse icons that the last row of the Families test also uses.
        for (std::size_t k = 0; k < s.rows.size(); ++k) EXPECT_EQ(s.rows[k].icons, s.icons[k]) << k;
    }
}
