// The game starts and plays whatever stands where its data files should be: a folder, a FIFO, a
// link to /dev/zero or out of the data folder, a file it may not read or one far too large. Each is
// logged, the original is kept (where it was, or beside it as NAME.damaged-TIMESTAMP; what a link
// leads to is never written), and the
// progress of the game is saved wherever the preference file could be kept safe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// What a file is, to tell it again wherever it ends up: its kind and its bytes, link target or names.
struct Original {
    fs::file_type type = fs::file_type::not_found;
    std::string what;
    friend bool operator==(const Original&, const Original&) = default;
};
Original describe(const fs::path& p) {
    Original o{fs::symlink_status(p).type(), ""};
    if (o.type == fs::file_type::symlink) o.what = fs::read_symlink(p).string();
    else if (o.type == fs::file_type::regular) o.what = std::string(std::istreambuf_iterator<char>(std::ifstream(p, std::ios::binary).rdbuf()), {});
    else if (o.type == fs::file_type::directory)
        for (auto& e : fs::directory_iterator(p)) o.what += e.path().filename().string() + "\n";
    return o;
}

struct StartCase {
    const char* name;
    const char* file;  // "prefs.json", "Saves.json", "Doll.json", or the files it writes: "log.txt", "ads.jsonl"
    std::function<void(const fs::path& file, const fs::path& outside)> plant;
    const char* logged;
    bool progress_saved;  // false where nothing may be written over
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class GameStarts : public ::testing::TestWithParam<StartCase> {
protected:
    void TearDown() override { rt::files::testing::clear(); }
    bool kept(const std::string& name, const Original& original) const {
        if (describe(data / name) == original) return true;
        // A link gives way to a file of its own when the file is written; what it led to stays.
        if (original.type == fs::file_type::symlink && fs::symlink_status(data / name).type() == fs::file_type::regular)
            return true;
        for (auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind(name + ".damaged-", 0) == 0 && describe(e.path()) == original) return true;
        return false;
    }
    testing_support::TempDir dir, elsewhere;
    fs::path data = dir / "data";
};

TEST_P(GameStarts, PlaysLosesNothingAndKeepsTheOriginal) {
    const auto& c = GetParam();
    fs::create_directories(data);
    c.plant(data / c.file, elsewhere / "outside.json");
    const Original original = describe(data / c.file);
    const Original outside = describe(elsewhere / "outside.json");
    // A first run: the age question, then the title's transition brings an interstitial.
    std::ofstream(dir / "script.txt")
        << "tap AgeCancel\ntap BtnStart\nwait 2\ntap AdClose\nwait 2\ntap Level1\nwait 2\ntap BtnNext\nwait 2\nquit\n";
    rt::capture_log(true);

    std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--pictures-dir", (dir / "pictures").string(),
                                  "--resources", DM_TEST_RESOURCES, "--script", (dir / "script.txt").string()};
    if (std::string(c.file) == "ads.jsonl") args.insert(args.end(), {"--ad-log", (data / c.file).string()});
    int code = app::run(args, scenes::game());
    rt::files::testing::clear();
    EXPECT_EQ(code, 0) << "the game played from the title into the second station";
    EXPECT_TRUE(rt::log_contains(c.logged)) << c.logged;
    EXPECT_TRUE(kept(c.file, original)) << "the original is where it was or beside it";
    EXPECT_EQ(describe(elsewhere / "outside.json"), outside) << "nothing outside the data folder is written";
    if (c.progress_saved) {
        rt::Prefs prefs(data / "prefs.json");
        EXPECT_EQ(prefs.get_int("LevelMax"), 1) << "the face station counts as done";
    }
}

auto folder = [](const fs::path& f, const fs::path&) {
    fs::create_directory(f);
    std::ofstream(f / "inside.txt") << "mine";
};
auto fifo = [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0644); };
auto dev_zero = [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); };
auto unreadable = [](const fs::path& f, const fs::path&) {
    std::ofstream(f) << "{\"LevelMax\": 0}";
    rt::files::testing::make_unreadable(f, EACCES);
};
auto oversized = [](const fs::path& f, const fs::path&) {
    std::ofstream(f) << "{\"Poze\":[]}" << std::string(2 << 20, ' ');
};
auto linked_out = [](const fs::path& f, const fs::path& outside) {
    std::ofstream(outside) << (f.filename() == "prefs.json" ? "{\"LevelMax\": 0}" : "{\"Poze\":[]}");
    fs::create_symlink(outside, f);
};

INSTANTIATE_TEST_SUITE_P(
    DataFiles, GameStarts,
    ::testing::Values(
        StartCase{"PrefsFolder", "prefs.json", folder, "is a folder, not a file; it is left alone", false},
        StartCase{"PrefsFifo", "prefs.json", fifo, "is a FIFO, not a file", true},
        StartCase{"PrefsLinkToDevZero", "prefs.json", dev_zero, "is a character device, not a file", true},
        StartCase{"PrefsUnreadable", "prefs.json", unreadable, "cannot be read: Permission denied", true},
        StartCase{"PrefsOversized", "prefs.json", oversized, "is larger than 262144 bytes", true},
        StartCase{"PrefsLinkOutOfTheFolder", "prefs.json", linked_out, "was a link; it is now a file of its own", true},
        StartCase{"AlbumFolder", "Saves.json", folder, "is a folder, not a file", true},
        StartCase{"AlbumFifo", "Saves.json", fifo, "is a FIFO, not a file", true},
        StartCase{"AlbumLinkToDevZero", "Saves.json", dev_zero, "is a character device, not a file", true},
        StartCase{"AlbumUnreadable", "Saves.json", unreadable, "cannot be read: Permission denied", true},
        StartCase{"AlbumOversized", "Saves.json", oversized, "is larger than 1048576 bytes", true},
        StartCase{"AlbumLinkOutOfTheFolder", "Saves.json", linked_out, "starts", true},
        StartCase{"DollFolder", "Doll.json", folder, "is a folder, not a file; it is left alone", true},
        StartCase{"DollFifo", "Doll.json", fifo, "is a FIFO, not a file", true},
        StartCase{"DollLinkToDevZero", "Doll.json", dev_zero, "is a character device, not a file", true},
        StartCase{"DollUnreadable", "Doll.json", unreadable, "cannot be read: Permission denied", true},
        // The files the game writes: only a regular file is written, never through a link, and a FIFO
        // is never waited on; the lines go to standard error instead.
        StartCase{"LogFifo", "log.txt", fifo, "is a FIFO, not a regular file", true},
        StartCase{"LogLinkOutOfTheFolder", "log.txt", linked_out, "is a link", true},
        StartCase{"LogFolder", "log.txt", folder, "is a folder", true},
        StartCase{"AdLogFifo", "ads.jsonl", fifo, "is a FIFO, not a regular file", true},
        StartCase{"AdLogLinkOutOfTheFolder", "ads.jsonl", linked_out, "is a link", true},
        StartCase{"AdLogLinkToDevZero", "ads.jsonl", dev_zero, "is a link", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
