// The doll in progress across runs: read once before the stations paint it, stored atomically as it
// changes (at most once a second), blank again once filed, and a damaged copy kept aside.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "album/SerilizeElements.h"
#include "doll/CharacterInit.h"
#include "doll/DollJson.h"
#include "doll/DollKeeper.h"
#include "doll/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Keeper : ::testing::Test {
    testing_support::TempDir dir;
    fs::path file = dir.path() / "Doll.json";

    Keeper() {
        rt::set_data_dir(dir.path());
        rt::capture_log(true);
        doll::reset_run_state();
    }
    void write_file(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string stored() { return rt::files::read_text(file).value_or("<none>"); }
    std::vector<fs::path> kept_aside() {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("Doll.json.damaged-")) out.push_back(e.path());
        return out;
    }
    Character& doll() { return *CharacterInit::Personaj; }
};

Character dressed() {
    Character d;
    d.Culoare = 3, d.FormaOchi = 2, d.MakeupRuj = 4, d.Coafura = 5, d.Rochii = 1, d.Rama = 2;
    return d;
}

}  // namespace

TEST_F(Keeper, RestoresTheStoredDollOncePerRun) {
    write_file(doll_json::write(dressed()));
    DollKeeper::restore();
    EXPECT_EQ(doll(), dressed());
    doll().Pantofi = 7;
    DollKeeper::restore();
    EXPECT_EQ(doll().Pantofi, 7) << "read once: a later scene does not undo the player's choices";
    EXPECT_TRUE(rt::captured_log().empty());
}

TEST_F(Keeper, NoFileIsABlankDollAndWritesNothing) {
    DollKeeper::restore();
    EXPECT_EQ(doll(), Character{});
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(rt::captured_log().empty());
}

// A file that cannot be understood is kept aside whole, the doll starts blank and the next write
// makes a new file.
TEST_F(Keeper, DamagedCopyIsKeptAsideAndTheDollStartsBlank) {
    const std::string cases[] = {"", "{\"Culoare\":", "[1,2,3]", "{\"Culoare\":\"red\"}", "{\"Rochii\":4294967296}",
                                 "{\"Nas\":1.5}",
                                 // Readable, but no doll of the game: a skin, a hairstyle beyond their catalogues,
                                 // a dress over trousers, a skirt with trousers, a negative item.
                                 "{\"Culoare\":99}", "{\"Coafura\":21}", "{\"Rochii\":1,\"Pantaloni\":2}",
                                 "{\"Fusta\":1,\"Pantaloni\":2}", "{\"Rama\":-1}"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        for (auto& p : kept_aside()) fs::remove(p);
        DollKeeper::forget_run();
        CharacterInit::Personaj = std::make_shared<Character>();
        rt::capture_log(true);
        write_file(text);
        DollKeeper::restore();
        EXPECT_EQ(doll(), Character{});
        EXPECT_TRUE(rt::log_contains("the doll starts blank"));
        auto aside = kept_aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(rt::files::read_text(aside[0]).value_or("<none>"), text) << "kept whole";
        EXPECT_FALSE(fs::exists(file));
        doll().Culoare = 2;
        EXPECT_TRUE(DollKeeper::save());
        EXPECT_EQ(stored(), doll_json::write(doll()));
    }
}

// In a running scene: a change is stored within a second, a stream of changes at most once a second,
// and the last one when the scene ends; filing the doll stores a blank one at once.
TEST_F(Keeper, StoresChangesAtMostOnceASecondAndBlankOnceFiled) {
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    engine.set_target_fps(24);
    SerilizeElements* album = nullptr;
    engine.set_build_list({{"Station", [&](rt::Scene& s) {
                                s.add_root("DollKeeper").add<DollKeeper>();
                                album = &s.add_root("Album").add<SerilizeElements>();
                            }},
                           {"Other", {}}});
    engine.load_scene_now(0);
    doll().Culoare = 1;
    engine.step();
    EXPECT_EQ(stored(), doll_json::write(doll())) << "the first change at once";

    int writes = 0;
    std::string last = stored();
    for (int frame = 0; frame < 40; ++frame) {  // a change every frame for 1.7 seconds
        doll().Rochii = frame % 20 + 1;
        engine.step();
        if (stored() != last) ++writes, last = stored();
    }
    EXPECT_EQ(writes, 1) << "one a second";
    EXPECT_NE(stored(), doll_json::write(doll())) << "the last change waits for its second";

    engine.load_scene_now(1);
    EXPECT_EQ(stored(), doll_json::write(doll())) << "stored when the scene ends";

    engine.load_scene_now(0);
    album->SaveDataAddElement();
    EXPECT_EQ(stored(), doll_json::write(Character{})) << "filed: blank again";
    EXPECT_EQ(SerilizeElements::LoadData().Poze.back().Rochii, 20);
}

// A damaged copy that cannot be moved aside is never written over: the run keeps the doll in memory.
TEST_F(Keeper, ADamagedCopyThatCannotMoveIsNeverOverwritten) {
    write_file("{damaged");
    rt::files::testing::fail_next(rt::files::testing::Step::Rename, EACCES);  // as in a read-only folder
    DollKeeper::restore();
    rt::files::testing::clear();
    EXPECT_EQ(kept_aside().size(), 0u);
    EXPECT_TRUE(rt::log_contains("could not be kept aside"));
    doll().Culoare = 3;
    EXPECT_FALSE(DollKeeper::save());
    EXPECT_EQ(stored(), "{damaged");
}
