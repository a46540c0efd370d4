// The album file: its exact text, the eleven-doll limit, reading by key name, and that a damaged
// file or an interrupted write never costs a saved doll or the doll being dressed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "AlbumFixture.h"
#include "album/SerilizeElements.h"
#include "platform/core/Engine.h"

namespace {

using album_test::album_of_skins;
using album_test::number_of;
using album_test::numbered_doll;

// Checks how dolls are saved to the album file and read back, comparing the file's exact text, the
// dolls loaded from it, the store's own list and the log. Filing goes through SaveDataAddElement,
// which takes up the dolls in the file, adds a copy of the current one, drops the oldest beyond
// eleven and, once the write has succeeded, makes a blank record the current doll. If the file is
// damaged, loading gives an empty album and filing builds on the dolls the store still holds. The
// later suites plant damaged texts, and then folders, devices, links and unreadable files, where
// the album belongs.
const std::string kBlankDoll =
    "{\"Culoare\":0,\"FormaGura\":0,\"Nas\":0,\"FormaOchi\":0,\"Sprancene\":0,\"Pantofi\":0,\"Fusta\":0,"
    "\"Pantaloni\":0,\"Bluza\":0,\"Rochii\":0,\"Coliere\":0,\"Coafura\":0,\"Poseta\":0,\"Coronita\":0,"
    "\"Colanti\":0,\"Jacheta\":0,\"MakeupRuj\":0,\"MakeupLentile\":0,\"MakeupGene\":0,\"MakeupFard\":0,"
    "\"MakeupSprancene\":0,\"MakeupBlush\":0,\"Cutie\":0,\"Sticker\":0,\"Elemente\":0,\"Rama\":0}";

// A scene holding the album store, as the scene that files the finished doll does.
class AlbumFile : public album_test::AlbumFixture {
protected:
    // The base fixture has already pointed the data folder into a fresh temporary one, so the
    // store starts without an album. load_scene_now runs the builder at once, and the builder sets
    // `store`, so tests can use the pointer straight away.
    AlbumFile() {
        engine.set_build_list({{"Cutie", [this](rt::Scene& s) { store = &s.add_root("Album").add<SerilizeElements>(); }}});
        engine.load_scene_now(0);
    }
    // Files this doll as the current one.
    void file(const Character& doll) {
        *CharacterInit::Personaj = doll;
        // On success a new blank record replaces the one filled above; if the write fails, the
        // filled record stays current.
        store->SaveDataAddElement();
    }
    // The numbers of the dolls in the file, oldest first.
    std::vector<int> numbers_in_file() const {
        // Goes through LoadData and not the store's list, so it shows what the next start of the
        // game would find on disk.
        std::vector<int> out;
        for (auto& c : SerilizeElements::LoadData().Poze) out.push_back(static_cast<int>(number_of(c)));
        return out;
    }

