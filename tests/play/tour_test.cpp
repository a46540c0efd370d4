// The tour script (scripts/tour.txt), the game's own walk through every screen, plays to its end on a
// first run: every tap lands, every check holds, every screenshot and the photo are whole PNGs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/App.h"
#include "platform/media/Png.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// The working folder, for as long as it lives: the tour writes its screenshots under it.
class InFolder {
public:
    explicit InFolder(const fs::path& p) : before_(fs::current_path()) { fs::current_path(p); }
    ~InFolder() { fs::current_path(before_); }

private:
    fs::path before_;
};

TEST(Tour, PlaysToItsEndAndPhotographsEveryScreen) {
    testing_support::TempDir dir;
    int code = 0;
    {
        InFolder here(dir.path());
        code = app::run({"--headless", "--size", "540x960", "--seed", "1", "--clock", "2024-05-10 12:00:00",
                         "--data-dir", (dir / "data").string(), "--pictures-dir", (dir / "pictures").string(),
                         "--resources", DM_TEST_RESOURCES, "--script", DM_TOUR_SCRIPT},
                        scenes::game());
    }
    ASSERT_EQ(code, 0) << "a line of the tour failed: see the log above";
    int shots = 0;
    for (const auto& e : fs::directory_iterator(dir / "tour")) {
        ++shots;
        auto png = media::read_png(e.path());
        ASSERT_TRUE(png) << e.path();
        EXPECT_EQ(png->width, 540) << e.path();
    }
    EXPECT_GT(shots, 0);
    int photos = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir / "pictures"))
        if (e.is_regular_file()) {
            ++photos;
            auto png = media::read_png(e.path());
            ASSERT_TRUE(png) << e.path();
            EXPECT_EQ(png->width, 1080);
            EXPECT_EQ(png->height, 1920);
        }
    EXPECT_EQ(photos, 1) << "the tour saves one photo";
}

}  // namespace
