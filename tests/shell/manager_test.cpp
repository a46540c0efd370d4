// The persistent manager: one instance for the whole game, the music on its object, 24 frames per
// second, and the stored volumes, with bad stored values refused.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/AudioSource.h"
#include "ShellWorld.h"

namespace {

// A title with only the manager and its music, loaded and run for a frame.
void title_with_manager(shell_testing::ShellWorld& world) {
    world.scenes({"Cover"}, [](rt::Scene& s) {
        rt::Object& o = s.add_root("GeneralManager");
        o.add<GeneralManager>();
        o.add<media::AudioSource>("Audio/music");
    });
    world.engine.load_scene_now(0);
    world.frames(1);
}

// Both scenes build a manager of their own, so loading scene 1 after scene 0 brings a second one
// next to the first. Each test gets a fresh world, and nothing is loaded until the test asks for
// it, which leaves room to plant stored values first.
struct ManagerTest : ::testing::Test {
    shell_testing::ShellWorld world;
    // Read through the captured `this` when a scene is built, not when SetUp registers it, so a
    // test can still switch it on between the two loads.
    bool ads_in_second_scene = false;

    void SetUp() override {
        world.scenes({"Cover", "LS"}, [this](rt::Scene& s) {
            rt::Object& o = s.add_root("GeneralManager");
            // Scene 0 never allows adverts. If ActiveAds turns true, the switch can only have come
            // from the second scene's copy.
            o.add<GeneralManager>().activeteAds = s.number() == 1 && ads_in_second_scene;
            o.add<media::AudioSource>("Audio/music").loop = true;
        });
    }
    int managers() {
        int n = 0;
        // An object already marked destroyed is left out, even if the walk still visits it.
        world.engine.each_object([&n](rt::Object& o) {
            if (o.get<GeneralManager>() && !o.destroyed()) ++n;
        });
        return n;
    }
};

}  // namespace

TEST_F(ManagerTest, TheFirstManagerSurvivesAndPlaysTheMusicAtTheStoredVolume) {
    // Stored before the load, because the manager reads the volume at its start-up.
    world.prefs.set_float("MusicVolume", 0.4f);
    // Any rate but 24 will do: the check below then shows that the manager set the rate itself.
    world.engine.set_target_fps(60);
    world.engine.load_scene_now(0);
    world.frames(1);
    GeneralManager* first = GeneralManager::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.engine.target_fps(), 24);
    ASSERT_TRUE(GeneralManager::musicSource);
    // Kept as a reference so that its address can be compared after the scene change.
    media::AudioSource& music = *GeneralManager::musicSource;
    EXPECT_EQ(music.clip(), "Audio/music");
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.started());
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);
    EXPECT_TRUE(first->object().kept());

    // The next scene brings its own copy, with adverts allowed: it goes before its start-up runs.
    ads_in_second_scene = true;
    // A trap for a second read: if the copy's start-up loaded the volumes again, MusicVolume would
    // become 0.9 instead of staying 0.4.
    world.prefs.set_float("MusicVolume", 0.9f);
    world.engine.load_scene(1);
    world.frames(2);
    EXPECT_EQ(world.engine.active_scene_name(), "LS");
    EXPECT_EQ(GeneralManager::instance, first);
    // Compares addresses: the same source must play on, not a new one with the same clip.
    EXPECT_EQ(GeneralManager::musicSource.get(), &music);
    EXPECT_EQ(managers(), 1);
    EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, 0.4f) << "the volumes are not loaded again";
    EXPECT_FALSE(GeneralManager::ActiveAds) << "the copy's advert switch never took effect";
    EXPECT_TRUE(music.started());
}

TEST_F(ManagerTest, ChangeMusicVolumeMovesTheMusicAtOnce) {
    world.engine.load_scene_now(0);
    world.frames(1);
    GeneralManager::MusicVolume = 0.25f;
    // The call takes no value and works from the static, so the static has to be set first.
    GeneralManager::ChangeMusicVolume();
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->volume(), 0.25f);
}