    rt::Engine engine{rt::EngineOptions{.fixed_step = true}};
    SerilizeElements* store = nullptr;
};

TEST_F(AlbumFile, TheFirstDollOnAFreshInstallMakesTheFolderAndAOneDollAlbum) {
    ASSERT_FALSE(std::filesystem::exists(tmp / "data"));
    auto before = CharacterInit::Personaj;
    store->SaveDataAddElement();
    EXPECT_TRUE(rt::log_contains("no album at"));
    // All 26 members are written even at 0, in a fixed order and without spaces. The whole text is
    // compared, so a change in key order fails as well.
    EXPECT_EQ(album_text(), "{\"Poze\":[" + kBlankDoll + "]}");
    EXPECT_NE(CharacterInit::Personaj, before) << "a new record becomes the current doll";
    EXPECT_EQ(*CharacterInit::Personaj, Character{});
}

TEST_F(AlbumFile, DeletingTheOnlyDollLeavesTheEmptyAlbumText) {
    store->SaveDataAddElement();
    ASSERT_TRUE(SerilizeElements::DeleteElement(0));
    // The file stays, with an empty list, when its last doll goes.
    EXPECT_EQ(album_text(), "{\"Poze\":[]}");
}

TEST_F(AlbumFile, EveryFieldIsWrittenUnderItsNameAndReadBack) {
    // Every field set that a doll of the game can wear at once: no trousers with the skirt, no dress
    // over the blouse, and the lashes no station sets.
    const Character doll{.Culoare = 1, .FormaGura = 2, .Nas = 3, .FormaOchi = 4, .Sprancene = 5, .Pantofi = 6,
                         .Fusta = 7, .Bluza = 8, .Coliere = 9, .Coafura = 10, .Poseta = 11, .Coronita = 12,
                         .Colanti = 13, .Jacheta = 14, .MakeupRuj = 1, .MakeupLentile = 2, .MakeupFard = 3,
                         .MakeupSprancene = 4, .MakeupBlush = 5, .Cutie = 6, .Sticker = 7, .Elemente = 8, .Rama = 1};
    file(doll);
    // Neighbouring members hold different numbers, so two keys that changed places would alter the
    // text. Pantaloni, Rochii and MakeupGene were left unset and must still appear, as 0.
    EXPECT_EQ(album_text(),
              "{\"Poze\":[{\"Culoare\":1,\"FormaGura\":2,\"Nas\":3,\"FormaOchi\":4,\"Sprancene\":5,"
              "\"Pantofi\":6,\"Fusta\":7,\"Pantaloni\":0,\"Bluza\":8,\"Rochii\":0,\"Coliere\":9,"
              "\"Coafura\":10,\"Poseta\":11,\"Coronita\":12,\"Colanti\":13,\"Jacheta\":14,\"MakeupRuj\":1,"
              "\"MakeupLentile\":2,\"MakeupGene\":0,\"MakeupFard\":3,\"MakeupSprancene\":4,"
              "\"MakeupBlush\":5,\"Cutie\":6,\"Sticker\":7,\"Elemente\":8,\"Rama\":1}]}");
    auto album = SerilizeElements::LoadData();
    ASSERT_EQ(album.Poze.size(), 1u);
    EXPECT_EQ(album.Poze[0], doll);
    EXPECT_EQ(store->Seriz.Poze, album.Poze);
}

TEST_F(AlbumFile, TheFiledDollIsNotReachedByLaterEdits) {
    // Keeps the pointer a station might still hold after filing. The old record, the store's copy
    // and the new current record must be separate: the 9 and the 8 written below may not reach the
    // filed 3.
    auto old_record = CharacterInit::Personaj;
    file(numbered_doll(3));
    old_record->Culoare = 9;  // a station that kept the old pointer
    CharacterInit::Personaj->Culoare = 8;
    EXPECT_EQ(store->Seriz.Poze.back().Culoare, 3);
    EXPECT_EQ(numbers_in_file(), std::vector<int>{3});
}

TEST_F(AlbumFile, TheTwelfthDollDropsTheOldest) {
    // Filing doll 12 drops doll 1 and leaves 2 to 12; doll 13 then drops doll 2, so the list runs
    // from 3 to 13. New dolls go to the back and the oldest leaves from the front.
    for (int k = 1; k <= 12; ++k) file(numbered_doll(k));
    EXPECT_EQ(numbers_in_file(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    file(numbered_doll(13));
    EXPECT_EQ(numbers_in_file().size(), 11u);
    EXPECT_EQ(numbers_in_file().front(), 3);
    EXPECT_EQ(numbers_in_file().back(), 13);
}

TEST_F(AlbumFile, KeysAreMatchedByNameAndAMissingMemberReadsAsZero) {
    // The keys stand out of their usual order, an unknown one is skipped, and 4.0 counts as the
    // whole number 4. A real fraction such as 1.5 makes the file damaged instead.
    plant_album(
        "{\"Poze\":[{\"Rama\":4,\"Culoare\":2,\"Extra\":\"ignored\"},"
        "{\"MakeupBlush\":5,\"Jacheta\":20,\"Nas\":4.0}]}");
    auto album = SerilizeElements::LoadData();
    ASSERT_EQ(album.Poze.size(), 2u);
    Character first;
    first.Rama = 4;
    first.Culoare = 2;
    Character second;
    second.MakeupBlush = 5;
    second.Jacheta = 20;
    second.Nas = 4;
    EXPECT_EQ(album.Poze[0], first);
    EXPECT_EQ(album.Poze[1], second);
}

TEST_F(AlbumFile, LoadingWithNoFileGivesAnEmptyAlbumAndCreatesNothing) {
    EXPECT_TRUE(SerilizeElements::LoadData().Poze.empty());
    EXPECT_TRUE(rt::log_contains("no album at"));
    EXPECT_FALSE(std::filesystem::exists(album_file()));
    // An empty file gives an album without dolls too, and loading does not write one into it.
    plant_album("");
    EXPECT_TRUE(SerilizeElements::LoadData().Poze.empty());
    EXPECT_EQ(album_text(), "");
}

TEST_F(AlbumFile, DeletingRemovesOnePositionOrNothing) {
    // Valid positions here are 0 to 2. The planted dolls name only their skin, while the store
    // writes all 26 members, so even a rewrite of the same dolls would change the text; equal text
    // therefore proves that nothing was written.
    plant_album(album_of_skins({1, 2, 3}));
    EXPECT_FALSE(SerilizeElements::DeleteElement(3));
    EXPECT_FALSE(SerilizeElements::DeleteElement(-1));
    EXPECT_TRUE(rt::log_contains("no doll at position"));
    EXPECT_EQ(album_text(), album_of_skins({1, 2, 3})) << "a bad position leaves the file as it was";
    ASSERT_TRUE(SerilizeElements::DeleteElement(0));
    EXPECT_EQ(numbers_in_file(), (std::vector<int>{2, 3}));
}

TEST_F(AlbumFile, DeletingWithNoAlbumWritesNothing) {
    // Neither a missing nor an empty file has a position 0. The deletion is refused, and no empty
    // album is written in their place.
    EXPECT_FALSE(SerilizeElements::DeleteElement(0));
    EXPECT_FALSE(std::filesystem::exists(album_file()));
    plant_album("");
    EXPECT_FALSE(SerilizeElements::DeleteElement(0));
    EXPECT_EQ(album_text(), "");
}

// Files that cannot be understood: each is logged, never written over, and kept beside the new album.
struct DamagedCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    const char* text;
    // GoogleTest finds this by the argument's type and prints the name in failure messages.
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};
class DamagedAlbum : public AlbumFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedAlbum, LoadingShowsAnEmptyAlbumAndLeavesTheFileAlone) {
    plant_album(GetParam().text);
    EXPECT_TRUE(SerilizeElements::LoadData().Poze.empty());
    EXPECT_TRUE(rt::log_contains("is damaged"));
    // The planted text may be the only trace of the dolls in it, so loading must not repair or
    // replace it.
    EXPECT_EQ(album_text(), GetParam().text);
}

TEST_P(DamagedAlbum, DeletingWritesNothing) {
    plant_album(GetParam().text);
    // Refused even where position 0 holds a readable doll, as in DollNotAnObject: writing the
    // album back would lose the rest of the text.
    EXPECT_FALSE(SerilizeElements::DeleteElement(0));
    EXPECT_EQ(album_text(), GetParam().text);
}

TEST_P(DamagedAlbum, FilingKeepsTheDamagedFileBesideTheNewAlbum) {
    plant_album(GetParam().text);
    file(numbered_doll(4));
    EXPECT_TRUE(rt::log_contains("is damaged"));
    // Exactly one file is kept aside, with its text whole. The store held no dolls yet, so the new
    // album has doll 4 alone; readable dolls in a damaged file are not carried over.
    EXPECT_EQ(damaged_kept(), std::vector<std::string>{GetParam().text});
    EXPECT_EQ(numbers_in_file(), std::vector<int>{4});
    EXPECT_EQ(*CharacterInit::Personaj, Character{});
}

// One bad member or doll makes the whole file damaged, even after a good doll: {"Culoare":1}
// followed by 7 loads nothing. The two range cases lie just outside 32 bits, 2147483648 being one
// above the largest value and -2147483649 one below the smallest.
INSTANTIATE_TEST_SUITE_P(
    Album, DamagedAlbum,
    ::testing::Values(DamagedCase{"NotJson", "Saves of a doll"},
                      DamagedCase{"Truncated", "{\"Poze\":[{\"Culoare\":1,\"FormaGu"},
                      DamagedCase{"NotAnObject", "[{\"Culoare\":1}]"},
                      DamagedCase{"NoPozeList", "{\"Poze\":{\"Culoare\":1}}"},
                      DamagedCase{"DollNotAnObject", "{\"Poze\":[{\"Culoare\":1},7]}"},
                      DamagedCase{"MemberIsText", "{\"Poze\":[{\"Culoare\":\"2\"}]}"},
                      DamagedCase{"MemberIsNull", "{\"Poze\":[{\"Culoare\":null}]}"},
                      DamagedCase{"MemberIsFraction", "{\"Poze\":[{\"Culoare\":1.5}]}"},
                      DamagedCase{"MemberBeyond32Bits", "{\"Poze\":[{\"Culoare\":2147483648}]}"},
                      DamagedCase{"MemberBelow32Bits", "{\"Poze\":[{\"Rama\":-2147483649}]}"},
                      DamagedCase{"MemberHuge", "{\"Poze\":[{\"Rama\":1e300}]}"},
                      // Whole numbers, but no doll the game makes: kept aside like any damage.
                      DamagedCase{"SkinBeyondItsCatalogue", "{\"Poze\":[{\"Culoare\":1},{\"Culoare\":99}]}"},
                      DamagedCase{"HairBeyondItsCatalogue", "{\"Poze\":[{\"Coafura\":21}]}"},
                      DamagedCase{"DressOverTrousers", "{\"Poze\":[{\"Rochii\":2,\"Pantaloni\":3}]}"},
                      DamagedCase{"SkirtWithTrousers", "{\"Poze\":[{\"Fusta\":2,\"Pantaloni\":3}]}"},
                      DamagedCase{"NegativeItem", "{\"Poze\":[{\"Rama\":-1}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumFile, FilingOverADamagedFileKeepsWhatTheStoreAlreadyHeld) {
    file(numbered_doll(1));
    file(numbered_doll(2));
    // The text breaks off inside the third doll. Dolls 1 and 2 in the result come from the store's
    // own list, filled by the two filings above, and not from this file.
    plant_album("{\"Poze\":[{\"Culoare\":1},{\"Culoare\":2},{\"Cul");
    file(numbered_doll(3));
    EXPECT_EQ(numbers_in_file(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(damaged_kept().size(), 1u);
}

TEST_F(AlbumFile, AnInterruptedWriteLeavesTheAlbumAndTheCurrentDollAsTheyWere) {
    file(numbered_doll(1));
    file(numbered_doll(2));
    const auto old_text = album_text();
    auto current = CharacterInit::Personaj;
    *current = numbered_doll(40);

    // The next write breaks off after 30 bytes, far short of three dolls. The old text has to
    // survive, so a half-written album must not take its place.
    rt::files::testing::fail_next_write_after(30);
    store->SaveDataAddElement();
    EXPECT_EQ(album_text(), old_text);
    EXPECT_TRUE(rt::log_contains("was not filed"));
    EXPECT_EQ(CharacterInit::Personaj, current) << "the doll stays the one being dressed";
    EXPECT_EQ(*CharacterInit::Personaj, numbered_doll(40));
    // The doll that was not filed must leave the store's list too, or the retry below would file
    // it twice and give 4 dolls instead of 3.
    EXPECT_EQ(store->Seriz.Poze.size(), 2u) << "the store holds what the file holds";

    // The failure was set for one write, so the same call now succeeds with the same doll, and
    // only then does a blank record become current.
    store->SaveDataAddElement();  // the disk has room again
    ASSERT_EQ(SerilizeElements::LoadData().Poze.size(), 3u);
    EXPECT_EQ(SerilizeElements::LoadData().Poze.back(), numbered_doll(40));
    EXPECT_EQ(*CharacterInit::Personaj, Character{});
}

TEST_F(AlbumFile, AnInterruptedDeletionLeavesTheAlbumWhole) {
    plant_album(album_of_skins({1, 2}));
    // Deleting rewrites the album, and here that write stops after 5 bytes. The false result tells
    // the caller that the doll is still in the file.
    rt::files::testing::fail_next_write_after(5);
    EXPECT_FALSE(SerilizeElements::DeleteElement(0));
    EXPECT_EQ(album_text(), album_of_skins({1, 2}));
}

}  // namespace

namespace {
namespace fs = std::filesystem;

// Things that stand where the album should be. None may hang the game, eat its memory, be written
// over or cost a saved doll: each is logged, and filing either keeps it aside or leaves it alone.
struct SpecialCase {
    const char* name;
    // Puts the thing under test at `album`. `outside` is a path in a second temporary folder, for
    // the link to an album elsewhere. The data folder must exist before this runs.
    std::function<void(const fs::path& album, const fs::path& outside)> plant;
    const char* logged;          // "" for a link to an album elsewhere: read as it is
    std::vector<int> loaded;     // the dolls LoadData shows
    std::vector<int> after;      // the dolls in Saves.json after filing doll 9 (none: not filed)
    // What becomes of the planted thing when a doll is filed: moved to a damaged- name, left in
    // place with the doll not filed, or, for a link, replaced by a regular file while its target
    // keeps its text.
    enum class Original { KeptAside, LeftAlone, OutsideUntouched } original;
    friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }
};
class SpecialAlbum : public AlbumFile, public ::testing::WithParamInterface<SpecialCase> {
protected:
    // Lifts any fault that a case planted and did not use up, so that it cannot reach the next
    // test.
    void TearDown() override { rt::files::testing::clear(); }
    // Gives only the path and, unlike damaged_kept(), does not read the content: a FIFO can block
    // its reader and /dev/zero has no end. An empty path means that nothing was kept aside.
    fs::path kept_aside() const {
        for (auto& e : fs::directory_iterator(tmp / "data"))
            if (e.path().filename().string().rfind("Saves.json.damaged-", 0) == 0) return e.path();
        return {};
    }
    testing_support::TempDir elsewhere;
    // Built from `elsewhere`, so it must stay declared after it; members are initialized in order
    // of declaration.
    fs::path outside = elsewhere / "album.json";
};

TEST_P(SpecialAlbum, IsLoggedAndNothingIsLost) {
    const auto& c = GetParam();
    fs::create_directories(tmp / "data");
    c.plant(album_file(), outside);
    // symlink_status looks at the link and not at its target, so a link to /dev/zero counts as a
    // link here and must still be one after it is moved.
    const auto status_before = fs::symlink_status(album_file()).type();

    std::vector<int> loaded;
    for (auto& doll : SerilizeElements::LoadData().Poze) loaded.push_back(static_cast<int>(number_of(doll)));
    EXPECT_EQ(loaded, c.loaded);
    if (*c.logged) {
        EXPECT_TRUE(rt::log_contains(c.logged)) << c.logged;
    }

    file(numbered_doll(9));
    // The faults are lifted before the checks below, which read the files themselves.
    rt::files::testing::clear();
    // An empty `after` stands for a refused filing, in which case doll 9 must still be the current
    // doll.
    const bool filed = !c.after.empty();
    EXPECT_EQ(*CharacterInit::Personaj == Character{}, filed) << "a doll not filed stays the current doll";
    switch (c.original) {
        case SpecialCase::Original::KeptAside:
            EXPECT_EQ(fs::symlink_status(kept_aside()).type(), status_before);
            EXPECT_EQ(numbers_in_file(), c.after);
            break;
        case SpecialCase::Original::LeftAlone:
            EXPECT_EQ(fs::symlink_status(album_file()).type(), status_before);
            EXPECT_EQ(kept_aside(), fs::path{});
            break;
        case SpecialCase::Original::OutsideUntouched:
            // Filing read dolls 1 and 2 through the link, but doll 9 went only into the new
            // regular file that took the link's place.
            EXPECT_EQ(rt::files::read_text(outside), album_of_skins({1, 2}));
            EXPECT_EQ(fs::symlink_status(album_file()).type(), fs::file_type::regular);
            EXPECT_EQ(numbers_in_file(), c.after);
            break;
    }
}

using Original = SpecialCase::Original;
// Opening a FIFO for reading normally waits for a writer, and reading /dev/zero to its end would
// not finish, so both have to be recognized by their type. Where `after` is {9}, the store held no
// dolls and the new album starts with this one.
INSTANTIATE_TEST_SUITE_P(
    Album, SpecialAlbum,
    ::testing::Values(
        SpecialCase{"Folder", [](auto& a, auto&) { fs::create_directory(a); }, "is a folder, not a file", {}, {},
                    Original::LeftAlone},
        SpecialCase{"Fifo", [](auto& a, auto&) { ::mkfifo(a.c_str(), 0644); }, "is a FIFO", {}, {9},
                    Original::KeptAside},
        SpecialCase{"LinkToDevZero", [](auto& a, auto&) { fs::create_symlink("/dev/zero", a); },
                    "is a character device", {}, {9}, Original::KeptAside},
        SpecialCase{"Oversized",
                    [](auto& a, auto&) {
                        // A valid album followed by 1048576 spaces. JSON allows white space at the
                        // end, so size alone gets the file refused: it exceeds the limit by the
                        // length of the album text.
                        std::ofstream(a) << album_of_skins({1}) << std::string(SerilizeElements::kMaxFileBytes, ' ');
                    },
                    "is larger than 1048576 bytes", {}, {9}, Original::KeptAside},
        SpecialCase{"Unreadable",
                    [](auto& a, auto&) {
                        std::ofstream(a) << album_of_skins({1, 2});
                        // The error comes from the test hook and not from the file's mode, so the
                        // case also works for a user whom file permissions do not stop.
                        rt::files::testing::make_unreadable(a, EACCES);
                    },
                    "cannot be read: Permission denied", {}, {9}, Original::KeptAside},
        SpecialCase{"UnreadableAndCannotBeMoved",
                    [](auto& a, auto&) {
                        std::ofstream(a) << album_of_skins({1, 2});
                        rt::files::testing::make_unreadable(a, EIO);
                        // With the rename failing as well, the file cannot be put aside, and a new
                        // album in its place would cost the dolls in it. Filing is therefore
                        // refused.
                        rt::files::testing::fail_next(rt::files::testing::Step::Rename, EACCES);
                    },
                    "cannot be read: Input/output error", {}, {}, Original::LeftAlone},
        SpecialCase{"LinkOutOfTheFolder",
                    [](auto& a, auto& o) {
                        std::ofstream(o) << album_of_skins({1, 2});
                        // The link points out of the data folder to a readable album, so it is
                        // loaded like a plain file.
                        fs::create_symlink(o, a);
                    },
                    "", {1, 2}, {1, 2, 9}, Original::OutsideUntouched}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
