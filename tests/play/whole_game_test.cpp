// A whole game played through the real scenes with real taps: the title, the level select, the
// four stations in order, filing the doll and the album.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "album/LoadBox.h"
#include "doll/CharacterInit.h"
#include "platform/store/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct WholeGame : ::testing::Test {
    HeadlessGame game{scenes::build_list(), {.width = 540, .height = 960}};

    void tap(const std::string& path) { ASSERT_TRUE(game.tap(path)) << "nothing to tap at " << path; }
    // Taps an item of a category: the tab first, then the item button (both counted from 0).
    void choose(int tab, int item) {
        tap("Tabs/#" + std::to_string(tab));
        tap("Items/#" + std::to_string(item));
    }
    void wait_for_scene(const std::string& name) {
        for (int i = 0; i < 24 * 5 && game.engine().active_scene_name() != name; ++i) game.frames(1);
        ASSERT_EQ(game.engine().active_scene_name(), name);
        game.frames(2);
    }
    bool usable(const std::string& path) { return game.find(path)->get<ui::Button>()->interactable(); }
};

}  // namespace

TEST_F(WholeGame, FromTheTitleToTheAlbum) {
    ASSERT_EQ(game.engine().active_scene_name(), "Cover");
    tap("BtnStart");
    wait_for_scene("LS");

    // A fresh install: only the first level can be played, and the hand points at it.
    EXPECT_TRUE(usable("Level1"));
    for (const char* locked : {"Level2", "Level3", "Level4", "Level5"}) EXPECT_FALSE(usable(locked)) << locked;
    EXPECT_NE(game.find("Hand1"), nullptr);
    for (const char* hidden : {"Hand2", "Hand3", "Hand4"}) EXPECT_EQ(game.find(hidden), nullptr) << hidden;
    tap("Level2");
    game.frames(30);
    EXPECT_EQ(game.engine().active_scene_name(), "LS") << "a locked level does not open";

    tap("Level1");
    wait_for_scene("Makeup");
    tap("Items/#2");  // skin tone 3
    choose(1, 1);     // lip shape 2
    choose(2, 0);     // nose 1
    choose(3, 2);     // eye shape 3
    choose(4, 1);     // brow shape 2
    EXPECT_TRUE(game.find("Items/#1")->get<ui::Image>()->enabled()) << "the chosen brow is highlighted";
    tap("BtnNext");
    wait_for_scene("Makeup2");
    tap("Items/#3");  // lipstick 4
    choose(1, 1);     // brow colour 2
    choose(2, 1);     // eyeshadow 2
    choose(3, 0);     // blush 1
    choose(4, 2);     // eye colour 3
    tap("BtnNext");
    wait_for_scene("Dressup");
    tap("Items/#4");  // hairstyle 5
    choose(2, 1);     // blouse 2
    choose(3, 2);     // skirt 3
    choose(1, 0);     // a dress takes the blouse and the skirt off
    choose(7, 3);     // shoes 4
    choose(10, 1);    // crown 2
    tap("BtnNext");
    wait_for_scene("Cutie");
    tap("Items/#2");  // background 3
    choose(1, 1);     // frame 2
    choose(3, 4);     // sticker 5
    tap("BtnFinish");
    wait_for_scene("LS");

    Character expected;
    expected.Culoare = 3, expected.FormaGura = 2, expected.Nas = 1, expected.FormaOchi = 3, expected.Sprancene = 2;
    expected.MakeupRuj = 4, expected.MakeupSprancene = 2, expected.MakeupFard = 2, expected.MakeupBlush = 1,
    expected.MakeupLentile = 3;
    expected.Coafura = 5, expected.Rochii = 1, expected.Pantofi = 4, expected.Coronita = 2;
    expected.Cutie = 3, expected.Rama = 2, expected.Sticker = 5;

    EXPECT_EQ(game.prefs().get_int("LevelMax"), 4);
    EXPECT_EQ(game.prefs().get_int("Check"), 2);
    EXPECT_EQ(*CharacterInit::Personaj, Character{}) << "a blank doll is current after filing";

    auto text = rt::files::read_text(game.dir() / "data/Saves.json");
    ASSERT_TRUE(text);
    auto album = nlohmann::json::parse(*text);
    ASSERT_EQ(album["Poze"].size(), 1u);
    const auto& saved = album["Poze"][0];
    ASSERT_EQ(saved.size(), kCharacterFields.size());
    for (const auto& f : kCharacterFields) EXPECT_EQ(saved[std::string(f.name)], expected.*f.member) << f.name;

    // Every level is open now; the album opens on the doll just filed.
    for (const char* level : {"Level2", "Level3", "Level4", "Level5"}) EXPECT_TRUE(usable(level)) << level;
    tap("Level5");
    ASSERT_NE(game.find("AlbumPanel"), nullptr);
    EXPECT_EQ(LoadBox::S.Poze.size(), 1u);
    EXPECT_EQ(LoadBox::S.Poze.back(), expected);
    EXPECT_EQ(LoadBox::NrCurent, 0);
    auto sprite_of = [&](const char* layer) {
        auto* img = game.find(std::string("Viewer/") + layer)->get<ui::Image>();
        return img->sprite() ? img->sprite()->path : std::string("(none)");
    };
    EXPECT_EQ(sprite_of("Rochii"), "Sprites/ElementeDressup/E_rochita1");
    EXPECT_EQ(sprite_of("Cutie"), "Sprites/ElementeL4/E_fundal3");
    EXPECT_FALSE(game.find("Viewer/Bluza")->active()) << "the blouse the dress took off is not shown";
}
