// The preference store: round trip, timed writes, files it must not write over and values it cannot
// store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "support/TempDir.h"

TEST(Prefs, RoundTripKeepsKindsAndWritesFloatsWithAFraction) {
    testing_support::TempDir dir;
    // The data folder does not exist yet, so saving has to create it. The first store sits in its
    // own block so that it is closed before the file is read.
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
    // The kind of a number is told by its text: written as 1, the volume would come back as an
    // integer. With 1.0 in the file, get_int gives its default below.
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
    // Reads the disk, not the store, and gives -1 while there is no file or no v in it.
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
        // The tick at 10.0 wrote, so 10.5 is too soon and the change waits; at 11.0 a full second
        // has passed, which is enough.
        p.tick(11.0);
        EXPECT_EQ(stored(), 2);
        p.set_int("v", 3);
    }
    EXPECT_EQ(stored(), 3) << "pending changes are written when the store closes";
}

TEST(Prefs, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    testing_support::TempDir dir;
    auto file = dir / "prefs.json";
    // The text breaks off in the middle, so even LevelMax, which looks readable, is not taken from
    // it; the whole text must survive under the new name.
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
    // Once the damaged file is out of the way the store can write, and its new file takes the old
    // name.
    p.set_int("LevelMax", 1);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(rt::Prefs(file).get_int("LevelMax"), 1);
}

namespace {
namespace fs = std::filesystem;
using rt::files::testing::Step;

// Sorted, prefs.json comes before its damaged copy, as a name comes before a longer one that
// starts with it; a test relies on that when it takes names[0] and names[1].
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// What the file holds, read past the store and its faults ("" for a folder).
std::string bytes_of(const fs::path& file) {
    if (fs::is_directory(file)) return "";
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrefsFixture : ::testing::Test {
    testing_support::TempDir dir;
    fs::path file = dir / "prefs.json";
    const std::string progress = "{\"LevelMax\": 4}";
    void SetUp() override { rt::capture_log(true); }
    void TearDown() override { rt::files::testing::clear(); }
    // Counts lines, because a failure that should be logged once must be told from one logged at
    // each try, which log_contains cannot do.
    int log_lines_with(const std::string& fragment) {
        auto lines = rt::captured_log();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != l.npos; }));
    }
};

