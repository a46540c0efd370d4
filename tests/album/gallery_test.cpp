// The desktop gallery bridge: its permission answers, where a picture goes and under which name,
// and that a picture is never written over another or left half-written.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/device/Gallery.h"
#include "platform/media/Png.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using device::GalleryPermission;

// One permission mode with the answers expected before and after a request. They differ just for
// the ask modes, where the request turns ShouldAsk into a final Granted or Denied.
struct ModeCase {
    const char* mode;
    GalleryPermission before_request;
    GalleryPermission after_request;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }
};
class GalleryModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GalleryModes, AnswerAsTheModeSays) {
    ASSERT_TRUE(device::set_gallery_permission_mode(GetParam().mode));
    EXPECT_EQ(device::check_gallery_permission(), GetParam().before_request);
    EXPECT_EQ(device::check_gallery_permission(), GetParam().before_request) << "asking twice changes nothing";
    device::request_gallery_permission();
    EXPECT_EQ(device::check_gallery_permission(), GetParam().after_request);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryModes,
                         ::testing::Values(ModeCase{"granted", GalleryPermission::Granted, GalleryPermission::Granted},
                                           ModeCase{"denied", GalleryPermission::Denied, GalleryPermission::Denied},
                                           ModeCase{"ask-grant", GalleryPermission::ShouldAsk, GalleryPermission::Granted},
                                           ModeCase{"ask-deny", GalleryPermission::ShouldAsk, GalleryPermission::Denied}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so the hyphen goes: "ask-grant" becomes
                             // "askgrant".
                             std::string n = info.param.mode;
                             std::erase(n, '-');
                             return n;
                         });

TEST(GalleryPermissionState, IsGrantedOnTheDesktopAndIgnoresAnUnknownMode) {
    rt::capture_log(true);
    EXPECT_EQ(device::check_gallery_permission(), GalleryPermission::Granted);
    // The numbers themselves are pinned: reordering the enumerators would still compile wherever
    // they are used by name, but would fail here.
    EXPECT_EQ(static_cast<int>(GalleryPermission::Denied), 0);
    EXPECT_EQ(static_cast<int>(GalleryPermission::Granted), 1);
    EXPECT_EQ(static_cast<int>(GalleryPermission::ShouldAsk), 2);
    EXPECT_FALSE(device::set_gallery_permission_mode("sometimes"));
    EXPECT_TRUE(rt::log_contains("unknown permission mode"));
    EXPECT_EQ(device::check_gallery_permission(), GalleryPermission::Granted);
}

