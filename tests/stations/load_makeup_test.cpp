// The face and makeup stations: the face close-up painted when a scene opens, and the item presses
// of both scenes with their toggles, repaints and effects.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "stations/StationWorld.h"

using fixture::Station;
using fixture::StationDef;
using fixture::World;

namespace {

namespace f = paths::face;

// Stands for the sprite a layer carries in the built scene before the game paints it. Rows expect
// it where opening must not repaint, such as the nose when Nas is 0.
std::string left(const std::string& layer) { return "authored/" + layer; }

// The sprite the close-up shows on a drawn layer for the doll's values.
std::string closeup(const Character& d, const std::string& layer) {
    // Recomputes the expected path from the doll alone, so random play needs no record of earlier
    // presses. The names are compared one by one, and the first match returns.
    if (layer == "Culoare") return f::skin(d.Culoare);
    // Two fields meet here: the eye shape picks the folder and the skin picks the shade. FormaOchi
    // 3 with Culoare 2 gives Forma3/formaOchi3-nuanta2, so a change of either field outdates the
    // sprite.
    if (layer == "Ochi") return f::eyes(d.FormaOchi, d.Culoare);
    if (layer == "Nas") return f::nose(d.Nas, d.Culoare);
    if (layer == "Gura") return f::lips(d.FormaGura, d.MakeupRuj);
    if (layer == "Sprancene") return f::brows(d.Sprancene, d.MakeupSprancene);
    // Lenses, eyeshadow and lashes also take their folder from FormaOchi, which is why one eye
    // shape press has to repaint four layers.
    if (layer == "Lentile") return f::lenses(d.FormaOchi, d.MakeupLentile);
    if (layer == "Fard") return f::eyeshadow(d.FormaOchi, d.MakeupFard);
    if (layer == "Gene") return f::lashes(d.FormaOchi);
    if (layer == "Blush") return f::blush(d.MakeupBlush);
    // A name that matched nothing above ends here, so a misspelt layer would be compared with the
    // hair sprite instead of being reported.
    return f::hair(d.Coafura);
}

// The layers random play checks. Coafura is left out because neither table holds it: the doll
// keeps hair 0 there, and opening leaves hair 0 with its authored sprite, not one built from the
// value.
const char* const kLayers[] = {"Culoare", "Ochi", "Nas", "Gura", "Sprancene", "Lentile", "Fard", "Gene", "Blush"};

// The order is that of the categories: entry k belongs to category k + 1, so the lip shape
// (category 2) comes before the nose (category 3). Tests index the result with category - 1.
std::array<int, 5> face_table(const Character& d) { return {d.Culoare, d.FormaGura, d.Nas, d.FormaOchi, d.Sprancene}; }
// Same layout for the makeup scene: lipstick, brow colour, eyeshadow, blush, eye colour for
// categories 1 to 5.
std::array<int, 5> makeup_table(const Character& d) {
    return {d.MakeupRuj, d.MakeupSprancene, d.MakeupFard, d.MakeupBlush, d.MakeupLentile};
}

// Starts from a default Character, lets the callable change the fields a row cares about and
// returns it by value, so a table row can state its doll inline.
template <class F>
Character with(F f) {
    Character c;
    f(c);
    return c;
}

}  // namespace