TEST_F(PrefsFixture, AnUnreadableFileIsKeptAsideNotWrittenOver) {
    ASSERT_TRUE(rt::files::replace_whole(file, progress));
    rt::files::testing::make_unreadable(file, EACCES);
    // Opening the store already moves the file aside. Because the move works, the store is not
    // read-only and may write a new file under the old name.
    rt::Prefs p(file);
    EXPECT_TRUE(rt::log_contains("cannot be read: Permission denied"));
    EXPECT_FALSE(p.read_only());
    p.set_int("LevelMax", 1);
    EXPECT_TRUE(p.save());
    rt::files::testing::clear();
    auto names = names_in(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.json");
    ASSERT_EQ(names[1].rfind("prefs.json.damaged-", 0), 0u) << names[1];
    EXPECT_EQ(rt::files::read_text(dir / names[1]), progress) << "the progress is kept";
}

// A file that is not written over even though it cannot be kept aside: the store keeps its values
// for this game only.
struct Untouchable {
    const char* name;
    std::function<void(const fs::path&, const std::string&)> plant;
    std::string logged;
    friend void PrintTo(const Untouchable& c, std::ostream* os) { *os << c.name; }
};
struct PrefsUntouchable : PrefsFixture, ::testing::WithParamInterface<Untouchable> {};

TEST_P(PrefsUntouchable, TheStoreRunsWithoutWritingAndSaysSo) {
    GetParam().plant(file, progress);
    const auto before = names_in(dir.path());
    const auto text = bytes_of(file);
    {
        rt::Prefs p(file);
        EXPECT_TRUE(p.read_only());
        EXPECT_TRUE(rt::log_contains(GetParam().logged));
        EXPECT_TRUE(rt::log_contains("nothing is saved in this game"));
        p.set_int("LevelMax", 1);
        EXPECT_EQ(p.get_int("LevelMax"), 1) << "the game goes on with the value";
        EXPECT_FALSE(p.save()) << "a save that did not write is no success";
        // Ten ticks over 4.5 seconds with a change pending would give a writing store several
        // chances; leaving the block then tests that closing does not write either.
        for (double t = 0; t < 5; t += 0.5) p.tick(t);
    }
    rt::files::testing::clear();
    EXPECT_EQ(names_in(dir.path()), before);
    EXPECT_EQ(bytes_of(file), text);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsUntouchable,
    ::testing::Values(
        Untouchable{"UnreadableAndCannotBeMoved",
                    [](auto& f, auto& text) {
                        ASSERT_TRUE(rt::files::replace_whole(f, text));
                        rt::files::testing::make_unreadable(f, EIO);
                        // Armed after replace_whole, which renames a file itself; this way the
                        // fault is left for the store's move aside.
                        rt::files::testing::fail_next(Step::Rename, EACCES);
                    },
                    std::string("cannot be read: ") + std::strerror(EIO)},
        Untouchable{"DamagedAndCannotBeMoved",
                    [](auto& f, auto&) {
                        ASSERT_TRUE(rt::files::replace_whole(f, "{\"LevelMax\": 4,"));
                        rt::files::testing::fail_next(Step::Rename, EBUSY);
                    },
                    "cannot move aside"},
        Untouchable{"AFolderInItsPlace",
                    [](auto& f, auto&) {
                        fs::create_directory(f);
                        std::ofstream(f / "inside") << "mine";
                    },
                    "is a folder, not a file; it is left alone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFixture, ValuesTheFileCannotHoldAreRefusedWhenSet) {
    {
        rt::Prefs p(file);
        p.set_string("Name", "Ana");
        p.set_float("MusicVolume", 0.5f);
        // 0xff occurs nowhere in UTF-8, and 0xc3 in the keys below opens a two-byte character that
        // ( cannot finish.
        p.set_string("Name", "\xff\xfe bad");
        p.set_string("\xc3(", "key not UTF-8");
        p.set_int("\xc3(", 1);
        // JSON has no form for infinity or NaN, so such a value could not be read back as a
        // number.
        p.set_float("MusicVolume", std::numeric_limits<float>::infinity());
        p.set_float("SoundVolume", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(p.get_string("Name"), "Ana") << "the key keeps what it held";
        EXPECT_FLOAT_EQ(p.get_float("MusicVolume"), 0.5f);
        EXPECT_FALSE(p.has_key("SoundVolume"));
        EXPECT_TRUE(rt::log_contains("prefs: refusing the text for Name"));
        EXPECT_TRUE(rt::log_contains("prefs: refusing a key that is not UTF-8"));
        EXPECT_TRUE(rt::log_contains("not a finite number"));
        bool saved = false;
        // nlohmann::json throws by default when it writes text that is not UTF-8, so one bad value
        // let in above could cost the other keys their save.
        EXPECT_NO_THROW(saved = p.save());
        EXPECT_TRUE(saved);
    }
    auto doc = nlohmann::json::parse(*rt::files::read_text(file));
    // Comparing the whole document shows that refused keys left nothing behind. 0.5 is exact in a
    // float and in a double, so equality holds.
    EXPECT_EQ(doc, nlohmann::json({{"Name", "Ana"}, {"MusicVolume", 0.5}}));
}

TEST_F(PrefsFixture, NumbersBeyondAFloatAreNotRead) {
    // Both volumes are valid JSON and fit a double, but a float ends near 3.4e38, so casting them
    // down would not give the stored number.
    ASSERT_TRUE(rt::files::replace_whole(file, "{\"MusicVolume\": 1e39, \"SoundVolume\": -1e300, \"LevelMax\": 2}"));
    rt::Prefs p(file);
    EXPECT_FALSE(p.has_key("MusicVolume"));
    EXPECT_FALSE(p.has_key("SoundVolume"));
    EXPECT_EQ(p.get_int("LevelMax"), 2);
    EXPECT_TRUE(rt::log_contains("prefs: ignoring key MusicVolume"));
}

// A value the game cannot read as what it asks for (a number beyond 32 bits, beyond 64 bits, a
// text, a truth value, a list, a fraction where a whole number is asked): logged, read as absent,
// and written back exactly as it stood when the store writes its other keys.
struct Unreadable {
    const char* name;
    const char* value;   // the value's text in the file
    const char* logged;  // a piece of the log line
    friend void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.name; }
};
struct PrefsUnreadable : PrefsFixture, ::testing::WithParamInterface<Unreadable> {};

TEST_P(PrefsUnreadable, IsLoggedReadAsAbsentAndNeverWrittenBackChanged) {
    const std::string entry = std::string("\"LevelMax\": ") + GetParam().value;
    ASSERT_TRUE(rt::files::replace_whole(file, "{\n  " + entry + ",\n  \"SoundVolume\": 0.5\n}\n"));
    {
        rt::Prefs p(file);
        EXPECT_EQ(p.get_int("LevelMax", -7), -7) << "read as absent";
        EXPECT_FALSE(p.has_int("LevelMax"));
        EXPECT_TRUE(rt::log_contains("LevelMax")) << "logged";
        EXPECT_TRUE(rt::log_contains(GetParam().logged)) << GetParam().logged;
        EXPECT_FLOAT_EQ(p.get_float("SoundVolume"), 0.5f) << "the other keys read as ever";
        // Changing another key makes the store write the file again, which is what could damage
        // the entry it could not read.
        p.set_float("SoundVolume", 0.25f);
        EXPECT_TRUE(p.save());
    }
    auto text = rt::files::read_text(file).value_or("");
    // The entry must come back letter for letter. Parsed and written again,
    // 123456789012345678901234567890 would lose digits as a double, so the store has to hold on to
    // the original text.
    EXPECT_NE(text.find(entry), std::string::npos) << text;
    EXPECT_NE(text.find("\"SoundVolume\": 0.25"), std::string::npos) << text;
}

// Three of the large numbers stand at the edges of 64 bits: 2^63 - 1, 2^64 - 1 and one below
// -2^63. 4.0 is refused although it is whole, as the fraction in the text decides.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsUnreadable,
    ::testing::Values(Unreadable{"Beyond32Bits", "9223372036854775807", "beyond"},
                      Unreadable{"BeyondSigned64Bits", "18446744073709551615", "beyond"},
                      Unreadable{"Beyond64Bits", "123456789012345678901234567890", "beyond"},
                      Unreadable{"BelowSigned64Bits", "-9223372036854775809", "beyond"},
                      Unreadable{"Text", "\"4\"", "a text"},
                      Unreadable{"Fraction", "4.0", "a fraction"},
                      Unreadable{"TruthValue", "true", "kind"},
                      Unreadable{"Nothing", "null", "kind"},
                      Unreadable{"List", "[4]", "kind"},
                      Unreadable{"BeyondAFloat", "1e39", "beyond"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFixture, AFailingSaveIsLoggedOnceAndTriedAgainAfterAGrowingPause) {
    rt::Prefs p(file);
    std::vector<double> tries;
    double now = 0;
    bool disk_full = true;
    // The hook runs before the step is carried out, so a fault armed in it strikes that same Open.
    // A try opens one temporary file, so counting Open counts tries.
    rt::files::testing::on_step([&](Step step) {
        if (step != Step::Open) return;
        tries.push_back(now);
        if (disk_full) rt::files::testing::fail_next(Step::Open, ENOSPC);
    });
    p.set_int("LevelMax", 1);
    for (; now <= 120; now += 0.25) p.tick(now);
    // The pause doubles from 2 seconds: 0 + 2 = 2, + 4 = 6, + 8 = 14, + 16 = 30, + 32 = 62. The
    // next would be 64, but it is held at 60, as the try at 122 below shows. Steps of 0.25 are
    // exact in binary, so the times compare equal.
    EXPECT_EQ(tries, (std::vector<double>{0, 2, 6, 14, 30, 62}));
    EXPECT_EQ(log_lines_with("could not save"), 1);
    EXPECT_EQ(log_lines_with("cannot write"), 0) << "the store speaks for its failures";
    EXPECT_FALSE(rt::files::read_text(file));

    disk_full = false;
    // now goes on from 120.25, so the pause that began at 62 runs out in this loop; a disk with
    // room again does not bring the try forward.
    for (; now <= 125; now += 0.25) p.tick(now);
    EXPECT_EQ(tries.back(), 122);
    EXPECT_TRUE(rt::log_contains("prefs: saved " + file.string() + " again"));
    EXPECT_EQ(rt::Prefs(file).get_int("LevelMax"), 1);
}

}  // namespace
