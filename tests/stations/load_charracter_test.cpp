// The dress-up station: painting the current doll when the scene opens, putting items on and off,
// and the garments that cannot be worn together.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "stations/StationWorld.h"

using fixture::Station;
using fixture::StationDef;
using fixture::World;

namespace {

namespace b = paths::body;

// Prefix of the sprite name a layer has before the controller paints it. A layer that still reads
// "authored/" plus its own name has not been repainted.
constexpr const char* kAuthored = "authored/";
std::string left(const std::string& layer) { return kAuthored + layer; }

// Ties one dress-up tab to its doll field, its layer and its sprite path, so one loop can check
// all garments. Layer and field names are not interchangeable: "Jachete" goes with Jacheta,
// "Coronite" with Coronita.
struct Garment {
    // Counts from 1. The table slot is category - 1, and the tests index kGarments the same way,
    // so its rows must stay in category order without gaps.
    int category;
    const char* layer;
    // A pointer to member, used both to read a doll (d.*field) and to fill an expected one. A
    // field of another integer type would not compile here.
    std::int32_t Character::*field;
    // Builds the sprite path from the item number. Hair is the one garment whose path is also
    // compared for item 0, where it names the default hair.
    std::string (*path)(int);
    const char* effect;
};
// Category order of the dress-up tabs.
const std::vector<Garment> kGarments = {
    {1, "Coafura", &Character::Coafura, b::hair, "PartCuafura"},
    {2, "Rochii", &Character::Rochii, b::dress, "PartRochie"},
    {3, "Bluza", &Character::Bluza, b::blouse, "PartBluza"},
    {4, "Fusta", &Character::Fusta, b::skirt, "PartFusta"},
    {5, "Pantaloni", &Character::Pantaloni, b::trousers, "PartFusta"},
    {6, "Coliere", &Character::Coliere, b::necklace, "PartColier"},
    {7, "Poseta", &Character::Poseta, b::handbag, "PartGeanta"},
    {8, "Pantofi", &Character::Pantofi, b::shoes, "PartPantofi"},
    {9, "Jachete", &Character::Jacheta, b::jacket, "PartBluza"},
    {10, "Colanti", &Character::Colanti, b::tights, "PartFusta"},
    {11, "Coronite", &Character::Coronita, b::crown, "PartCuafura"},
};

using Table = decltype(LoadCharracter::NumarElemente);
// The table that a doll implies: each garment field goes to slot category - 1, so a doll with just
// Rochii = 2 gives 2 in slot 1 and 0 elsewhere. Comparing this with NumarElemente shows whether
// the two records of what is worn agree.
Table table_of(const Character& d) {
    Table t{};
    for (const auto& g : kGarments) t[static_cast<std::size_t>(g.category - 1)] = d.*g.field;
    return t;
}

// Adds up the play counts of the seven distinct effects. They are listed by name because
// categories share them: skirt, trousers and tights all use PartFusta, and summing over kGarments
// would count its plays three times. The counts accumulate, so callers compare a value from before
// the press with one from after.
int plays(World& w) {
    int n = 0;
    for (const char* e : {"PartCuafura", "PartBluza", "PartFusta", "PartGeanta", "PartPantofi", "PartRochie", "PartColier"})
        n += w.effect(e).play_count();
    return n;
}

}  // namespace

