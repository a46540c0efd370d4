// Whole-file replacement is atomic: an interrupted write leaves the old file whole.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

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
    EXPECT_FALSE(rt::files::replace_whole(dir / "no/such/folder/f.json", "{}"));
    EXPECT_TRUE(rt::log_contains("cannot write"));
}
