// A whole game played through the real scenes with real taps: the title, the level select, the
// four stations in order, filing the doll and the album.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "album/LoadBox.h"
#include "album/SerilizeElements.h"
#include "doll/DollKeeper.h"
#include "doll/CharacterInit.h"
#include "platform/store/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct WholeGame : ::testing::Test {
    HeadlessGame game{scenes::game(), {.width = 540, .height = 960}};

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
    tap("AgeCancel");  // a first run answers the age question before anything else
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

namespace {

// What a layer puts on screen: nothing, or its sprite.
std::string drawn(rt::Object* layer) {
    if (!layer || !layer->active()) return "(hidden)";
    auto* img = layer->get<ui::Image>();
    if (!img || !img->enabled() || !img->sprite()) return "(hidden)";
    return img->sprite()->path;
}

struct Look {
    std::map<std::string, std::string> layers;  // layer name to what it draws
};

// The doll as the stations open on it, and as the album viewer shows the same doll.
struct SameDollEverywhere : ::testing::TestWithParam<int> {
    HeadlessGame game{scenes::game(), {.width = 540, .height = 960}};

    Look station_look(int scene, const Character& doll) {
        *CharacterInit::Personaj = doll;
        game.engine().load_scene_now(scene);
        game.frames(2);
        Look look;
        rt::Object* frame = game.find("Doll");
        for (const auto& child : frame->children())
            if (child->get<ui::Image>()) look.layers[child->name()] = drawn(child.get());
        return look;
    }
    Look viewer_look(const Character& doll) {
        std::string text = "{\"Poze\":[{";
        for (std::size_t i = 0; i < kCharacterFields.size(); ++i)
            text += (i ? ",\"" : "\"") + std::string(kCharacterFields[i].name) + "\":" +
                    std::to_string(doll.*kCharacterFields[i].member);
        text += "}]}";
        EXPECT_TRUE(rt::files::replace_whole(game.dir() / "data/Saves.json", text));
        game.prefs().set_int("LevelMax", 4);
        game.engine().load_scene_now(1);
        game.frames(2);
        EXPECT_TRUE(game.tap("Level5"));
        Look look;
        rt::Object* viewer = game.find("Viewer");
        for (const auto& child : viewer->children()) look.layers[child->name()] = drawn(child.get());
        return look;
    }
};

Character dressed() {
    Character d;
    d.Culoare = 4, d.FormaGura = 3, d.Nas = 2, d.FormaOchi = 5, d.Sprancene = 1, d.MakeupRuj = 2, d.MakeupLentile = 4,
    d.MakeupFard = 3, d.MakeupSprancene = 5, d.MakeupBlush = 2, d.Coafura = 7, d.Bluza = 3, d.Pantaloni = 12,
    d.Pantofi = 20, d.Coliere = 1, d.Poseta = 9, d.Jacheta = 4, d.Colanti = 2, d.Coronita = 6, d.Cutie = 8, d.Rama = 5,
    d.Sticker = 3, d.Elemente = 7;
    return d;
}

}  // namespace

TEST_P(SameDollEverywhere, TheStationsOpenOnTheAlbumsPicture) {
    const Character doll = GetParam() == 0 ? Character{} : dressed();
    const Look album = viewer_look(doll);
    for (int scene : {4, 5}) {  // the dress-up station, and the box with its four box layers
        const Look station = station_look(scene, doll);
        for (const auto& [name, sprite] : station.layers) {
            ASSERT_TRUE(album.layers.count(name)) << name;
            EXPECT_EQ(sprite, album.layers.at(name)) << "layer " << name << " in scene " << scene;
        }
        EXPECT_EQ(station.layers.size(), scene == 5 ? 25u : 21u);
    }
}