// One layer of the full body after the scene opens: which sprite it shows and whether it is drawn,
// given the doll and the look the scene authored. A value of 0 leaves the eyes' visibility and the
// lips, nose, eyeshadow, blush and hair as authored; garments of 0 are hidden.
TEST(LoadCharracterPaint, EachLayerOnOpening) {
    struct Row {
        const char* layer;
        Character doll;
        // Visibility the scene gives the layer before opening. It is an input of the row, while
        // `shown` below is the expected result.
        bool authored_shown;
        std::string sprite;
        bool shown;
    };
    // Applies f to a default doll and returns it, so a row names just the fields that differ from
    // 0.
    auto with = [](auto f) { Character c; f(c); return c; };
    // Some layers come with both authored visibilities, which tells "left alone" from "switched
    // on". With a default doll Ochi stays hidden if authored hidden and drawn if authored drawn;
    // with Culoare 2 and FormaOchi 3 it turns visible. Sprite and visibility are separate: Nas
    // with Culoare 2 gets a new sprite yet stays hidden.
    const std::vector<Row> rows = {
        {"Culoare", {}, true, "Sprites/ElementeDressup/L3_pers_nuanta0", true},
        {"Culoare", with([](Character& c) { c.Culoare = 3; }), true, "Sprites/ElementeDressup/L3_pers_nuanta3", true},
        {"Mana", {}, true, "Sprites/ElementeDressup/mana_Nuanta0", true},
        {"Mana", with([](Character& c) { c.Culoare = 2; }), true, "Sprites/ElementeDressup/mana_Nuanta2", true},
        {"Ochi", {}, false, "Sprites/ElementeDressup/Makeup/L3_nuanta0_formaOchi0", false},
        {"Ochi", {}, true, "Sprites/ElementeDressup/Makeup/L3_nuanta0_formaOchi0", true},
        {"Ochi", with([](Character& c) { c.Culoare = 2; c.FormaOchi = 3; }), false,
         "Sprites/ElementeDressup/Makeup/L3_nuanta2_formaOchi3", true},
        {"Lentile", {}, true, "Sprites/ElementeDressup/Makeup/L3_lentila0_formaOchi0", true},
        {"Lentile", with([](Character& c) { c.MakeupLentile = 4; c.FormaOchi = 3; }), true,
         "Sprites/ElementeDressup/Makeup/L3_lentila4_formaOchi3", true},
        {"Gene", with([](Character& c) { c.FormaOchi = 3; }), true, "Sprites/ElementeDressup/Makeup/L3_gene_formaOchi3", true},
        {"Gene", with([](Character& c) { c.MakeupGene = 4; }), true, "Sprites/ElementeDressup/Makeup/L3_gene_formaOchi0", true},
        {"Sprancene", with([](Character& c) { c.Sprancene = 2; c.MakeupSprancene = 5; }), true,
         "Sprites/ElementeDressup/Makeup/L3_Sprancene2_nuanta5", true},
        {"Gura", {}, true, left("Gura"), true},
        {"Gura", with([](Character& c) { c.MakeupRuj = 3; }), true, "Sprites/ElementeDressup/Makeup/L3_forma_buze0-3", true},
        {"Gura", with([](Character& c) { c.FormaGura = 2; }), true, "Sprites/ElementeDressup/Makeup/L3_forma_buze2-0", true},
        {"Nas", {}, true, left("Nas"), true},
        {"Nas", {}, false, left("Nas"), false},
        {"Nas", with([](Character& c) { c.Culoare = 2; }), false, "Sprites/ElementeDressup/Makeup/L3_nuanta2_nas0", false},
        {"Nas", with([](Character& c) { c.Nas = 3; }), true, "Sprites/ElementeDressup/Makeup/L3_nuanta0_nas3", true},
        {"Fard", {}, false, left("Fard"), false},
        {"Fard", {}, true, left("Fard"), true},
        {"Fard", with([](Character& c) { c.FormaOchi = 3; c.MakeupFard = 2; }), false,
         "Sprites/ElementeDressup/Makeup/L3_formaOchi3_fard2", true},
        {"Blush", {}, false, left("Blush"), false},
        {"Blush", with([](Character& c) { c.MakeupBlush = 4; }), false, "Sprites/ElementeDressup/Makeup/L3_blush4", true},
        {"Coafura", {}, true, left("Coafura"), true},
        {"Coafura", with([](Character& c) { c.Coafura = 5; }), false, "Sprites/ElementeDressup/E_L3_coafura5", false},
        {"Coafura", with([](Character& c) { c.Coafura = 5; }), true, "Sprites/ElementeDressup/E_L3_coafura5", true},
        {"Rochii", {}, true, left("Rochii"), false},
        {"Rochii", with([](Character& c) { c.Rochii = 3; }), false, "Sprites/ElementeDressup/E_rochita3", true},
        {"Bluza", with([](Character& c) { c.Bluza = 7; }), false, "Sprites/ElementeDressup/E_bluza7", true},
        {"Fusta", with([](Character& c) { c.Fusta = 1; }), false, "Sprites/ElementeDressup/E_fusta1", true},
        {"Pantaloni", with([](Character& c) { c.Pantaloni = 20; }), false, "Sprites/ElementeDressup/E_pantaloni20", true},
        {"Pantofi", with([](Character& c) { c.Pantofi = 2; }), false, "Sprites/ElementeDressup/E_pantofi2", true},
        {"Coliere", with([](Character& c) { c.Coliere = 2; }), false, "Sprites/ElementeDressup/E_colier2", true},
        {"Poseta", with([](Character& c) { c.Poseta = 2; }), false, "Sprites/ElementeDressup/E_poseta2", true},
        {"Jachete", with([](Character& c) { c.Jacheta = 12; }), false, "Sprites/ElementeDressup/E_jacheta12", true},
        {"Colanti", with([](Character& c) { c.Colanti = 2; }), false, "Sprites/ElementeDressup/E_colanti2", true},
        {"Coronite", with([](Character& c) { c.Coronita = 2; }), false, "Sprites/ElementeDressup/E_coronita2", true},
        {"Coronite", {}, true, left("Coronite"), false},
        // A number past the art loads nothing, without an error.
        {"Rochii", with([](Character& c) { c.Rochii = fixture::kDressItems + 1; }), false, "<none>", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.layer) + " -> " + r.sprite);
        World w;
        StationDef def;
        // Replaces the whole hidden set, so the layer under test is the one layer that can be
        // hidden by the scene.
        def.hidden = r.authored_shown ? std::set<std::string>{} : std::set<std::string>{r.layer};
        // The station definition and the doll must both be in place before open, because painting
        // happens during opening.
        w.station(Station::Dressup, def);
        *CharacterInit::Personaj = r.doll;
        w.open(Station::Dressup);
        EXPECT_EQ(w.sprite(r.layer), r.sprite);
        EXPECT_EQ(w.shown(r.layer), r.shown);
        EXPECT_EQ(w.doll(), r.doll) << "painting never changes the doll";
        // The message after << is evaluated on failure alone, when the log has at least one line,
        // so front() is not called on an empty log.
        EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
    }
}

