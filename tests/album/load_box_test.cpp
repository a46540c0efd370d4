// The album viewer: opening on the newest doll, browsing with wrap-around, every deletion case,
// an empty album, and the portrait painted the same for a doll whatever doll was shown before.
#include <gtest/gtest.h>

#include <sstream>

#include "AlbumFixture.h"
#include "ViewerScene.h"
#include "album/LoadBox.h"
#include "album/SerilizeElements.h"

namespace {

using album_test::album_of_skins;

// Shared base of the viewer tests. A test plants an album file, calls open() to load the scene,
// clicks the scene's buttons, then compares the doll on screen, the file and LoadBox's own state.
// An album planted after the panel has opened is not what the viewer holds in memory.
class Viewer : public album_test::AlbumFixture {
protected:
    // The engine member below is built before this body runs, so the sprites are written after the
    // engine exists but before a test loads a scene.
    Viewer() { album_test::write_portrait_sprites(tmp / "res"); }

    // Loads the scene with the album panel open (the viewer's creation step runs at once).
    void open(bool panel_open = true, bool with_undo = false) {
        // The build callback runs when the scene loads, not here. It takes the two flags by value
        // and sets scene and store afresh, so a test may call open() again and work with the new
        // scene.
        engine.set_build_list({{"LS", [this, panel_open, with_undo](rt::Scene& s) {
                                    scene.build(s, panel_open, with_undo);
                                    store = &s.add_root("Album").add<SerilizeElements>();
                                }}});
        engine.load_scene_now(0);
    }
    // The doll shown, by its skin tone (the stand-in album's dolls differ in skin tone).
    int shown_skin() const {
        // The sprite's name ends in the skin tone, so the prefix followed by 2 gives 2. rfind from
        // position 0 tests just the start of the name; a hidden layer or another sprite gives -1.
        const std::string prefix = "Sprites/ElementeDressup/L3_pers_nuanta";
        auto p = scene.layer_sprite("Culoare");
        if (!scene.layer_shown("Culoare") || p.rfind(prefix, 0) != 0) return -1;
        return std::stoi(p.substr(prefix.size()));
    }
    // Clicks the buttons of a comma-separated list in order. An empty string holds no names, so a
    // case with nothing to press passes "".
    void press(const std::string& presses) {
        std::istringstream in(presses);
        std::string name;
        while (std::getline(in, name, ',')) button(name).click();
    }
    ui::Button& button(const std::string& name) const {
        if (name == "Next") return *scene.next;
        if (name == "Prev") return *scene.prev;
        if (name == "Delete") return *scene.del;
        throw std::out_of_range(name);
    }
    // Reads through LoadData and not from LoadBox::S, so it tells what is stored even where the
    // viewer's own copy differs. Oldest doll first.
    std::vector<int> skins_in_file() const {
        std::vector<int> out;
        for (auto& c : SerilizeElements::LoadData().Poze) out.push_back(c.Culoare);
        return out;
    }
    bool arrows_usable() const {
        EXPECT_EQ(scene.next->interactable(), scene.prev->interactable());
        return scene.next->interactable();
    }