// Gives each test a temporary folder of its own to hold Pictures, so a listing shows just what
// that test wrote. The log is captured because refusals are checked through it.
class GallerySaving : public ::testing::Test {
protected:
    GallerySaving() {
        rt::set_pictures_dir(tmp / "Pictures");
        rt::capture_log(true);
    }
    // A small picture filled with one colour.
    static media::ScaledPicture plain(std::uint8_t r, std::uint8_t g, std::uint8_t b, int w = 6, int h = 4) {
        // Pixels are packed as alpha, red, green, blue from the top byte down: (250, 120, 180)
        // becomes 0xfffa78b4. The target size equals the pixel size, so nothing is grown.
        return media::ScaledPicture(media::Pixels(w, h, 0xff000000u | r << 16 | g << 8 | b), w, h);
    }
    // Lists regular files at any depth, with paths relative to tmp even when dir lies inside it.
    // Folders are not listed, so an empty album folder counts as no files.
    std::vector<std::string> files_in(const fs::path& dir) const {
        std::vector<std::string> out;
        // The directory iterator throws on a missing folder; a refused save may have created none,
        // and that has to read as an empty list.
        if (fs::exists(dir))
            for (auto& e : fs::recursive_directory_iterator(dir))
                if (e.is_regular_file()) out.push_back(fs::relative(e.path(), tmp.path()).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testing_support::TempDir tmp;
};

TEST_F(GallerySaving, APictureIsAPngInTheAlbumFolder) {
    const media::Picture picture = plain(250, 120, 180).whole();
    device::save_image_to_gallery(plain(250, 120, 180), "Pictures/Doll Makeover", "2024-03-05 14-07-09.png");
    device::wait_for_gallery();
    auto file = tmp / "Pictures/Doll Makeover/2024-03-05 14-07-09.png";
    auto back = media::read_png(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 6);
    EXPECT_EQ(back->height, 4);
    EXPECT_EQ(back->rgb, picture.rgb);
}

// A photo is kept at the window's size and grown to its own as it is written: the file holds the
// grown picture, pixel for pixel.
TEST_F(GallerySaving, APhotoIsSavedGrownToItsSize) {
    media::Pixels read = media::Pixels::unfilled(27, 48);
    // Each channel varies so that a shifted or swapped pixel shows. Red reaches 26 * 9 = 234 and
    // green 47 * 5 = 235, so neither spills into its neighbour; blue can reach 63 * 7 = 441 and is
    // masked to a byte.
    for (int y = 0; y < read.height; ++y)
        for (int x = 0; x < read.width; ++x) read.at(x, y) = 0xff000000u | (x * 9) << 16 | (y * 5) << 8 | ((x ^ y) * 7 & 0xff);
    // The expected picture, four times as wide and high, is worked out first because the next line
    // moves read's pixels away.
    const media::Picture grown = media::rgb_picture(read.argb.data(), 27, 48, 108, 192);
    device::save_image_to_gallery(media::ScaledPicture(std::move(read), 108, 192), "Pictures/Doll Makeover", "a.png");
    device::wait_for_gallery();
    auto back = media::read_png(tmp / "Pictures/Doll Makeover/a.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 108);
    EXPECT_EQ(back->height, 192);
    EXPECT_EQ(back->rgb, grown.rgb);
}

TEST_F(GallerySaving, PicturesOfTheSameNameAreSavedBesideEachOther) {
    const std::vector<std::uint8_t> reds = {10, 20, 30};
    // The three saves are asked for with no wait between them, and the order of asking decides the
    // names: red 10 gets the plain name, 20 gets (1) and 30 gets (2).
    for (auto r : reds) device::save_image_to_gallery(plain(r, 0, 0), "Pictures/Doll Makeover", "2024-03-05 14-07-09.png");
    device::wait_for_gallery();
    const fs::path album = tmp / "Pictures/Doll Makeover";
    // A space sorts before a dot, so the numbered names come ahead of the plain one.
    EXPECT_EQ(files_in(album), (std::vector<std::string>{"Pictures/Doll Makeover/2024-03-05 14-07-09 (1).png",
                                                         "Pictures/Doll Makeover/2024-03-05 14-07-09 (2).png",
                                                         "Pictures/Doll Makeover/2024-03-05 14-07-09.png"}));
    EXPECT_EQ(media::read_png(album / "2024-03-05 14-07-09.png")->rgb[0], 10) << "the first is never written over";
    EXPECT_EQ(media::read_png(album / "2024-03-05 14-07-09 (1).png")->rgb[0], 20);
    EXPECT_EQ(media::read_png(album / "2024-03-05 14-07-09 (2).png")->rgb[0], 30);
}

TEST_F(GallerySaving, AnInterruptedWriteLeavesNoPicture) {
    rt::files::testing::fail_next_write_after(20);
    EXPECT_FALSE(device::write_gallery_picture(plain(1, 2, 3), "Pictures/Doll Makeover", "a.png"));
    EXPECT_TRUE(rt::log_contains("cannot write"));
    EXPECT_EQ(files_in(tmp.path()), std::vector<std::string>{}) << "no half file, no temporary left";
}

TEST_F(GallerySaving, APictureIsHiddenUntilItIsWhole) {
    const fs::path album = tmp / "Pictures/Doll Makeover";
    std::vector<std::string> seen_while_writing;
    // The album is listed at the moment of the rename, when the picture is complete but still has
    // its temporary name; the other steps are ignored.
    rt::files::testing::on_step([&](rt::files::testing::Step step) {
        if (step != rt::files::testing::Step::Rename) return;
        for (auto& e : fs::directory_iterator(album)) seen_while_writing.push_back(e.path().filename().string());
    });
    ASSERT_TRUE(device::write_gallery_picture(plain(1, 2, 3), "Pictures/Doll Makeover", "a.png"));
    // The hook refers to local variables of this test, so it is taken away before they go out of
    // scope.
    rt::files::testing::clear();
    ASSERT_EQ(seen_while_writing.size(), 1u);
    EXPECT_EQ(seen_while_writing[0], ".a.png.tmp-" + std::to_string(::getpid()))
        << "a viewer does not list a picture being written";
    EXPECT_EQ(files_in(album), std::vector<std::string>{"Pictures/Doll Makeover/a.png"});
}

TEST_F(GallerySaving, HalfWrittenPicturesOfEndedRunsAreRemoved) {
    const fs::path album = tmp / "Pictures/Doll Makeover";
    fs::create_directories(album);
    // A child that exits at once supplies the id of a process known to have ended. Waiting for it
    // matters too: until it is reaped, a zombie still holds the id.
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    // The first two are unfinished pictures of the ended run and have to go. The third is not a
    // png and the last has a finished name, so both stay whatever they contain.
    for (const auto& name : {".b.png.tmp-" + dead, "c.png.tmp-" + dead + "-1", "holiday.jpg.tmp-" + dead, std::string("d.png")})
        std::ofstream(album / name) << "half";
    ASSERT_TRUE(device::write_gallery_picture(plain(1, 2, 3), "Pictures/Doll Makeover", "a.png"));
    EXPECT_EQ(files_in(album), (std::vector<std::string>{"Pictures/Doll Makeover/a.png", "Pictures/Doll Makeover/d.png",
                                                         "Pictures/Doll Makeover/holiday.jpg.tmp-" + dead}));
}

struct RefusedCase {
    const char* name;
    const char* album;
    const char* file;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};
// GallerySaving is already a Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class GalleryRefuses : public GallerySaving, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GalleryRefuses, NamesThatLeadElsewhere) {
    device::save_image_to_gallery(plain(1, 2, 3), GetParam().album, GetParam().file);
    device::wait_for_gallery();
    EXPECT_TRUE(rt::log_contains("gallery: cannot save"));
    EXPECT_EQ(files_in(tmp.path()), std::vector<std::string>{});
}

// Each case breaks one rule and keeps the others, so a failure points at that rule.
// "Pictures/../Elsewhere" starts like a proper album, and ".png" has the right ending but no name
// before it.
INSTANTIATE_TEST_SUITE_P(
    Gallery, GalleryRefuses,
    ::testing::Values(RefusedCase{"AlbumClimbsOut", "Pictures/../Elsewhere", "a.png"},
                      RefusedCase{"AlbumIsAbsolute", "/tmp/elsewhere", "a.png"},
                      RefusedCase{"FileNameHasAFolder", "Pictures/Doll Makeover", "../a.png"},
                      RefusedCase{"FileNameIsNotPng", "Pictures/Doll Makeover", "a.jpg"},
                      RefusedCase{"FileNameIsOnlyTheEnding", "Pictures/Doll Makeover", ".png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GallerySaving, AnEmptyPictureIsNotSaved) {
    media::Pixels short_of_pixels(6, 4);
    // The size still says 6 * 4 = 24 pixels while three are held, so a check of width and height
    // alone would let this picture through.
    short_of_pixels.argb.resize(3);  // fewer pixels than its size says
    std::vector<media::ScaledPicture> empty;
    empty.emplace_back();
    empty.emplace_back(std::move(short_of_pixels), 12, 8);
    for (auto& picture : empty) {
        rt::capture_log(true);
        device::save_image_to_gallery(std::move(picture), "Pictures/Doll Makeover", "a.png");
        device::wait_for_gallery();
        EXPECT_TRUE(rt::log_contains("the picture is empty"));
        EXPECT_EQ(files_in(tmp.path()), std::vector<std::string>{});
    }
}

}  // namespace
