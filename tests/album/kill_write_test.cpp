// Killed while writing: a child process files dolls and saves preferences, its writes slowed down,
// and is killed at random moments. After every kill each file is one whole version the game wrote,
// none older than before, the progress never runs ahead of the album, and the next start leaves no temporary
// file. DM_KILL_ROUNDS=N sets the number of kills (a few dozen by default; hundreds for a long run).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "album/SerilizeElements.h"
#include "doll/CharacterInit.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "shared/DataFiles.h"
#include "support/NumberedDoll.h"
#include "support/TempDir.h"

namespace {
// The files a start of the game tidies: the preferences and the game's own.
const std::vector<std::string_view> kFiles = {"prefs.json", data_file::kAlbum, data_file::kDoll};
namespace fs = std::filesystem;

constexpr int kDefaultRounds = 40;
constexpr int kLongestLifeMicros = 40'000;  // a child lives up to about three filings

int rounds() {
    const char* v = std::getenv("DM_KILL_ROUNDS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : kDefaultRounds;
}

using testing_support::numbered_doll;

// The child: starts as the game does, then files doll after doll, each followed by the progress in
// the preferences, until it is killed.
[[noreturn]] void file_until_killed(const fs::path& data) {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    rt::set_data_dir(data);
    rt::tidy_data_folder(kFiles);
    rt::files::testing::write_in_chunks(64);
    rt::files::testing::on_step([](rt::files::testing::Step) { std::this_thread::sleep_for(std::chrono::microseconds(150)); });
    rt::Prefs prefs(data / "prefs.json");
    SerilizeElements store;
    auto album = SerilizeElements::LoadData();
    int next = album.Poze.empty() ? 1 : static_cast<int>(testing_support::number_of(album.Poze.back())) + 1;
    for (;; ++next) {
        CharacterInit::Personaj = std::make_shared<Character>(numbered_doll(next));
        store.SaveDataAddElement();
        prefs.set_int("Filed", next);
        prefs.set_string("Note", "doll " + std::to_string(next));
        prefs.save();
    }
}

// The number of the newest doll in a whole album of consecutive dolls, 0 for no album; -1 (with a
// failure) for anything else.
int newest_doll(const fs::path& file) {
    auto read = rt::files::read_file(file, SerilizeElements::kMaxFileBytes);
    if (read.kind == rt::files::ReadResult::Kind::Missing) return 0;
    EXPECT_EQ(read.kind, rt::files::ReadResult::Kind::Read) << read.why;
    auto doc = nlohmann::json::parse(read.text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Poze")) {
        ADD_FAILURE() << "the album does not parse: " << read.text;
        return -1;
    }
    const auto& dolls = doc["Poze"];
    if (dolls.empty() || dolls.size() > SerilizeElements::kMaxDolls) {
        ADD_FAILURE() << "an album of " << dolls.size() << " dolls";
        return -1;
    }
    // Each doll whole, with every member its numbered doll holds.
    auto number = [](const nlohmann::json& doll) -> long long {
        if (!doll.is_object() || doll.size() != kCharacterFields.size()) return -1;
        Character c;
        for (const auto& f : kCharacterFields) c.*f.member = doll.value(std::string(f.name), -1);
        return testing_support::number_of(c);
    };
    const int newest = static_cast<int>(number(dolls.back()));
    bool whole = newest > 0 && static_cast<int>(dolls.size()) == std::min<int>(newest, SerilizeElements::kMaxDolls);
    for (std::size_t i = 0; i < dolls.size(); ++i)
        whole = whole && number(dolls[i]) == newest - static_cast<long long>(dolls.size() - 1 - i);
    EXPECT_TRUE(whole) << "not the album of dolls " << newest - static_cast<int>(dolls.size()) + 1 << " to " << newest
                       << ": " << read.text;
    return newest;
}

// The progress the preferences hold, 0 for no file.
int progress(const fs::path& file) {
    auto read = rt::files::read_file(file, rt::Prefs::kMaxFileBytes);
    if (read.kind == rt::files::ReadResult::Kind::Missing) return 0;
    auto doc = nlohmann::json::parse(read.text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Filed")) {
        ADD_FAILURE() << "the preferences do not parse: " << read.text;
        return -1;
    }
    const int filed = doc["Filed"].get<int>();
    EXPECT_EQ(doc.value("Note", std::string()), "doll " + std::to_string(filed));
    return filed;
}

// The doll in progress, written blank after each filing, is whole JSON whenever it is there.
bool whole_or_missing(const fs::path& file) {
    auto read = rt::files::read_file(file, 64 * 1024);
    return read.kind == rt::files::ReadResult::Kind::Missing ||
           (read.kind == rt::files::ReadResult::Kind::Read && !nlohmann::json::parse(read.text, nullptr, false).is_discarded());
}

std::vector<std::string> leftovers(const fs::path& dir, std::string_view mark) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(mark) != std::string::npos) out.push_back(e.path().filename().string());
    return out;
}

}  // namespace

TEST(KillDuringAWrite, EveryFileStaysOneWholeVersionAndNoTemporaryOutlivesTheNextStart) {
    testing_support::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicros);
    rt::set_data_dir(data);

    int newest = 0, filed = 0, interrupted = 0;
    const int n = rounds();
    for (int round = 0; round < n; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(round + 1));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) file_until_killed(data);
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const int album_now = newest_doll(data / "Saves.json"), filed_now = progress(data / "prefs.json");
        EXPECT_GE(album_now, newest) << "a filed doll was lost";
        EXPECT_GE(filed_now, filed) << "progress was lost";
        EXPECT_LE(filed_now, album_now) << "the progress is saved after the filing";
        EXPECT_TRUE(whole_or_missing(data / "Doll.json")) << "the doll in progress";
        EXPECT_EQ(leftovers(data, ".damaged-"), std::vector<std::string>{}) << "the child never saw a damaged file";
        newest = std::max(newest, album_now);
        filed = std::max(filed, filed_now);

        if (!leftovers(data, ".tmp-").empty()) ++interrupted;
        rt::tidy_data_folder(kFiles);
        EXPECT_EQ(leftovers(data, ".tmp-"), std::vector<std::string>{}) << "the next start removes them";
        if (HasFailure()) break;
    }
    std::cout << n << " kills; " << interrupted << " left a temporary file, removed at the next start; " << newest
              << " dolls filed\n";
}