// The scene that opens decides which five doll fields the one table mirrors; a scene of another
// name leaves it alone. Both effects start silent.
TEST(LoadMakeupOpen, TableFollowsTheScene) {
    struct Row { int scene; std::array<int, 5> table; };
    // Scenes 2 and 3 expect the face and makeup fields of the doll below. Scene 6 expects the
    // filler nines to survive.
    for (const Row r : {Row{2, {1, 2, 3, 4, 5}}, Row{3, {5, 4, 3, 2, 1}}, Row{6, {9, 9, 9, 9, 9}}}) {
        SCOPED_TRACE(r.scene);
        World w;
        // Scene 6 gets the same objects as a face station, so what differs from scene 2 is the
        // scene itself, not a missing component.
        w.build[6] = [](rt::Scene& s) { fixture::build_station(s, StationDef{.station = Station::Face}); };
        // The face fields read 1 to 5 in table order and the makeup fields 5 to 1, so a swapped
        // entry or the wrong set of five shows up in the comparison.
        w.doll() = with([](Character& c) {
            c.Culoare = 1; c.FormaGura = 2; c.Nas = 3; c.FormaOchi = 4; c.Sprancene = 5;
            c.MakeupRuj = 5; c.MakeupSprancene = 4; c.MakeupFard = 3; c.MakeupBlush = 2; c.MakeupLentile = 1;
        });
        // The table is static and not part of the scene, so it is filled before opening with a
        // value that no doll field here holds. A nine left afterwards means the entry was not
        // written.
        LoadMakeup::NumarElemente = {9, 9, 9, 9, 9};
        // Starts away from 1, so that the check below proves opening selects the first category.
        SelectMenuScript::CurrentMenu = 4;
        w.open(r.scene);
        EXPECT_EQ(LoadMakeup::NumarElemente, r.table);
        EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
        for (const char* e : {"Particule", "PartBuze"}) {
            EXPECT_FALSE(w.effect(e).emission()) << e;
            EXPECT_EQ(w.effect(e).play_count(), 0) << e;
        }
        // Table values count items from 1 and buttons from 0: scene 2 has 1 in entry 0 and
        // highlights button 0, scene 3 has 5 and highlights button 4. Scene 6 is skipped because
        // its 9 is mere filler.
        if (r.scene != 6) { EXPECT_EQ(w.highlighted(), std::vector<int>{r.table[0] - 1}); }
    }
}

// One layer of the close-up after the scene opens, given the doll and the authored look: the hair,
// nose, eyeshadow and blush of 0 stay as authored, the nose's visibility is never changed, the eyes
// are shown or hidden by the eye shape.
TEST(LoadMakeupOpen, EachLayer) {
    // authored_shown is the layer's visibility before opening; sprite and shown are what must hold
    // afterwards.
    struct Row {
        const char* layer;
        Character doll;
        bool authored_shown;
        std::string sprite;
        bool shown;
    };
    // Visibility is tested from the opposite start where opening must change it: eyes of shape 0
    // start shown and end hidden, shape 3 starts hidden and ends shown. The last blush row goes
    // one past the last item: no sprite is found, yet the layer is still shown.
    const std::vector<Row> rows = {
        {"Culoare", {}, true, "Sprites/ElementeMakeup/pers_nuanta0", true},
        {"Culoare", with([](Character& c) { c.Culoare = 4; }), true, "Sprites/ElementeMakeup/pers_nuanta4", true},
        {"Coafura", {}, true, left("Coafura"), true},
        {"Coafura", with([](Character& c) { c.Coafura = 5; }), true, "Sprites/ElementeMakeup/L2_coafura5", true},
        {"Ochi", {}, true, "Sprites/ElementeMakeup/Forma0/formaOchi0-nuanta0", false},
        {"Ochi", with([](Character& c) { c.FormaOchi = 3; c.Culoare = 2; }), false,
         "Sprites/ElementeMakeup/Forma3/formaOchi3-nuanta2", true},
        {"Lentile", with([](Character& c) { c.FormaOchi = 3; c.MakeupLentile = 4; }), true,
         "Sprites/ElementeMakeup/Forma3/formaOchi3-lentila4", true},
        {"Gene", with([](Character& c) { c.FormaOchi = 3; }), true, "Sprites/ElementeMakeup/Forma3/geneFormaOchi3", true},
        {"Gene", {}, true, "Sprites/ElementeMakeup/Forma0/geneFormaOchi0", true},
        {"Sprancene", with([](Character& c) { c.Sprancene = 2; c.MakeupSprancene = 5; }), true,
         "Sprites/ElementeMakeup/Forma2/Sprancene2_nuanta5", true},
        {"Gura", {}, true, "Sprites/ElementeMakeup/Forma0/buzeForma0-0", true},
        {"Gura", with([](Character& c) { c.FormaGura = 2; c.MakeupRuj = 3; }), true,
         "Sprites/ElementeMakeup/Forma2/buzeForma2-3", true},
        {"Nas", {}, true, left("Nas"), true},
        {"Nas", with([](Character& c) { c.Culoare = 2; }), false, left("Nas"), false},
        {"Nas", with([](Character& c) { c.Nas = 3; c.Culoare = 2; }), false, "Sprites/ElementeMakeup/Forma3/nas3-nuanta2", false},
        {"Nas", with([](Character& c) { c.Nas = 3; }), true, "Sprites/ElementeMakeup/Forma3/nas3-nuanta0", true},
        {"Fard", {}, false, left("Fard"), false},
        {"Fard", {}, true, left("Fard"), true},
        {"Fard", with([](Character& c) { c.FormaOchi = 3; c.MakeupFard = 2; }), false,
         "Sprites/ElementeMakeup/Forma3/fardFormaOchi3-2", true},
        {"Blush", {}, false, left("Blush"), false},
        {"Blush", with([](Character& c) { c.MakeupBlush = 4; }), false, "Sprites/ElementeMakeup/E_blush4", true},
        {"Blush", with([](Character& c) { c.MakeupBlush = fixture::kFaceItems + 1; }), false, "<none>", true},
    };
    // The same rows run in both scenes, since the close-up is painted alike whichever of the two
    // opens.
    for (Station st : {Station::Face, Station::Makeup}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(fixture::tab_name(st)) + " " + r.layer + " -> " + r.sprite);
            World w;
            StationDef def;
            // Replaces the whole hidden set, so the layer under test is the one thing that may
            // start hidden.
            def.hidden = r.authored_shown ? std::set<std::string>{} : std::set<std::string>{r.layer};
            w.station(st, def);
            // The doll must be dressed before the scene opens, because opening is what reads it.
            w.doll() = r.doll;
            w.open(st);
            EXPECT_EQ(w.sprite(r.layer), r.sprite);
            EXPECT_EQ(w.shown(r.layer), r.shown);
            // Opening reads the doll without correcting it; even the blush number past the last
            // item must stay as it was.
            EXPECT_EQ(w.doll(), r.doll);
            // The streamed front() is evaluated only when the check fails, so an empty log does
            // not reach it.
            EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
        }
    }
}