// A replayed station shows what the doll already wears from the first frame: the table is full
// in the creation step, and the effects are silent.
TEST(LoadCharracterPaint, OpeningDressupFillsTableAndSilencesEffects) {
    World w;
    Character& d = w.doll();
    // Each garment gets its own category number as its item, so a value written to the wrong slot
    // shows up. Blouse, skirt and trousers stay 0, since a dress excludes them.
    d.Coafura = 1; d.Rochii = 2; d.Coliere = 6; d.Poseta = 7; d.Pantofi = 8; d.Jacheta = 9; d.Colanti = 10; d.Coronita = 11;
    d.Culoare = 4;  // not a dress-up category
    w.open(Station::Dressup);
    // Slots 2 to 4 are the unworn blouse, skirt and trousers. The skin value 4 must not turn up
    // anywhere.
    EXPECT_EQ(LoadCharracter::NumarElemente, (Table{1, 2, 0, 0, 0, 6, 7, 8, 9, 10, 11}));
    for (const char* e : {"PartCuafura", "PartBluza", "PartFusta", "PartGeanta", "PartPantofi", "PartRochie", "PartColier"}) {
        EXPECT_FALSE(w.effect(e).emission()) << e;
        EXPECT_EQ(w.effect(e).play_count(), 0) << e;
    }
    // Highlight positions count from 0 and items from 1, so hairstyle 1 is position 0.
    EXPECT_EQ(w.highlighted(), std::vector<int>{0}) << "category 1 holds hairstyle 1";
}

