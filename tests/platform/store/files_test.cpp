// Whole-file replacement is atomic: an interrupted write leaves the old file whole, no temporary
// file outlives its run, and only regular files within a limit are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

// A file that is not there reads as no text at all, not as an empty one. The second text is 1 byte
// where the first had 11, so a replacement that wrote over the old bytes without cutting them off
// would show as a tail after the x.
TEST(Files, ReplaceWritesTheWholeFile) {
    testing_support::TempDir dir;
    auto file = dir / "Saves.json";
    EXPECT_FALSE(rt::files::read_text(file));
    ASSERT_TRUE(rt::files::replace_whole(file, "{\"Poze\":[]}"));
    EXPECT_EQ(rt::files::read_text(file), "{\"Poze\":[]}");
    ASSERT_TRUE(rt::files::replace_whole(file, "x"));
    EXPECT_EQ(rt::files::read_text(file), "x");
}

TEST(Files, AnInterruptedReplaceLeavesTheOldFileWholeAndNoLitter) {
    testing_support::TempDir dir;
    auto file = dir / "Saves.json";
    const std::string old_text = "{\"Poze\":[{\"Culoare\":2}]}";
    ASSERT_TRUE(rt::files::replace_whole(file, old_text));
    rt::capture_log(true);
    rt::files::testing::fail_next_write_after(5);
    EXPECT_FALSE(rt::files::replace_whole(file, std::string(4000, 'z')));
    EXPECT_EQ(rt::files::read_text(file), old_text);
    EXPECT_TRUE(rt::log_contains("cannot write"));
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST(Files, AReplaceIntoAMissingFolderFailsAndSaysSo) {
    testing_support::TempDir dir;
    rt::capture_log(true);
    // replace_whole does not make missing parent folders: it logs and returns false, and the
    // caller has to create them first.
    EXPECT_FALSE(rt::files::replace_whole(dir / "no/such/folder/f.json", "{}"));
    EXPECT_TRUE(rt::log_contains("cannot write"));
}

namespace {
namespace fs = std::filesystem;
using rt::files::testing::Step;

// Names are sorted because a directory iterator gives them in no fixed order, and the tests
// compare whole lists.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A process id that no running process has: a child's, once it has ended. (The web build has no
// processes: there any number will do.)
pid_t ended_process() {
#ifdef __EMSCRIPTEN__
    return 4242;
#endif
    // The child leaves through _exit, so exit handlers and output buffers copied from the test
    // program do not run a second time. The parent then waits for it: until it is collected, an
    // ended child still occupies its id and would look like a process.
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Tests with this base start with the log captured and end with the injected faults cleared, so a
// fault that was not reached cannot strike the next test. dir must stay declared before file,
// whose path is built from it.
struct FilesFixture : ::testing::Test {
    testing_support::TempDir dir;
    fs::path file = dir / "Saves.json";
    void SetUp() override { rt::capture_log(true); }
    void TearDown() override { rt::files::testing::clear(); }
};

// A failure at any step of the replacement, on a disk that is full or failing.
struct StepFault {
    const char* name;
    Step step;
    int error;
    friend void PrintTo(const StepFault& c, std::ostream* os) { *os << c.name; }
};
struct ReplaceFault : FilesFixture, ::testing::WithParamInterface<StepFault> {
    // Call this after the files a test needs have been written, since the next matching step
    // fails. Write with ENOSPC lets the write begin and then stop, as a filling disk does; the
    // other pairs, such as Write with EIO or Fsync with ENOSPC, fail the step itself.
    void inject() {
        if (GetParam().step == Step::Write && GetParam().error == ENOSPC) rt::files::testing::fail_next_write_after(7);
        else rt::files::testing::fail_next(GetParam().step, GetParam().error);
    }
};

// The web build has no hard links, so the old file has no second name to be put back from: a
// folder that fails to sync after the rename keeps the new file there (the write still fails). Its
// folders live in memory and never fail to sync.
bool new_file_stays(const StepFault& fault) {
#ifdef __EMSCRIPTEN__
    return fault.step == Step::FolderFsync;
#else
    (void)fault;
    return false;
#endif
}

TEST_P(ReplaceFault, LeavesTheOldFileWholeAndNoTemporaryAndSaysItFailed) {
    const std::string old_text = "{\"Poze\":[{\"Culoare\":2}]}";
    ASSERT_TRUE(rt::files::replace_whole(file, old_text));
    inject();
    EXPECT_FALSE(rt::files::replace_whole(file, std::string(5000, 'n')));
    EXPECT_EQ(rt::files::read_text(file), new_file_stays(GetParam()) ? std::string(5000, 'n') : old_text);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Saves.json"});
    // The injected error has to reach the log, so replace_whole must keep it before its clean-up
    // calls can change errno.
    EXPECT_TRUE(rt::log_contains("files: cannot write " + file.string() + ": " + std::strerror(GetParam().error)));
}

// With no old file to put back, a failure after the rename means the new file has to be taken away
// again, so outside the web build the folder ends empty for FolderFsync too.
TEST_P(ReplaceFault, LeavesNoFileWhereThereWasNone) {
    inject();
    EXPECT_FALSE(rt::files::replace_whole(file, "{}"));
    EXPECT_EQ(entries(dir.path()), new_file_stays(GetParam()) ? std::vector<std::string>{"Saves.json"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Files, ReplaceFault,
                         ::testing::Values(StepFault{"DiskFullWhileWriting", Step::Write, ENOSPC},
                                           StepFault{"WriteError", Step::Write, EIO},
                                           StepFault{"FsyncError", Step::Fsync, EIO},
                                           StepFault{"DiskFullAtFsync", Step::Fsync, ENOSPC},
                                           StepFault{"RenameError", Step::Rename, EIO},
                                           StepFault{"FolderFsyncError", Step::FolderFsync, EIO},
                                           StepFault{"CannotCreateTheTemporary", Step::Open, EACCES}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesFixture, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    testing_support::TempDir elsewhere;
    const fs::path outside = elsewhere / "victim.txt";
    ASSERT_TRUE(rt::files::replace_whole(outside, "precious"));
    // This is the plain temporary name for this process. Writing through the link would change
    // victim.txt, and renaming the link into place would make Saves.json a link; as it still
    // stands at the end, the writer must have gone on under another name.
    fs::path planted = dir / ("Saves.json.tmp-" + std::to_string(::getpid()));
    fs::create_symlink(outside, planted);

    ASSERT_TRUE(rt::files::replace_whole(file, "{\"Poze\":[]}"));
    EXPECT_EQ(rt::files::read_text(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(file)) << "the album is a file of its own";
    EXPECT_EQ(rt::files::read_text(file), "{\"Poze\":[]}");
    EXPECT_TRUE(fs::is_symlink(planted));
}

TEST_F(FilesFixture, TemporariesOfEndedRunsAreRemovedByTheirExactPattern) {
    const std::string dead = std::to_string(ended_process()), alive = std::to_string(::getpid());
    // Both forms count as temporaries: the file's name, .tmp- and a process id, with or without a
    // dash and a number after it.
    std::vector<std::string> stale = {"Saves.json.tmp-" + dead, "prefs.json.tmp-" + dead + "-3"};
    // Names that come close but must survive: an unknown file name, a leading dot, a letter or
    // bare dash after the id, no id, no file name, and an id of 99999999999, which is more than a
    // 32-bit process id can hold.
    std::vector<std::string> kept = {
        "Saves.json",
        "notes.txt.tmp-" + dead,              // not a file of the game
        ".Saves.json.tmp-" + dead,            // not how the game names them here
        "Saves.json.tmp-" + dead + "x",
        "Saves.json.tmp-" + dead + "-",
        "Saves.json.tmp-",
        ".tmp-" + dead,
        "Saves.json.tmp-99999999999",
        "Saves.json.damaged-20240101-101010",
    };
    // Being written by a running game; in the browser, where one page runs one game whose writes are
    // whole before anything else looks, it is always left over.
#ifdef __EMSCRIPTEN__
    stale.push_back("prefs.json.tmp-" + alive);
#else
    kept.push_back("prefs.json.tmp-" + alive);
#endif
    for (const auto& name : stale) std::ofstream(dir / name) << "half";
    for (const auto& name : kept) std::ofstream(dir / name) << "keep";
    // The link is in neither list, yet expected is built from kept alone, so it has to go as well.
    // It must be removed without reading its target, since /dev/zero has no end.
    fs::create_symlink("/dev/zero", dir / ("Saves.json.tmp-" + dead + "-1"));

    rt::set_data_dir(dir.path());
    rt::tidy_data_folder({"prefs.json", "Saves.json", "Doll.json"});
    auto expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir.path()), expected);
    EXPECT_TRUE(rt::log_contains("files: removed Saves.json.tmp-" + dead));
    // The data folder is a setting of the whole program; the empty path lifts it, so later tests
    // do not inherit a folder that is gone.
    rt::set_data_dir({});
}

// What stands where a data file should be, and what reading it finds.
struct SpecialFile {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> plant;
    rt::files::ReadResult::Kind kind;
    std::string why;
    friend void PrintTo(const SpecialFile& c, std::ostream* os) { *os << c.name; }
};
struct ReadSpecial : FilesFixture, ::testing::WithParamInterface<SpecialFile> {};

TEST_P(ReadSpecial, OnlyRegularFilesWithinTheLimitAreRead) {
#ifdef __EMSCRIPTEN__
    if (std::string_view(GetParam().name) == "Fifo") GTEST_SKIP() << "the web build's file system has no FIFOs";
#endif
    testing_support::TempDir elsewhere;
    GetParam().plant(file, elsewhere / "outside.json");
    auto r = rt::files::read_file(file, 1000);
    EXPECT_EQ(r.kind, GetParam().kind);
    EXPECT_NE(r.why.find(GetParam().why), std::string::npos) << r.why;
    if (r.kind == rt::files::ReadResult::Kind::Read) {
        EXPECT_EQ(r.text, "outside");
    }
}

using Kind = rt::files::ReadResult::Kind;
// The FIFO and device cases need the kind of file settled before its content is read: opening a
// FIFO for reading normally waits for a writer, and /dev/zero never ends. With the limit at 1000,
// the 1001 spaces are one byte too many.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSpecial,
    ::testing::Values(
        SpecialFile{"Missing", [](auto&, auto&) {}, Kind::Missing, ""},
        SpecialFile{"LinkToNothing", [](auto& f, auto& o) { fs::create_symlink(o, f); }, Kind::Missing, ""},
        SpecialFile{"Folder", [](auto& f, auto&) { fs::create_directory(f); }, Kind::Folder, "is a folder"},
        SpecialFile{"Fifo", [](auto& f, auto&) { ::mkfifo(f.c_str(), 0644); }, Kind::Unreadable, "is a FIFO"},
        SpecialFile{"LinkToDevZero", [](auto& f, auto&) { fs::create_symlink("/dev/zero", f); }, Kind::Unreadable,
                    "is a character device"},
        SpecialFile{"Oversized", [](auto& f, auto&) { std::ofstream(f) << std::string(1001, ' '); }, Kind::Unreadable,
                    "is larger than 1000 bytes"},
        SpecialFile{"Unreadable",
                    [](auto& f, auto&) {
                        std::ofstream(f) << "{}";
                        // An injected fault holds even when the tests run as root, whom permission
                        // bits do not stop.
                        rt::files::testing::make_unreadable(f, EACCES);
                    },
                    Kind::Unreadable, std::string("cannot be read: ") + std::strerror(EACCES)},
        SpecialFile{"ReadError",
                    [](auto& f, auto&) {
                        std::ofstream(f) << "{}";
                        rt::files::testing::fail_next(Step::Read, EIO);
                    },
                    Kind::Unreadable, std::string("cannot be read: ") + std::strerror(EIO)},
        SpecialFile{"LinkOutOfTheFolder",
                    [](auto& f, auto& o) {
                        // Links are followed when reading, even out of the folder; the test checks
                        // that the text is the target's.
                        std::ofstream(o) << "outside";
                        fs::create_symlink(o, f);
                    },
                    Kind::Read, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
