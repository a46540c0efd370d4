// The album's Undo in the real game, run as the player runs it: a deletion is written at once, Undo
// puts the doll back where it was, and a game closed while Undo still shows keeps the deletion.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "album/SerilizeElements.h"
#include "app/App.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

struct AlbumUndo : ::testing::Test {
    testing_support::TempDir dir;
    std::filesystem::path data = dir / "data";

    void SetUp() override {
        std::filesystem::create_directories(data);
        std::ofstream(data / "prefs.json") << "{\"Age\": 30, \"LevelMax\": 4}";
        std::ofstream(data / "Saves.json") << "{\"Poze\":[{\"Culoare\":1},{\"Culoare\":2}]}";
    }
    // Plays the script from the level select's album; the exit code.
    int play(const std::string& album_script) {
        std::ofstream(dir / "script.txt") << "tap BtnStart\nwait 1\ntap Level5\nwait 0.5\n" << album_script;
        return app::run({"--headless", "--ads", "off", "--data-dir", data.string(), "--pictures-dir",
                         (dir / "pictures").string(), "--resources", DM_TEST_RESOURCES, "--script",
                         (dir / "script.txt").string()},
                        scenes::game());
    }
    std::vector<int> skins() {
        rt::set_data_dir(data);
        std::vector<int> out;
        for (auto& doll : SerilizeElements::LoadData().Poze) out.push_back(doll.Culoare);
        return out;
    }
};

TEST_F(AlbumUndo, PutsTheDeletedDollBackWhereItWas) {
    EXPECT_EQ(play("tap AlbumNext\ntap AlbumDelete\nexpect AlbumUndo shown\ntap AlbumUndo\nexpect AlbumUndo hidden\nquit\n"), 0);
    EXPECT_EQ(skins(), (std::vector<int>{1, 2}));
}

TEST_F(AlbumUndo, AGameClosedWhileUndoShowsKeepsTheDeletion) {
    EXPECT_EQ(play("tap AlbumDelete\nexpect AlbumUndo shown\nwait 1\nquit\n"), 0);
    EXPECT_EQ(skins(), std::vector<int>{1}) << "the newest doll stays deleted";
    EXPECT_EQ(play("expect AlbumUndo hidden\nquit\n"), 0) << "nothing to undo in the next game";
    EXPECT_EQ(skins(), std::vector<int>{1});
}

TEST_F(AlbumUndo, LastsFiveSeconds) {
    EXPECT_EQ(play("tap AlbumDelete\nwait 4.8\nexpect AlbumUndo shown\nwait 0.4\nexpect AlbumUndo hidden\nquit\n"), 0);
    EXPECT_EQ(skins(), std::vector<int>{1});
}

}  // namespace