INSTANTIATE_TEST_SUITE_P(Dolls, SameDollEverywhere, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Blank" : "Dressed"; });

namespace {

// The back key in each scene of a game in progress, as a player on a phone would use it.
struct BackThroughTheGame : ::testing::Test {
    HeadlessGame game{scenes::game(), {.width = 540, .height = 960}};
    void wait_for_scene(const std::string& name) {
        for (int i = 0; i < 24 * 5 && game.engine().active_scene_name() != name; ++i) game.frames(1);
        ASSERT_EQ(game.engine().active_scene_name(), name);
        game.frames(2);
    }
    void tap(const std::string& path) { ASSERT_TRUE(game.tap(path)) << "nothing to tap at " << path; }
};

}  // namespace

TEST_F(BackThroughTheGame, EveryStationGoesBackToTheLevelsAndTheTitleAsksBeforeLeaving) {
    tap("AgeCancel");  // a first run: the age question comes first, and the back key waits for it
    // The title: the exit dialog, and No brings the title back.
    game.back();
    ASSERT_TRUE(game.engine().find("ExitDialog"));
    tap("ExitPanel/No");
    EXPECT_FALSE(game.engine().find("ExitDialog"));
    tap("BtnStart");
    wait_for_scene("LS");

    // Each station in turn, left by the back key: leaving it in order opens the next level.
    const char* stations[] = {"Makeup", "Makeup2", "Dressup", "Cutie"};
    for (int i = 0; i < 4; ++i) {
        tap("Level" + std::to_string(i + 1));
        wait_for_scene(stations[i]);
        game.back();
        wait_for_scene("LS");
    }
    EXPECT_EQ(game.prefs().get_int("LevelMax"), 3) << "the box is only done when it is finished";
    game.back();  // the level select's back button
    wait_for_scene("Cover");
    game.back();
    EXPECT_TRUE(game.engine().find("ExitDialog"));
    EXPECT_FALSE(game.engine().find("BtnStart") == nullptr) << "the title stays under the dialog";
}

// The doll in progress survives closing the game: what was chosen in one run is on the doll of the
// next, and once the doll is filed the next run starts blank.
TEST(WholeGameRestart, TheDollInProgressComesBack) {
    testing_support::TempDir kept;
    auto play = [](HeadlessGame& game, const std::function<void(HeadlessGame&)>& moves) {
        auto tap = [&](const std::string& path) { ASSERT_TRUE(game.tap(path)) << path; };
        tap("AgeCancel");  // the preferences are not kept: every run answers the age question first
        tap("BtnStart");
        for (int i = 0; i < 24 * 5 && game.engine().active_scene_name() != "LS"; ++i) game.frames(1);
        tap("Level1");
        for (int i = 0; i < 24 * 5 && game.engine().active_scene_name() != "Makeup"; ++i) game.frames(1);
        game.frames(2);
        moves(game);
    };
    // A run: the stored files of the last one are put in place, then the game starts from the title.
    auto run = [&](const std::function<void(HeadlessGame&)>& moves) {
        HeadlessGame game(scenes::game(), {.width = 540, .height = 960, .load_first_scene = false});
        for (const char* name : {"Doll.json", "Saves.json"})
            if (std::filesystem::exists(kept.path() / name))
                std::filesystem::copy_file(kept.path() / name, game.dir().path() / "data" / name);
        game.engine().load_scene_now(0);
        game.frames(2);
        play(game, moves);
        game.frames(30);  // stored within a second; what follows is as good as a closed window
        for (const char* name : {"Doll.json", "Saves.json"})
            if (std::filesystem::exists(game.dir().path() / "data" / name))
                std::filesystem::copy_file(game.dir().path() / "data" / name, kept.path() / name,
                                           std::filesystem::copy_options::overwrite_existing);
    };

    run([](HeadlessGame& game) {
        ASSERT_TRUE(game.tap("Items/#2"));  // skin tone 3
        ASSERT_TRUE(game.tap("Tabs/#3"));
        ASSERT_TRUE(game.tap("Items/#1"));  // eye shape 2
    });
    run([](HeadlessGame& game) {
        EXPECT_EQ(CharacterInit::Personaj->Culoare, 3);
        EXPECT_EQ(CharacterInit::Personaj->FormaOchi, 2);
        auto* skin = game.find("Face/Culoare")->get<ui::Image>();
        ASSERT_TRUE(skin->sprite());
        EXPECT_EQ(skin->sprite()->path, "Sprites/ElementeMakeup/pers_nuanta3") << "the face is painted from it";
        EXPECT_TRUE(game.find("Items/#2")->get<ui::Image>()->enabled()) << "and the item is highlighted";
        // Filed: the next run starts blank.
        game.find("Canvas")->add_child("Album").add<SerilizeElements>().SaveDataAddElement();
    });
    run([](HeadlessGame&) { EXPECT_EQ(*CharacterInit::Personaj, Character{}); });
}