// Elsewhere the controller only paints the doll: the table and the (absent) effects are left alone.
TEST(LoadCharracterPaint, OtherSceneOnlyPaints) {
    World w;
    // The same dress-up controller is built into scene 6 instead of its own scene, and without
    // effects.
    w.build[6] = [](rt::Scene& s) { fixture::build_station(s, StationDef{.station = Station::Dressup, .effects = false}); };
    Table nines;
    // Nine is neither the 0 of a cleared table nor the 4 the doll wears, so either kind of write
    // would be noticed. The table is static and is set before opening, so the comparison covers
    // the opening itself.
    nines.fill(9);
    LoadCharracter::NumarElemente = nines;
    w.doll().Rochii = 4;
    w.open(6);
    EXPECT_EQ(LoadCharracter::NumarElemente, nines);
    EXPECT_EQ(w.sprite("Rochii"), "Sprites/ElementeDressup/E_rochita4");
    EXPECT_TRUE(w.shown("Rochii"));
    EXPECT_FALSE(w.shown("Bluza"));
    // An empty log also means the absent effects are not reported in this scene.
    EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
}

// Putting a garment on takes off what cannot be worn with it, in each order; taking one off never
// puts anything back. Starting doll, tab, item; then the garments worn and the effect that played.
TEST(LoadCharracterItems, Exclusions) {
    struct Row {
        const char* name;
        // Put on by pressing, in this order, so the exclusion rules already act during the setup.
        std::vector<std::pair<int, int>> worn;  // category, item
        int category, item;
        std::vector<std::pair<int, int>> after;
        const char* effect;  // nullptr: none plays
    };
    // In "the worn dress comes off", blouse 2 and skirt 3 go on, then dress 3 removes both. The
    // press under test repeats dress 3, which takes it off and leaves nothing worn: the separates
    // do not return.
    const std::vector<Row> rows = {
        {"dress takes off blouse and skirt", {{3, 2}, {4, 3}}, 2, 1, {{2, 1}}, "PartRochie"},
        {"dress takes off trousers", {{5, 4}}, 2, 1, {{2, 1}}, "PartRochie"},
        {"blouse takes off the dress", {{2, 1}}, 3, 2, {{3, 2}}, "PartBluza"},
        {"skirt takes off the dress", {{2, 1}}, 4, 2, {{4, 2}}, "PartFusta"},
        {"skirt takes off trousers", {{5, 4}, {3, 1}}, 4, 2, {{4, 2}, {3, 1}}, "PartFusta"},
        {"trousers take off the skirt", {{4, 3}}, 5, 4, {{5, 4}}, "PartFusta"},
        {"trousers take off the dress", {{2, 5}}, 5, 4, {{5, 4}}, "PartFusta"},
        {"blouse goes with a skirt", {{4, 3}}, 3, 2, {{4, 3}, {3, 2}}, "PartBluza"},
        {"blouse goes with trousers", {{5, 3}}, 3, 2, {{5, 3}, {3, 2}}, "PartBluza"},
        {"the worn dress comes off, nothing comes back", {{3, 2}, {4, 3}, {2, 3}}, 2, 3, {}, nullptr},
        {"accessories go with a dress",
         {{2, 1}, {1, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}}, 11, 9,
         {{2, 1}, {1, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 9}}, "PartCuafura"},
        {"accessories go with separates", {{3, 1}, {5, 2}, {9, 3}, {10, 4}}, 8, 20, {{3, 1}, {5, 2}, {9, 3}, {10, 4}, {8, 20}},
         "PartPantofi"},
        {"a handbag", {}, 7, 5, {{7, 5}}, "PartGeanta"},
        {"a necklace", {}, 6, 5, {{6, 5}}, "PartColier"},
        {"a jacket", {}, 9, 5, {{9, 5}}, "PartBluza"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w;
        w.open(Station::Dressup);
        // The tab goes first, because an item press applies to the selected category. Item cells
        // count from 0, hence item - 1.
        for (auto [category, item] : r.worn) {
            w.tab(category);
            w.item(item - 1);
        }
        // Taken after the setup presses, which play effects of their own.
        const int before = plays(w);
        const int before_effect = r.effect ? w.effect(r.effect).play_count() : 0;
        w.tab(r.category);
        w.item(r.item - 1);

        Character expected;
        // Starts from a default doll, so a garment missing from `after` is expected to be 0.
        for (auto [category, item] : r.after) expected.*kGarments[static_cast<std::size_t>(category - 1)].field = item;
        EXPECT_EQ(table_of(w.doll()), table_of(expected));
        EXPECT_EQ(LoadCharracter::NumarElemente, table_of(expected));
        for (const auto& g : kGarments) {
            // Hair is skipped because its layer is not hidden at item 0, so the visibility rule
            // below does not hold for it.
            if (g.category == 1) continue;
            const int v = expected.*g.field;
            EXPECT_EQ(w.shown(g.layer), v != 0) << g.layer;
            // The sprite is compared for worn garments only; a hidden layer may keep the sprite of
            // the item taken off.
            if (v != 0) { EXPECT_EQ(w.sprite(g.layer), g.path(v)) << g.layer; }
        }
        // A total of one play, together with one play of the named effect below, proves that no
        // other effect played.
        EXPECT_EQ(plays(w) - before, r.effect ? 1 : 0);
        if (r.effect) {
            EXPECT_EQ(w.effect(r.effect).play_count() - before_effect, 1);
            EXPECT_TRUE(w.effect(r.effect).emission());
        }
        const int v = expected.*kGarments[static_cast<std::size_t>(r.category - 1)].field;
        // After putting on, v equals r.item and its cell is marked. After the repeated dress press
        // v is 0 and no cell may be marked.
        EXPECT_EQ(w.highlighted(), v ? std::vector<int>{r.item - 1} : std::vector<int>{});
    }
}

// The hair is never hidden: taking the hairstyle off puts the default hair back, and its layer
// keeps the visibility the scene gave it.
TEST(LoadCharracterItems, HairstyleToggle) {
    World w;
    StationDef def;
    // Hidden by the scene, so a controller that switched the layer on with the hairstyle would be
    // caught.
    def.hidden = {"Coafura"};
    w.station(Station::Dressup, def);
    w.open(Station::Dressup);
    w.tab(1);
    // Position 1 is item 2. The same press is repeated below and takes the hairstyle off again.
    w.item(1);
    EXPECT_EQ(w.sprite("Coafura"), "Sprites/ElementeDressup/E_L3_coafura2");
    EXPECT_FALSE(w.shown("Coafura"));
    EXPECT_EQ(w.effect("PartCuafura").play_count(), 1);
    w.item(1);
    // The default hair has no "E_" in its path, unlike the hairstyles that can be chosen.
    EXPECT_EQ(w.sprite("Coafura"), "Sprites/ElementeDressup/L3_coafura0");
    EXPECT_FALSE(w.shown("Coafura"));
    EXPECT_EQ(w.doll().Coafura, 0);
    EXPECT_EQ(LoadCharracter::NumarElemente[0], 0);
    EXPECT_EQ(w.effect("PartCuafura").play_count(), 1) << "taking off plays nothing";
    EXPECT_TRUE(w.highlighted().empty());
}

// A press in a category the station does not have, or with a number no button passes, changes
// nothing and says so once.
TEST(LoadCharracterItems, OutOfRangeChangesNothing) {
    struct Row { int menu; int id; std::string log; };
    // One past the last valid category, which pins the upper bound; 0 and -3 cover the lower side.
    constexpr int beyond = catalogue::dressup::kCount + 1;
    // Each row breaks one thing: a bad category comes with the valid item 1, a bad item with the
    // valid category 2. The log text then shows which check refused the press.
    for (const Row& r : {Row{0, 1, "no dress-up category 0"}, Row{beyond, 1, "no dress-up category " + std::to_string(beyond)},
                         Row{-3, 1, "no dress-up category -3"}, Row{2, 0, "ignores item number 0"},
                         Row{2, -4, "ignores item number -4"}}) {
        SCOPED_TRACE(r.log);
        World w;
        // Wearing a dress gives a wrong press something to damage; on an empty doll a mistaken
        // removal would go unnoticed.
        w.doll().Rochii = 3;
        w.open(Station::Dressup);
        const Character before = w.doll();
        const auto table = LoadCharracter::NumarElemente;
        rt::capture_log(true);
        // Category and item are passed directly, past the tabs and item buttons, because no button
        // yields these values.
        SelectMenuScript::CurrentMenu = r.menu;
        w.object("Doll").get<LoadCharracter>()->ChangeItem(r.id);
        EXPECT_EQ(w.doll(), before);
        EXPECT_EQ(LoadCharracter::NumarElemente, table);
        EXPECT_TRUE(w.shown("Rochii"));
        ASSERT_EQ(rt::captured_log().size(), 1u);
        EXPECT_NE(rt::captured_log()[0].find(r.log), std::string::npos) << rt::captured_log()[0];
    }
}

// A layer the scene forgot is reported, and the doll and the table still follow the rules.
TEST(LoadCharracterItems, MissingLayerKeepsRules) {
    World w;
    w.build[4] = [](rt::Scene& s) {
        fixture::build_station(s, StationDef{.station = Station::Dressup, .hidden = fixture::default_hidden(Station::Dressup)});
        // Empties the reference after the station is built and before opening paints it. It relies
        // on the controller's object being the first root of the scene.
        s.roots()[0]->get<LoadCharracter>()->layer("Fusta")->reset();
    };
    w.doll().Fusta = 2;
    w.open(Station::Dressup);
    EXPECT_TRUE(rt::log_contains("'Fusta' is not set"));
    EXPECT_EQ(LoadCharracter::NumarElemente[3], 2) << "the table is filled before painting";
    rt::capture_log(true);
    // Dress 1 must take off skirt 2 although the skirt has no layer to hide. Doll and table are
    // therefore updated whether or not the layer can be drawn.
    w.tab(2);
    w.item(0);
    EXPECT_TRUE(rt::log_contains("'Fusta' is not set"));
    EXPECT_EQ(w.doll().Fusta, 0);
    EXPECT_EQ(w.doll().Rochii, 1);
    EXPECT_EQ(LoadCharracter::NumarElemente, table_of(w.doll()));
}

// Long random play: a dress is never worn with a separate, a skirt never with trousers, the table
// always equals the doll, every garment layer shows exactly what the doll wears, and the highlight
// marks the worn item of the selected category.
TEST(LoadCharracterItems, RandomPlayKeepsInvariants) {
    // Without this, a category added to the catalogue but not to kGarments would be left out of
    // table_of and of the loops below.
    ASSERT_EQ(kGarments.size(), catalogue::dressup::kCategories.size()) << "every dress-up category is checked";
    World w;
    w.open(Station::Dressup);
    // A fixed seed gives the same presses on each run, so the press number in a failure message
    // can be reproduced.
    std::mt19937 rng(20240611);
    // Follows the open tab, which is category 1 after opening; it has to change together with
    // w.tab for the highlight check to hold.
    int category = 1;
    for (int press = 0; press < 3000; ++press) {
        // About one step in four changes the tab and the rest press an item. The invariants below
        // are checked after both kinds.
        if (rng() % 4 == 0) {
            category = 1 + static_cast<int>(rng() % catalogue::dressup::kCount);
            w.tab(category);
            ASSERT_EQ(w.icon(0), paths::cat(catalogue::dressup::kCategories[static_cast<std::size_t>(category - 1)].icons, 1));
        } else {
            // Positions 0 to 5 are items 1 to 6, so a press hits an item already worn fairly often
            // and exercises taking off as well.
            w.item(static_cast<int>(rng() % 6));  // few items, so presses often take one off
        }
        const Character& d = w.doll();
        ASSERT_FALSE(d.Rochii != 0 && (d.Bluza != 0 || d.Fusta != 0 || d.Pantaloni != 0)) << "press " << press;
        ASSERT_FALSE(d.Fusta != 0 && d.Pantaloni != 0) << "press " << press;
        ASSERT_EQ(LoadCharracter::NumarElemente, table_of(d)) << "press " << press;
        for (const auto& g : kGarments) {
            const int v = d.*g.field;
            if (g.category == 1) {
                // Until the first hairstyle press the layer keeps its authored sprite. Later it
                // must match the doll, including path(0), the default hair, after a hairstyle is
                // taken off.
                if (w.sprite(g.layer) != left(g.layer)) { ASSERT_EQ(w.sprite(g.layer), g.path(v)); }
                continue;
            }
            ASSERT_EQ(w.shown(g.layer), v != 0) << g.layer << " press " << press;
            if (v != 0) { ASSERT_EQ(w.sprite(g.layer), g.path(v)) << g.layer; }
        }
        const int v = LoadCharracter::NumarElemente[static_cast<std::size_t>(category - 1)];
        // Item v sits at position v - 1, so item 6 marks cell 5; 0 means nothing is worn in the
        // open category and no cell is marked.
        ASSERT_EQ(w.highlighted(), v ? std::vector<int>{v - 1} : std::vector<int>{});
    }
    EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
}

// A layer the scene left empty is skipped when the doll is painted on opening: it is logged, and
// every other layer shows what it shows with all layers present.
TEST(LoadCharracterPaint, AnEmptyLayerIsSkippedAndTheRestIsPainted) {
    Character d;
    // Nonzero values make most layers differ from their default look, so a layer that was not
    // painted stands out. Rochii and Pantaloni stay 0 because they cannot be worn with the blouse
    // and skirt chosen here.
    d.Culoare = 2, d.FormaGura = 1, d.Nas = 2, d.FormaOchi = 1, d.Sprancene = 2, d.MakeupRuj = 2, d.MakeupFard = 1,
    d.MakeupBlush = 2, d.MakeupLentile = 1, d.MakeupSprancene = 2, d.Coafura = 3, d.Bluza = 2, d.Fusta = 1,
    d.Coliere = 2, d.Poseta = 1, d.Pantofi = 3, d.Jacheta = 1, d.Colanti = 2, d.Coronita = 1;
    // Opens the station in a fresh world with one layer reference emptied and returns the
    // visibility and sprite of the other layers by name. A new world for each call keeps one run
    // from affecting the next.
    auto look = [&](const std::string& missing) {
        World w;
        w.build[4] = [missing](rt::Scene& s) {
            fixture::build_station(s, StationDef{.station = Station::Dressup, .hidden = fixture::default_hidden(Station::Dressup)});
            auto* c = s.roots()[0]->get<LoadCharracter>();
            if (!missing.empty()) c->layer(missing)->reset();
        };
        w.doll() = d;
        w.open(Station::Dressup);
        if (!missing.empty()) {
            EXPECT_TRUE(rt::log_contains("'" + missing + "' is not set")) << missing;
        }
        std::map<std::string, std::pair<bool, std::string>> out;
        for (std::string_view n : LoadCharracter::layer_names()) {
            const std::string name(n);
            // The emptied layer is left out of the result, which is why the caller erases it from
            // the expected map too.
            if (name != missing) out[name] = {w.shown(name), w.sprite(name)};
        }
        return out;
    };
    // The reference look with all layers present; each run below is compared with it.
    const auto whole = look("");
    for (std::string_view n : LoadCharracter::layer_names()) {
        const std::string name(n);
        SCOPED_TRACE(name);
        auto expected = whole;
        expected.erase(name);
        // Comparing whole maps checks names, visibility and sprites at once, so painting that
        // stopped at the empty layer would show as differences in the layers after it.
        EXPECT_EQ(look(name), expected);
    }
}