// One item press in either scene: the doll field it toggles, the layers it repaints (sprite and
// visibility afterwards), the table entry it writes and the effect it plays.
TEST(LoadMakeupItems, OnePress) {
    // layers lists just the layers a row checks; others are not compared. effect also tells the
    // direction of the press: a name means the item is put on, nullptr that it is taken off.
    // hidden comes last with a default so that most rows can omit it.
    struct Row {
        const char* name;
        Station station;
        Character doll;
        int category, button;
        std::map<std::string, std::pair<std::string, bool>> layers;  // sprite, shown
        const char* effect;  // nullptr: none plays
        std::set<std::string> hidden = fixture::default_hidden(Station::Face);
    };
    const Station F = Station::Face, M = Station::Makeup;
    // Button b stands for item b + 1, and pressing the worn item takes it off. In "eye shape off"
    // button 2 meets FormaOchi 3, so the field becomes 0: lenses, eyeshadow and lashes move to
    // Forma0, while the eye layer keeps its Forma3 sprite and is hidden. Rows with their own
    // hidden set need the nose visible from the start.
    const std::vector<Row> rows = {
        {"skin on, nose and eyes repainted but left hidden", F, {}, 1, 0,
         {{"Culoare", {"Sprites/ElementeMakeup/pers_nuanta1", true}},
          {"Sprancene", {"Sprites/ElementeMakeup/Forma0/Sprancene0_nuanta0", true}},
          {"Nas", {"Sprites/ElementeMakeup/Forma0/nas0-nuanta1", false}},
          {"Ochi", {"Sprites/ElementeMakeup/Forma0/formaOchi0-nuanta1", false}}},
         "Particule"},
        {"skin off", F, with([](Character& c) { c.Culoare = 1; c.Nas = 2; c.FormaOchi = 3; }), 1, 0,
         {{"Culoare", {"Sprites/ElementeMakeup/pers_nuanta0", true}},
          {"Nas", {"Sprites/ElementeMakeup/Forma2/nas2-nuanta0", true}},
          {"Ochi", {"Sprites/ElementeMakeup/Forma3/formaOchi3-nuanta0", true}}},
         nullptr, {"Fard", "Blush"}},
        {"lip shape", F, with([](Character& c) { c.MakeupRuj = 4; }), 2, 2,
         {{"Gura", {"Sprites/ElementeMakeup/Forma3/buzeForma3-4", true}}}, "PartBuze"},
        {"nose on", F, with([](Character& c) { c.Culoare = 5; }), 3, 1,
         {{"Nas", {"Sprites/ElementeMakeup/Forma2/nas2-nuanta5", true}}}, "Particule"},
        {"nose off keeps its sprite, hidden", F, with([](Character& c) { c.Nas = 2; }), 3, 1,
         {{"Nas", {"Sprites/ElementeMakeup/Forma2/nas2-nuanta0", false}}}, nullptr, {}},
        {"eye shape on", F, with([](Character& c) { c.MakeupLentile = 2; }), 4, 2,
         {{"Ochi", {"Sprites/ElementeMakeup/Forma3/formaOchi3-nuanta0", true}},
          {"Lentile", {"Sprites/ElementeMakeup/Forma3/formaOchi3-lentila2", true}},
          {"Fard", {"Sprites/ElementeMakeup/Forma3/fardFormaOchi3-0", false}},
          {"Gene", {"Sprites/ElementeMakeup/Forma3/geneFormaOchi3", true}}},
         "Particule"},
        {"eye shape off: shape 0 everywhere", F, with([](Character& c) { c.FormaOchi = 3; c.MakeupLentile = 2; c.MakeupFard = 1; }),
         4, 2,
         {{"Ochi", {"Sprites/ElementeMakeup/Forma3/formaOchi3-nuanta0", false}},
          {"Lentile", {"Sprites/ElementeMakeup/Forma0/formaOchi0-lentila2", true}},
          {"Fard", {"Sprites/ElementeMakeup/Forma0/fardFormaOchi0-1", true}},
          {"Gene", {"Sprites/ElementeMakeup/Forma0/geneFormaOchi0", true}}},
         nullptr},
        {"brow shape", F, with([](Character& c) { c.MakeupSprancene = 3; }), 5, 4,
         {{"Sprancene", {"Sprites/ElementeMakeup/Forma5/Sprancene5_nuanta3", true}}}, "Particule"},
        {"lipstick", M, with([](Character& c) { c.FormaGura = 2; }), 1, 2,
         {{"Gura", {"Sprites/ElementeMakeup/Forma2/buzeForma2-3", true}}}, "PartBuze"},
        {"lipstick off", M, with([](Character& c) { c.FormaGura = 2; c.MakeupRuj = 3; }), 1, 2,
         {{"Gura", {"Sprites/ElementeMakeup/Forma2/buzeForma2-0", true}}}, nullptr},
        {"brow colour", M, with([](Character& c) { c.Sprancene = 1; }), 2, 3,
         {{"Sprancene", {"Sprites/ElementeMakeup/Forma1/Sprancene1_nuanta4", true}}}, "Particule"},
        {"eyeshadow in the eye shape's folder", M, with([](Character& c) { c.FormaOchi = 3; }), 3, 1,
         {{"Fard", {"Sprites/ElementeMakeup/Forma3/fardFormaOchi3-2", true}}}, "Particule"},
        {"eyeshadow off keeps its sprite, hidden", M, with([](Character& c) { c.FormaOchi = 3; c.MakeupFard = 2; }), 3, 1,
         {{"Fard", {"Sprites/ElementeMakeup/Forma3/fardFormaOchi3-2", false}}}, nullptr},
        {"blush", M, {}, 4, 3, {{"Blush", {"Sprites/ElementeMakeup/E_blush4", true}}}, "Particule"},
        {"blush off", M, with([](Character& c) { c.MakeupBlush = 4; }), 4, 3,
         {{"Blush", {"Sprites/ElementeMakeup/E_blush4", false}}}, nullptr},
        {"eye colour", M, with([](Character& c) { c.FormaOchi = 2; }), 5, 0,
         {{"Lentile", {"Sprites/ElementeMakeup/Forma2/formaOchi2-lentila1", true}}}, "Particule"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w;
        StationDef def;
        def.hidden = r.hidden;
        w.station(r.station, def);
        w.doll() = r.doll;
        w.open(r.station);
        // Copied after opening, which fills the table, and before the press, so the difference is
        // the press alone.
        const auto table_before = LoadMakeup::NumarElemente;
        // The tab comes first because the selected category decides which field the item button
        // writes.
        w.tab(r.category);
        w.item(r.button);

        const auto table = r.station == F ? face_table(w.doll()) : makeup_table(w.doll());
        const int value = table[static_cast<std::size_t>(r.category - 1)];
        // Lipstick shows both directions: button 2 turns MakeupRuj 0 into 3, and a doll already at
        // 3 goes back to 0.
        EXPECT_EQ(value, r.effect ? r.button + 1 : 0) << "the item is put on, or taken off";
        EXPECT_EQ(LoadMakeup::NumarElemente, table);
        // As the table also equals the doll's fields, this shows that the press left the scene's
        // other four fields alone.
        for (int k = 0; k < 5; ++k) {
            if (k != r.category - 1) { EXPECT_EQ(LoadMakeup::NumarElemente[k], table_before[k]) << k; }
        }
        for (const auto& [layer, look] : r.layers) {
            EXPECT_EQ(w.sprite(layer), look.first) << layer;
            EXPECT_EQ(w.shown(layer), look.second) << layer;
        }
        for (const char* e : {"Particule", "PartBuze"}) {
            // The null test must stay first: comparing a std::string with a null pointer is
            // undefined behaviour.
            const bool expected = r.effect && std::string(e) == r.effect;
            EXPECT_EQ(w.effect(e).play_count(), expected ? 1 : 0) << e;
            EXPECT_EQ(w.effect(e).emission(), expected) << e;
        }
        // Taking an item off leaves no button highlighted, so a value of 0 expects an empty list.
        EXPECT_EQ(w.highlighted(), value ? std::vector<int>{r.button} : std::vector<int>{});
    }
}

// Blush 4, blush 4 again, then blush 1: shown, hidden with entry 3 at 0, shown again.
TEST(LoadMakeupItems, BlushOnOffOn) {
    World w;
    w.open(Station::Makeup);
    w.tab(4);
    w.item(3);
    EXPECT_TRUE(w.shown("Blush"));
    // Button 3 is blush 4, which is now worn, so this second press takes it off.
    w.item(3);
    EXPECT_FALSE(w.shown("Blush"));
    EXPECT_EQ(w.doll().MakeupBlush, 0);
    EXPECT_EQ(LoadMakeup::NumarElemente[3], 0);
    // A different item after the hidden state must both swap the sprite and show the layer again.
    w.item(0);
    EXPECT_TRUE(w.shown("Blush"));
    EXPECT_EQ(w.sprite("Blush"), "Sprites/ElementeMakeup/E_blush1");
    // The first and third presses put something on and play the effect; the second, which took the
    // blush off, adds nothing.
    EXPECT_EQ(w.effect("Particule").play_count(), 2);
}

// A category the scene does not have, or a button number below 0, changes nothing and says so once.
TEST(LoadMakeupItems, OutOfRangeChangesNothing) {
    struct Row { Station station; int menu; int id; const char* log; };
    // Valid categories run from 1 to 5, so 0, 6 and -1 fall outside. The last two rows keep
    // category 1 valid to test the button number on its own.
    for (const Row r : {Row{Station::Face, 0, 0, "no face category 0"}, Row{Station::Face, 6, 0, "no face category 6"},
                        Row{Station::Makeup, 6, 0, "no makeup category 6"}, Row{Station::Makeup, -1, 0, "no makeup category -1"},
                        Row{Station::Face, 1, -1, "ignores button number -1"},
                        Row{Station::Makeup, 1, -7, "ignores button number -7"}}) {
        SCOPED_TRACE(r.log);
        World w;
        // Skin and lipstick are the first category of their scenes. Starting them at 2 makes a
        // stray toggle or reset visible.
        w.doll().Culoare = 2;
        w.doll().MakeupRuj = 2;
        w.open(r.station);
        const Character before = w.doll();
        const auto table = LoadMakeup::NumarElemente;
        rt::capture_log(true);
        // Set after opening, which would put it back to 1. Writing it directly and calling the
        // component skips the tabs and item buttons, so numbers out of range can get through.
        SelectMenuScript::CurrentMenu = r.menu;
        auto* c = w.object("Doll").get<LoadMakeup>();
        // The scenes have separate handlers: ChangeItem for the face, ChangeItem2 for makeup.
        if (r.station == Station::Face) c->ChangeItem(r.id);
        else c->ChangeItem2(r.id);
        EXPECT_EQ(w.doll(), before);
        EXPECT_EQ(LoadMakeup::NumarElemente, table);
        EXPECT_EQ(w.effect("Particule").play_count() + w.effect("PartBuze").play_count(), 0);
        // Stops the test on a wrong count, because the next line reads entry 0.
        ASSERT_EQ(rt::captured_log().size(), 1u);
        EXPECT_NE(rt::captured_log()[0].find(r.log), std::string::npos) << rt::captured_log()[0];
    }
}

// Long random play through the face scene, then the makeup scene, then the face scene again: the
// table always mirrors the open scene's fields, every drawn layer shows what the doll's values
// name, the eyes, eyeshadow and blush are drawn exactly when chosen, and the highlight marks the
// chosen item of the selected category.
TEST(LoadMakeupItems, RandomPlayKeepsInvariants) {
    // One world serves the three openings, so the doll carries its look along and the last face
    // scene opens on values chosen earlier.
    World w;
    // The fixed seed repeats the same presses on each run, so a press number in a failure message
    // can be reproduced.
    std::mt19937 rng(7);
    for (Station st : {Station::Face, Station::Makeup, Station::Face}) {
        w.open(st);
        const bool face = st == Station::Face;
        ASSERT_EQ(LoadMakeup::NumarElemente, face ? face_table(w.doll()) : makeup_table(w.doll()));
        // Follows the selected category on the test's side; it restarts at 1 because opening a
        // scene selects the first one.
        int category = 1;
        for (int press = 0; press < 1500; ++press) {
            // About one step in four changes the tab and the rest press an item. With five
            // buttons, the worn item is hit often enough to exercise taking off as well.
            if (rng() % 4 == 0) {
                category = 1 + static_cast<int>(rng() % 5);
                w.tab(category);
            } else {
                w.item(static_cast<int>(rng() % 5));
            }
            const Character& d = w.doll();
            ASSERT_EQ(LoadMakeup::NumarElemente, face ? face_table(d) : makeup_table(d)) << press;
            for (const char* layer : kLayers) {
                // Hidden layers are skipped since they may keep an old sprite: after nose 2 is
                // taken off the layer still holds nas2, while the doll's value names nose 0.
                if (w.shown(layer)) { ASSERT_EQ(w.sprite(layer), closeup(d, layer)) << layer << " press " << press; }
            }
            // The nose is missing from these three checks because opening does not set its
            // visibility, so it need not match Nas.
            ASSERT_EQ(w.shown("Ochi"), d.FormaOchi != 0);
            ASSERT_EQ(w.shown("Fard"), d.MakeupFard != 0);
            ASSERT_EQ(w.shown("Blush"), d.MakeupBlush != 0);
            // The value counts from 1, so item 3 expects button 2 highlighted and 0 expects none.
            const int v = LoadMakeup::NumarElemente[static_cast<std::size_t>(category - 1)];
            ASSERT_EQ(w.highlighted(), v ? std::vector<int>{v - 1} : std::vector<int>{});
        }
    }
    EXPECT_TRUE(rt::captured_log().empty()) << rt::captured_log().front();
}