TEST_F(ManagerTest, ReferencesToTheManagerAndItsMusicEndWithIt) {
    world.engine.load_scene_now(0);
    world.frames(1);
    ASSERT_NE(GeneralManager::instance, nullptr);
    GeneralManager::instance->object().destroy();
    // The references are checked only after a frame has followed the destroy call.
    world.frames(1);
    EXPECT_EQ(GeneralManager::instance, nullptr);
    EXPECT_FALSE(GeneralManager::musicSource);
    GeneralManager::MusicVolume = 0.5f;
    GeneralManager::ChangeMusicVolume();  // no music left to follow: nothing happens

    // A later scene's manager takes over.
    world.engine.load_scene(1);
    world.frames(2);
    ASSERT_NE(GeneralManager::instance, nullptr);
    EXPECT_TRUE(GeneralManager::musicSource);
}

// A plain TEST, not the fixture: a fixture's world would outlive the test body, and the checks
// must run after the world has ended.
TEST(ManagerEnd, NothingDanglesOnceTheEngineIsGone) {
    {
        shell_testing::ShellWorld world;
        title_with_manager(world);
        ASSERT_NE(GeneralManager::instance, nullptr);
    }
    EXPECT_EQ(GeneralManager::instance, nullptr);
    EXPECT_FALSE(GeneralManager::musicSource);
    // Must also be harmless with no engine and no music left.
    GeneralManager::ChangeMusicVolume();
}

namespace {
// One row of the table below; `name` becomes the last part of the test's name.
struct Stored {
    const char* name;
    std::function<void(rt::Prefs&)> put;  // nothing: the key is absent
    float music;                          // the volume the game then uses
    // Whether the refusal must be in the log. A refused value and an absent key both end at 1.0,
    // and only this tells them apart.
    bool logged;
};
struct StoredVolumes : ::testing::TestWithParam<Stored> {};
}  // namespace

// Both ends of the range count as volumes, and an integer is accepted: a stored 0 gives 0.0 with
// nothing logged, while 1.5 falls back to 1.0 and is logged.
TEST_P(StoredVolumes, ANumberFrom0To1IsTakenAnythingElseKeepsTheDefault) {
    const Stored& c = GetParam();
    shell_testing::ShellWorld world;
    // The Absent row has no function, and calling an empty std::function throws.
    if (c.put) c.put(world.prefs);
    world.prefs.set_float("SoundVolume", 0.6f);
    title_with_manager(world);
    EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, c.music);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.6f) << "a bad music value does not stop the sound volume";
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->volume(), c.music);
    // Checked both ways: a row with a good value fails if the message appears.
    EXPECT_EQ(rt::log_contains("the stored MusicVolume is not a volume from 0 to 1"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredVolumes,
    ::testing::Values(Stored{"Absent", nullptr, 1.0f, false},
                      Stored{"Quiet", [](rt::Prefs& p) { p.set_float("MusicVolume", 0.3f); }, 0.3f, false},
                      Stored{"Silent", [](rt::Prefs& p) { p.set_int("MusicVolume", 0); }, 0.0f, false},
                      Stored{"Text", [](rt::Prefs& p) { p.set_string("MusicVolume", "loud"); }, 1.0f, true},
                      Stored{"TooLoud", [](rt::Prefs& p) { p.set_float("MusicVolume", 1.5f); }, 1.0f, true},
                      Stored{"Negative", [](rt::Prefs& p) { p.set_float("MusicVolume", -0.2f); }, 1.0f, true},
                      // The store refuses what its file cannot hold, so the key stays absent.
                      Stored{"NotANumber", [](rt::Prefs& p) { p.set_float("MusicVolume", std::nanf("")); }, 1.0f, false}),
    [](const auto& info) { return info.param.name; });