    // With a fixed step, frame time advances by the same amount at each step(), which lets the
    // undo test count seconds in frames.
    rt::Engine engine{rt::EngineOptions{.resources = tmp / "res", .fixed_step = true}};
    album_test::ViewerScene scene;
    SerilizeElements* store = nullptr;
};

// Browsing: the dolls shown after opening and after each press.
struct BrowseCase {
    const char* name;
    std::vector<int> album;   // skin tones, oldest first
    const char* presses;
    std::vector<int> shown;   // on opening, then after each press
    friend void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }
};
class ViewerBrowsing : public Viewer, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(ViewerBrowsing, ShowsTheNewestFirstAndWrapsAround) {
    const auto& c = GetParam();
    plant_album(album_of_skins(c.album));
    open();
    std::vector<int> shown{shown_skin()};
    // press() would click through the whole list at once; the loop is spelled out here to note the
    // doll after each click.
    std::istringstream in(c.presses);
    std::string name;
    while (std::getline(in, name, ',')) {
        button(name).click();
        shown.push_back(shown_skin());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(arrows_usable(), c.album.size() != 1);
    EXPECT_EQ(album_text(), album_of_skins(c.album)) << "browsing writes nothing";
}

// With three dolls the viewer opens at index 2. Next goes to 1, 0 and wraps to 2, showing tones 2,
// 1, 3; Prev wraps first, to 0, showing 1, 2, 3. With one doll the arrows are off and clicking
// them leaves it in place.
INSTANTIATE_TEST_SUITE_P(
    Album, ViewerBrowsing,
    ::testing::Values(BrowseCase{"NextStepsToOlderDolls", {1, 2, 3}, "Next,Next,Next", {3, 2, 1, 3}},
                      BrowseCase{"PrevStepsToNewerDolls", {1, 2, 3}, "Prev,Prev,Prev", {3, 1, 2, 3}},
                      BrowseCase{"TwoDollsBackAndForth", {1, 2}, "Next,Prev,Prev,Next", {2, 1, 2, 1, 2}},
                      BrowseCase{"OneDollArrowsOff", {5}, "Next,Prev", {5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting while more than one doll is kept: the file, the doll shown next and the arrows.
struct DeleteCase {
    const char* name;
    std::vector<int> album;
    const char* browse;  // presses before Delete
    std::vector<int> file_after;
    // A skin tone, while position_after is an index into the shortened album with the oldest doll
    // at 0.
    int shown_after;
    int position_after;
    bool arrows_after;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};
class ViewerDeleting : public Viewer, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(ViewerDeleting, RemovesTheDollShownAndShowsItsNeighbour) {
    const auto& c = GetParam();
    plant_album(album_of_skins(c.album));
    open();
    press(c.browse);
    scene.del->click();
    EXPECT_EQ(skins_in_file(), c.file_after);
    EXPECT_EQ(shown_skin(), c.shown_after);
    EXPECT_EQ(LoadBox::NrCurent, c.position_after);
    EXPECT_EQ(arrows_usable(), c.arrows_after);
    EXPECT_TRUE(scene.panel->shown());
}

// The viewer moves to the next older doll: deleting index 2 of three leaves it at 1, deleting
// index 1 leaves it at 0. The oldest has no older neighbour, so index 0 stays and now holds the
// doll that came after: {1, 2, 3} becomes {2, 3}, showing 2.
INSTANTIATE_TEST_SUITE_P(
    Album, ViewerDeleting,
    ::testing::Values(DeleteCase{"NewestOfThree", {1, 2, 3}, "", {1, 2}, 2, 1, true},
                      DeleteCase{"MiddleOfThree", {1, 2, 3}, "Next", {1, 3}, 1, 0, true},
                      DeleteCase{"OldestOfThree", {1, 2, 3}, "Next,Next", {2, 3}, 2, 0, true},
                      DeleteCase{"OldestOfTwo", {1, 2}, "Next", {2}, 2, 0, false},
                      DeleteCase{"NewestOfTwo", {1, 2}, "", {1}, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Viewer, DeletingTheLastDollEmptiesTheAlbumAndClosesThePanel) {
    prefs->set_int("LevelMax", 4);
    plant_album(album_of_skins({4}));
    open();
    scene.del->click();
    EXPECT_EQ(album_text(), "{\"Poze\":[]}");
    EXPECT_EQ(prefs->get_int("LevelMax"), 3);
    EXPECT_FALSE(scene.my_dolls->interactable());
    EXPECT_FALSE(scene.panel->shown());
    // The file is empty but the viewer still holds one doll, so NrCurent at 0 remains a valid
    // index into its copy.
    EXPECT_EQ(LoadBox::S.Poze.size(), 1u) << "the viewer's copy is left as it was";
    EXPECT_EQ(LoadBox::NrCurent, 0);
}

// Undo, for five seconds of frame time after a deletion: the doll goes back where it was and the
// album is written whole again.
struct UndoCase {
    const char* name;
    std::vector<int> album;
    const char* browse;  // presses before Delete
    int position;        // of the doll deleted
    friend void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }
};
class ViewerUndo : public Viewer, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(ViewerUndo, PutsTheDollBackWhereItWas) {
    const auto& c = GetParam();
    plant_album(album_of_skins(c.album));
    open(true, /*with_undo=*/true);
    EXPECT_FALSE(scene.undo->object().shown()) << "nothing to undo yet";
    press(c.browse);
    scene.del->click();
    ASSERT_TRUE(scene.undo->object().shown());
    ASSERT_EQ(skins_in_file().size(), c.album.size() - 1) << "deleted and written at once";
    engine.step();
    scene.undo->click();
    EXPECT_EQ(skins_in_file(), c.album);
    // Written whole: every doll with all 26 members, as the album store writes them.
    const auto text = album_text().value_or("");
    // Each doll is expected to hold one "Rama" member, so the count shows that the returned doll
    // and its neighbours were all written with it. Searching from at + 1 moves past the last
    // match; a missing file gives empty text and a count of 0.
    std::size_t whole = 0;
    for (auto at = text.find("\"Rama\":"); at != std::string::npos; at = text.find("\"Rama\":", at + 1)) ++whole;
    EXPECT_EQ(whole, c.album.size()) << text;
    EXPECT_EQ(shown_skin(), c.album[c.position]);
    EXPECT_EQ(LoadBox::NrCurent, c.position);
    EXPECT_EQ(arrows_usable(), c.album.size() != 1);
    EXPECT_FALSE(scene.undo->object().shown());
    // The first undo used up the remembered doll; putting it in again would file it twice.
    scene.undo->click();  // a second time: nothing more comes back
    EXPECT_EQ(skins_in_file(), c.album);
}

INSTANTIATE_TEST_SUITE_P(
    Album, ViewerUndo,
    ::testing::Values(UndoCase{"NewestOfThree", {1, 2, 3}, "", 2}, UndoCase{"MiddleOfThree", {1, 2, 3}, "Next", 1},
                      UndoCase{"OldestOfThree", {1, 2, 3}, "Next,Next", 0}, UndoCase{"OldestOfTwo", {1, 2}, "Next", 0},
                      UndoCase{"TheOnlyDoll", {4}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The last doll: the panel shows no doll while the deletion can be undone, then closes; undone, the
// progress and the album card are as they were.
TEST_F(Viewer, TheLastDollCanComeBackUntilThePanelCloses) {
    prefs->set_int("LevelMax", 4);
    plant_album(album_of_skins({4}));
    // The same deletion as in the test without an undo button, but here the panel has to stay open
    // or the undo could not be reached.
    open(true, true);
    scene.del->click();
    EXPECT_EQ(album_text(), "{\"Poze\":[]}");
    EXPECT_EQ(prefs->get_int("LevelMax"), 3);
    EXPECT_FALSE(scene.my_dolls->interactable());
    EXPECT_TRUE(scene.panel->shown()) << "waits for the undo";
    EXPECT_FALSE(scene.layer_shown("Culoare"));
    EXPECT_FALSE(scene.del->interactable());
    scene.undo->click();
    EXPECT_EQ(skins_in_file(), std::vector<int>{4});
    EXPECT_EQ(prefs->get_int("LevelMax"), 4);
    EXPECT_TRUE(scene.my_dolls->interactable());
    EXPECT_TRUE(scene.del->interactable());
    EXPECT_EQ(shown_skin(), 4);
    EXPECT_TRUE(scene.panel->shown());
}

TEST_F(Viewer, TheUndoLastsFiveSecondsOfFrameTimeAndThenTheDeletionStays) {
    // At 24 frames a second, five seconds are 120 frames. After 119 steps the undo is still
    // offered; the two steps that follow make 121, so the end is checked just past the time and
    // not on the exact frame.
    engine.set_target_fps(24);
    prefs->remove("LevelMax");
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last doll" : "one of two");
        plant_album(album_of_skins(last ? std::vector<int>{4} : std::vector<int>{1, 2}));
        open(true, true);
        scene.del->click();
        for (int f = 0; f < 5 * 24 - 1; ++f) engine.step();
        EXPECT_TRUE(scene.undo->object().shown());
        EXPECT_TRUE(scene.panel->shown());
        engine.step();
        engine.step();
        EXPECT_FALSE(scene.undo->object().shown());
        EXPECT_EQ(scene.panel->shown(), !last) << "after the last doll the panel closes now";
        // A late click on the hidden button has to change nothing: of {1, 2} the newest was
        // deleted, so {1} stays in the file.
        scene.undo->click();
        EXPECT_EQ(skins_in_file(), last ? std::vector<int>{} : std::vector<int>{1});
    }
    EXPECT_FALSE(prefs->has_key("LevelMax") && prefs->get_int("LevelMax") != 3);
}

TEST_F(Viewer, ClosingThePanelKeepsTheDeletion) {
    plant_album(album_of_skins({1, 2}));
    open(true, true);
    scene.del->click();
    scene.panel->hide();
    scene.undo->click();
    EXPECT_EQ(skins_in_file(), std::vector<int>{1});
    scene.panel->show();
    EXPECT_FALSE(scene.undo->object().shown()) << "opened again: nothing to undo";
}

TEST_F(Viewer, AFailedDeletionKeepsTheFileAndTheDollShown) {
    plant_album(album_of_skins({1, 2, 3}));
    open();
    // Cut off inside the array, so it cannot be parsed. By the time it is planted the viewer
    // already holds three good dolls in memory.
    const std::string damaged = "{\"Poze\":[{\"Culoare\":1},";
    plant_album(damaged);  // damaged behind the viewer's back
    scene.del->click();
    EXPECT_EQ(album_text(), damaged);
    EXPECT_EQ(shown_skin(), 3);
    EXPECT_EQ(LoadBox::NrCurent, 2);
    EXPECT_EQ(LoadBox::S.Poze.size(), 3u);
}

TEST_F(Viewer, AnEmptyAlbumShowsNoDollAndKeepsItsButtonsOff) {
    prefs->set_int("LevelMax", 4);
    // No album was planted, so there is no file; neither opening the panel nor the presses below
    // may create one.
    open();
    for (auto& [name, member] : kLoadBoxLayers) EXPECT_FALSE(scene.layer_shown(std::string(name))) << name;
    EXPECT_FALSE(scene.next->interactable());
    EXPECT_FALSE(scene.prev->interactable());
    EXPECT_FALSE(scene.del->interactable());
    EXPECT_FALSE(scene.my_dolls->interactable());
    press("Next,Prev,Delete");  // a handler invoked anyway must not read past the end
    EXPECT_FALSE(std::filesystem::exists(album_file()));
    EXPECT_EQ(prefs->get_int("LevelMax"), 4);
    EXPECT_FALSE(rt::log_contains("error in"));
}

TEST_F(Viewer, ReadsTheAlbumWhenThePanelFirstOpens) {
    open(/*panel_open=*/false);
    *CharacterInit::Personaj = album_test::numbered_doll(4);
    store->SaveDataAddElement();
    *CharacterInit::Personaj = album_test::numbered_doll(5);
    store->SaveDataAddElement();
    // Both dolls were filed after the scene had loaded with no album. A viewer that read the file
    // at load would show nothing; reading at the first opening finds two, with the newest at index
    // 1.
    scene.panel->show();
    EXPECT_EQ(shown_skin(), 5);
    EXPECT_EQ(LoadBox::NrCurent, 1);
    EXPECT_TRUE(arrows_usable());
}

// What each layer shows for a doll: shown or hidden, and the sprite it holds when shown.
struct LayerLook {
    const char* layer;
    bool shown;
    const char* sprite;  // checked only when shown
};

void expect_portrait(const album_test::ViewerScene& scene, const std::vector<LayerLook>& looks, const char* doll) {
    // A look must name all 25 layers, so one left out of a table stops the check here instead of
    // going untested.
    ASSERT_EQ(looks.size(), 25u);
    for (auto& l : looks) {
        EXPECT_EQ(scene.layer_shown(l.layer), l.shown) << doll << ": " << l.layer;
        if (l.shown) {
            EXPECT_EQ(scene.layer_sprite(l.layer), l.sprite) << doll << ": " << l.layer;
        }
    }
}

// The look of a doll with no members at all. Nine layers still show their item 0; the other
// sixteen are hidden. Item 0 can have a different sprite name from a chosen item: L3_coafura0
// here, E_L3_coafura9 on the dressed doll.
const std::vector<LayerLook> kBlankLook = {
    {"Culoare", true, "Sprites/ElementeDressup/L3_pers_nuanta0"},
    {"Mana", true, "Sprites/ElementeDressup/mana_Nuanta0"},
    {"Ochi", false, ""},
    {"Lentile", true, "Sprites/ElementeDressup/Makeup/L3_lentila0_formaOchi0"},
    {"Gene", true, "Sprites/ElementeDressup/Makeup/L3_gene_formaOchi0"},
    {"Sprancene", true, "Sprites/ElementeDressup/Makeup/L3_Sprancene0_nuanta0"},
    {"Gura", true, "Sprites/ElementeDressup/Makeup/L3_forma_buze0-0"},
    {"Nas", false, ""},
    {"Fard", false, ""},
    {"Blush", false, ""},
    {"Bluza", false, ""},
    {"Coliere", false, ""},
    {"Fusta", false, ""},
    {"Coafura", true, "Sprites/ElementeDressup/L3_coafura0"},
    {"Pantaloni", false, ""},
    {"Pantofi", false, ""},
    {"Poseta", false, ""},
    {"Rochii", false, ""},
    {"Jachete", false, ""},
    {"Colanti", false, ""},
    {"Coronite", false, ""},
    {"Cutie", true, "Sprites/ElementeL4/fundal0"},
    {"Rama", true, "Sprites/ElementeL4/rama0"},
    {"Elemente", false, ""},
    {"Sticker", false, ""},
};

// A dressed doll but for her clothes: every item chosen that goes with any of them.
const std::vector<LayerLook> kDressedLook = {
    {"Culoare", true, "Sprites/ElementeDressup/L3_pers_nuanta2"},
    {"Mana", true, "Sprites/ElementeDressup/mana_Nuanta2"},
    {"Ochi", true, "Sprites/ElementeDressup/Makeup/L3_nuanta2_formaOchi3"},
    {"Lentile", true, "Sprites/ElementeDressup/Makeup/L3_lentila4_formaOchi3"},
    {"Gene", true, "Sprites/ElementeDressup/Makeup/L3_gene_formaOchi3"},
    {"Sprancene", true, "Sprites/ElementeDressup/Makeup/L3_Sprancene1_nuanta2"},
    {"Gura", true, "Sprites/ElementeDressup/Makeup/L3_forma_buze2-4"},
    {"Nas", true, "Sprites/ElementeDressup/Makeup/L3_nuanta2_nas1"},
    {"Fard", true, "Sprites/ElementeDressup/Makeup/L3_formaOchi3_fard4"},
    {"Blush", true, "Sprites/ElementeDressup/Makeup/L3_blush5"},
    {"Coliere", true, "Sprites/ElementeDressup/E_colier7"},
    {"Coafura", true, "Sprites/ElementeDressup/E_L3_coafura9"},
    {"Pantofi", true, "Sprites/ElementeDressup/E_pantofi11"},
    {"Poseta", true, "Sprites/ElementeDressup/E_poseta12"},
    {"Jachete", true, "Sprites/ElementeDressup/E_jacheta12"},
    {"Colanti", true, "Sprites/ElementeDressup/E_colanti4"},
    {"Coronite", true, "Sprites/ElementeDressup/E_coronita5"},
    {"Cutie", true, "Sprites/ElementeL4/E_fundal6"},
    {"Rama", true, "Sprites/ElementeL4/E_rama7"},
    {"Elemente", true, "Sprites/ElementeL4/E_elemente8"},
    {"Sticker", true, "Sprites/ElementeL4/E_sticker5"},
};
// Members without the surrounding braces, so that a clothes fragment can be joined on. Several
// sprites in kDressedLook combine two of them: FormaOchi 3 with MakeupLentile 4 gives
// L3_lentila4_formaOchi3, and FormaGura 2 with MakeupRuj 4 gives L3_forma_buze2-4.
const std::string kDressedDoll =
    "\"Culoare\":2,\"FormaGura\":2,\"Nas\":1,\"FormaOchi\":3,\"Sprancene\":1,\"Pantofi\":11,\"Coliere\":7,"
    "\"Coafura\":9,\"Poseta\":12,\"Coronita\":5,\"Colanti\":4,\"Jacheta\":12,\"MakeupRuj\":4,\"MakeupLentile\":4,"
    "\"MakeupFard\":4,\"MakeupSprancene\":2,\"MakeupBlush\":5,\"Cutie\":6,\"Sticker\":5,\"Elemente\":8,\"Rama\":7";

// The three ways a doll wears her clothes: a blouse and a skirt, a blouse and trousers, a dress.
struct Clothes {
    const char* members;  // the album's members for them
    const char* bluza;    // the sprites shown, or nullptr for a hidden layer
    const char* fusta;
    const char* pantaloni;
    const char* rochii;
};
// The portrait test picks these by index, so their order matters: 0 is the skirt, 1 the trousers,
// 2 the dress.
const Clothes kClothes[] = {
    {"\"Bluza\":6,\"Fusta\":8", "Sprites/ElementeDressup/E_bluza6", "Sprites/ElementeDressup/E_fusta8", nullptr, nullptr},
    {"\"Bluza\":6,\"Pantaloni\":10", "Sprites/ElementeDressup/E_bluza6", nullptr, "Sprites/ElementeDressup/E_pantaloni10",
     nullptr},
    {"\"Rochii\":3", nullptr, nullptr, nullptr, "Sprites/ElementeDressup/E_rochita3"},
};

// Completes the 21 common layers with the four for clothes, which makes the 25 that
// expect_portrait asks for. A null sprite becomes a hidden layer, whose empty string is not
// compared.
std::vector<LayerLook> dressed_look(const Clothes& c) {
    std::vector<LayerLook> look = kDressedLook;
    for (auto [layer, sprite] : {std::pair{"Bluza", c.bluza}, {"Fusta", c.fusta}, {"Pantaloni", c.pantaloni}, {"Rochii", c.rochii}})
        look.push_back({layer, sprite != nullptr, sprite ? sprite : ""});
    return look;
}

TEST_F(Viewer, EachDollLooksTheSameWhateverWasShownBefore) {
    // Oldest first: the blank doll, then the three dressed ones; the viewer opens on the dress.
    std::string album = "{\"Poze\":[{}";
    for (const Clothes& c : kClothes) album += ",{" + kDressedDoll + "," + c.members + "}";
    plant_album(album + "]}");
    open();
    const std::vector<std::pair<std::vector<LayerLook>, const char*>> seen = {
        {dressed_look(kClothes[2]), "in a dress"},
        {dressed_look(kClothes[1]), "in trousers after the dress"},
        {dressed_look(kClothes[0]), "in a skirt after the trousers"},
        {kBlankLook, "blank after the skirt"},
        {dressed_look(kClothes[2]), "in a dress after blank"},
    };
    // No press for the first entry, since the viewer opens on it. Each Next goes one doll older,
    // and the fourth wraps from the blank doll back to the dress. A layer left over from the doll
    // before would be found where the look says hidden.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i) scene.next->click();
        expect_portrait(scene, seen[i].first, seen[i].second);
    }
}

TEST_F(Viewer, TheNoseComesBackForADollWithASkinTone) {
    // The viewer opens on the blank doll, whose tone and nose are both 0 and whose nose layer is
    // hidden. One step older, tone 2 alone brings the layer back with nose 0.
    plant_album("{\"Poze\":[{\"Culoare\":2},{}]}");
    open();
    EXPECT_FALSE(scene.layer_shown("Nas"));
    scene.next->click();
    EXPECT_TRUE(scene.layer_shown("Nas"));
    EXPECT_EQ(scene.layer_sprite("Nas"), "Sprites/ElementeDressup/Makeup/L3_nuanta2_nas0");
}

TEST_F(Viewer, AnItemWithNoSpriteLeavesItsLayerEmptyWithoutAnError) {
    plant_album("{\"Poze\":[{\"Rochii\":20,\"Coronita\":20}]}");  // the stand-in art stops at item 12
    open();
    EXPECT_TRUE(scene.layer_shown("Rochii"));
    EXPECT_EQ(scene.layer_sprite("Rochii"), "<none>");
    EXPECT_EQ(scene.layer_sprite("Coronite"), "<none>");
    EXPECT_EQ(scene.layer_sprite("Coafura"), "Sprites/ElementeDressup/L3_coafura0") << "painting goes on";
    EXPECT_FALSE(rt::log_contains("error in"));
}

// A doll the game cannot make (a hairstyle beyond its catalogue: a bald doll) is never shown: the
// album counts as damaged, and its file is left as it is until the next filing keeps it aside.
TEST_F(Viewer, AnAlbumWithADollTheGameCannotMakeShowsNoDoll) {
    const std::string text = "{\"Poze\":[{\"Culoare\":2},{\"Coafura\":21}]}";
    plant_album(text);
    open();
    for (auto& [name, member] : kLoadBoxLayers) EXPECT_FALSE(scene.layer_shown(std::string(name))) << name;
    // One doll out of range condemns the whole album: the first doll, with tone 2, is fine by
    // itself but is not shown either.
    EXPECT_TRUE(rt::log_contains("Coafura is 21"));
    EXPECT_EQ(album_text(), text);
}

TEST_F(Viewer, AnUnsetLayerIsReportedAndTheRestIsPainted) {
    plant_album(album_of_skins({3}));
    // open() is not used, because the references have to be dropped between building the scene and
    // the viewer's first painting.
    engine.set_build_list({{"LS", [this](rt::Scene& s) {
                                scene.build(s);
                                scene.viewer->Gura.reset();
                                scene.viewer->Delete.reset();
                            }}});
    engine.load_scene_now(0);
    EXPECT_TRUE(rt::log_contains("'Gura' is not set"));
    EXPECT_EQ(shown_skin(), 3);
    EXPECT_EQ(scene.layer_sprite("Sticker"), "<none>") << "untouched: no sticker";
    EXPECT_FALSE(scene.layer_shown("Sticker"));
}

}  // namespace
