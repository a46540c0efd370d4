// Two runs of the real program on one data folder: the volumes set in the settings of the first run
// are the game's volumes in the second.
#include <gtest/gtest.h>

#include <fstream>

#include "app/App.h"
#include "platform/store/Prefs.h"
#include "scenes/Scenes.h"
#include "shell/GeneralManager.h"
#include "support/TempDir.h"

namespace {

int run(const testing_support::TempDir& dir, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    return app::run({"--headless", "--size", "540x960", "--data-dir", (dir / "data").string(), "--pictures-dir",
                     (dir / "pictures").string(), "--resources", DM_TEST_RESOURCES, "--seed", "3", "--script",
                     (dir / "script.txt").string()},
                    scenes::game());
}

}  // namespace

TEST(Restart, BothVolumesAreStillThereAfterARestart) {
    testing_support::TempDir dir;
    ASSERT_EQ(run(dir, "tap AgeCancel\n"  // a first run answers the age question first
                       "tap BtnSettings\n"
                       "drag MusicSlider -300 0\n"
                       "drag SoundSlider -150 0\n"
                       "tap Close\n"
                       "expect Settings hidden\n"
                       "back\n"
                       "expect ExitDialog shown\n"
                       "tap ExitPanel/Yes\n"),  // the game ends through its exit dialog
              0);
    const float music = GeneralManager::MusicVolume, sound = GeneralManager::SoundVolume;
    EXPECT_LT(music, 0.9f);
    EXPECT_LT(sound, 0.95f);
    EXPECT_NE(music, sound);

    // A new process starts with the first values.
    GeneralManager::MusicVolume = GeneralManager::SoundVolume = 1.0f;
    ASSERT_EQ(run(dir, "tap BtnSettings\nexpect Settings shown\n"), 0);
    EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, music);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, sound);
}
