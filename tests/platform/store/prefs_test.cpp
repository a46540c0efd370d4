// The preference store: round trip, timed writes and a damaged file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "support/TempDir.h"

TEST(Prefs, RoundTripKeepsKindsAndWritesFloatsWithAFraction) {
    testing_support::TempDir dir;
    auto file = dir / "data/prefs.json";
    {
        rt::Prefs p(file);
        EXPECT_FALSE(p.has_key("LevelMax"));
        EXPECT_EQ(p.get_int("LevelMax"), 0);
        p.set_int("LevelMax", 3);
        p.set_float("MusicVolume", 1.0f);
        p.set_float("SoundVolume", 0.3f);
        p.set_string("Name", "Ana");
        EXPECT_TRUE(p.save());
    }
    auto text = rt::files::read_text(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"MusicVolume\": 1.0"), std::string::npos) << *text;
    EXPECT_NE(text->find("\"SoundVolume\": 0.3"), std::string::npos) << *text;
    EXPECT_NE(text->find("\"LevelMax\": 3"), std::string::npos) << *text;

    rt::Prefs back(file);
    EXPECT_EQ(back.get_int("LevelMax"), 3);
    EXPECT_FLOAT_EQ(back.get_float("MusicVolume"), 1.0f);
    EXPECT_FLOAT_EQ(back.get_float("SoundVolume"), 0.3f);
    EXPECT_EQ(back.get_string("Name"), "Ana");
    EXPECT_EQ(back.get_int("MusicVolume", -1), -1) << "a float is not read as an integer";
}

TEST(Prefs, WritesAtMostOnceASecondAndAtTheEnd) {
    testing_support::TempDir dir;
    auto file = dir / "prefs.json";
    auto stored = [&] {
        auto t = rt::files::read_text(file);
        return t ? nlohmann::json::parse(*t).value("v", -1) : -1;
    };
    {
        rt::Prefs p(file);
        p.set_int("v", 1);
        p.tick(10.0);
        EXPECT_EQ(stored(), 1) << "the first change is written on the next tick";
        p.set_int("v", 2);
        p.tick(10.5);
        EXPECT_EQ(stored(), 1) << "not twice within a second";
        p.tick(11.0);
        EXPECT_EQ(stored(), 2);
        p.set_int("v", 3);
    }
    EXPECT_EQ(stored(), 3) << "pending changes are written when the store closes";
}

TEST(Prefs, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    testing_support::TempDir dir;
    auto file = dir / "prefs.json";
    const std::string garbage = "{\"LevelMax\": 4, oops";
    ASSERT_TRUE(rt::files::replace_whole(file, garbage));
    rt::capture_log(true);
    rt::Prefs p(file);
    EXPECT_FALSE(p.has_key("LevelMax"));
    EXPECT_TRUE(rt::log_contains("is damaged"));
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(rt::files::read_text(e.path()), garbage);
        }
    }
    EXPECT_EQ(kept, 1);
    p.set_int("LevelMax", 1);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(rt::Prefs(file).get_int("LevelMax"), 1);
}
