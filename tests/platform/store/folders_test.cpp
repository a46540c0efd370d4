// Where the data and the photos go, from the environment as the XDG rules have it: a folder named by
// a relative path is ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/store/DataFolders.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// The environment of one case; "" leaves a variable unset. `user_dirs` is the content of
// user-dirs.dirs in $HOME/.config ("fifo": a FIFO stands there).
struct FolderCase {
    const char* name;
    const char* data_home;
    const char* config_home;
    const char* pictures;
    const char* user_dirs;
    const char* data_expected;      // below HOME when relative
    const char* pictures_expected;  // below HOME when relative
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

// Each case runs with HOME in a temporary folder and the variables set from its row; TearDown
// gives the program its old environment back, which later tests share.
class FolderRules : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        for (const char* v : kVars) {
            const char* now = std::getenv(v);
            // The value is copied, since setenv may invalidate what getenv returned. An empty
            // optional records that the variable was unset, so TearDown removes it instead of
            // setting it to an empty text.
            saved_.emplace_back(v, now ? std::optional<std::string>(now) : std::nullopt);
        }
        // Folders chosen by the command line win over the environment, so they are lifted first or
        // they would hide the rules under test.
        rt::set_data_dir({});
        rt::set_pictures_dir({});
        ::setenv("HOME", home.path().c_str(), 1);
        set("XDG_DATA_HOME", GetParam().data_home);
        set("XDG_CONFIG_HOME", GetParam().config_home);
        set("XDG_PICTURES_DIR", GetParam().pictures);
        fs::create_directories(home / ".config");
        const std::string dirs = GetParam().user_dirs;
        // Nothing here writes to this FIFO, so a plain blocking open for reading would hang the
        // test run.
        if (dirs == "fifo") ::mkfifo((home / ".config/user-dirs.dirs").c_str(), 0644);
        else if (!dirs.empty()) std::ofstream(home / ".config/user-dirs.dirs") << dirs;
    }
    void TearDown() override {
        for (auto& [v, value] : saved_) value ? ::setenv(v, value->c_str(), 1) : ::unsetenv(v);
    }
    static void set(const char* var, const char* value) {
        if (*value) ::setenv(var, value, 1);
        else ::unsetenv(var);
    }
    // /srv/pics stays as it is, while Bilder becomes Bilder below the temporary HOME.
    fs::path expected(const char* p) const { return fs::path(p).is_absolute() ? fs::path(p) : home.path() / p; }

    static constexpr const char* kVars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
    testing_support::TempDir home;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Cases can share one process, so an answer remembered from an earlier environment would fail
// here.
TEST_P(FolderRules, FollowTheEnvironment) {
    EXPECT_EQ(rt::data_dir(), expected(GetParam().data_expected));
    EXPECT_EQ(rt::pictures_dir(), expected(GetParam().pictures_expected));
}

TEST_P(FolderRules, GiveWayToTheCommandLine) {
    rt::set_data_dir("/chosen/data");
    rt::set_pictures_dir("/chosen/pictures");
    EXPECT_EQ(rt::data_dir(), "/chosen/data");
    EXPECT_EQ(rt::pictures_dir(), "/chosen/pictures");
    // Empty paths lift the choice again; left set, it would reach tests outside this fixture.
    rt::set_data_dir({});
    rt::set_pictures_dir({});
}

// The picture folder is settled in steps: an absolute XDG_PICTURES_DIR from the environment, then
// an absolute or $HOME entry in user-dirs.dirs, then Pictures below HOME. So pics from the
// environment is passed over and Bilder is taken from the file, while photos in the file leads to
// Pictures. rel/config is passed over as well, and the file is found in $HOME/.config.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderRules,
    ::testing::Values(
        FolderCase{"Defaults", "", "", "", "", ".local/share/doll-makeover", "Pictures"},
        FolderCase{"AbsoluteDataHome", "/srv/data", "", "", "", "/srv/data/doll-makeover", "Pictures"},
        FolderCase{"RelativeDataHomeIsIgnored", "rel/data", "", "", "", ".local/share/doll-makeover", "Pictures"},
        FolderCase{"DotDataHomeIsIgnored", ".", "", "", "", ".local/share/doll-makeover", "Pictures"},
        FolderCase{"PicturesFromTheEnvironment", "", "", "/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                   ".local/share/doll-makeover", "/srv/pics"},
        FolderCase{"RelativePicturesFromTheEnvironmentAreIgnored", "", "", "pics",
                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", ".local/share/doll-makeover", "Bilder"},
        FolderCase{"PicturesBelowHomeFromUserDirs", "", "", "", "# a comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                   ".local/share/doll-makeover", "Bilder"},
        FolderCase{"AbsolutePicturesFromUserDirs", "", "", "", "XDG_PICTURES_DIR=\"/srv/photos\"\n",
                   ".local/share/doll-makeover", "/srv/photos"},
        FolderCase{"RelativePicturesInUserDirsAreIgnored", "", "", "", "XDG_PICTURES_DIR=\"photos\"\n",
                   ".local/share/doll-makeover", "Pictures"},
        FolderCase{"RelativeConfigHomeIsIgnored", "", "rel/config", "", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                   ".local/share/doll-makeover", "Bilder"},
        FolderCase{"AFifoForUserDirsDoesNotHang", "", "", "", "fifo", ".local/share/doll-makeover", "Pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
