// The game as a player's phone runs it, twice: the first run asks the birthday of a nine-year-old,
// plays to the level select through an interstitial closed with its button, and the second run
// does not ask again. The request log of the advertising network, read from outside, shows that no
// advert was requested before the answer and that every request after it was child-directed, rated
// "G" and non-personalised.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RequestLog.h"
#include "support/TempDir.h"

namespace {
using testing_support::calls;
using testing_support::read_request_log;

struct FirstRun : ::testing::Test {
    testing_support::TempDir dir;

    // Runs the game headless on the shared data folder with a script; the exit code.
    int play(const std::string& name, const std::string& script, const std::string& more = "") {
        std::ofstream(dir / (name + ".txt")) << script;
        std::string cmd = std::string(DM_GAME_EXE) + " --headless --clock \"2024-05-10 12:00:00\"" +
                          " --data-dir " + (dir / "data").string() + " --pictures-dir " + (dir / "pictures").string() +
                          " --log " + (dir / (name + ".log")).string() + " --ad-log " + (dir / (name + ".jsonl")).string() +
                          " --script " + (dir / (name + ".txt")).string() + " " + more + " >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string game_log(const std::string& name) {
        std::ifstream in(dir / (name + ".log"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(FirstRun, AsksOnceAndEveryAdvertAfterTheAnswerIsForAChild) {
    // Born 4 March 2015: nine on 10 May 2024. The year list starts with 2024 in row 1.
    ASSERT_EQ(play("first", "frames 2\n"
                            "choose YearDropdown 10\n"
                            "choose MonthDropdown 3\n"
                            "choose DayDropdown 4\n"
                            "tap AgeOK\n"
                            "wait 1\n"
                            "tap BtnStart\n"
                            "wait 1.5\n"
                            "tap AdClose\n"
                            "wait 1.5\n"
                            "tap Level1\n"
                            "quit\n"),
              0)
        << game_log("first");
    auto log = read_request_log(dir / "first.jsonl");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front()["call"], "initialize") << "nothing is requested before the answer";
    auto requests = calls(log, "request");
    ASSERT_GE(requests.size(), 3u) << "a banner, an interstitial, and the next one after the close";
    for (const auto& r : requests) {
        SCOPED_TRACE(r.dump());
        EXPECT_EQ(r["child_directed"], true);
        EXPECT_EQ(r["extras"]["max_ad_content_rating"], "G");
        EXPECT_EQ(r["extras"]["npa"], "1");
    }
    EXPECT_EQ(calls(log, "show", "interstitial").size(), 1u);
    EXPECT_EQ(calls(log, "close", "interstitial").size(), 1u);
    std::string glog = game_log("first");
    EXPECT_NE(glog.find("Showing interstitial ad"), std::string::npos);
    EXPECT_NE(glog.find("Closed interstitial ad"), std::string::npos);
    std::ifstream prefs(dir / "data" / "prefs.json");
    nlohmann::json stored = nlohmann::json::parse(prefs);
    EXPECT_EQ(stored["Age"], 9);
    EXPECT_EQ(stored["AdConsent"], 0);

    // The second run takes the stored age: there is no question to answer, and the adverts start at once.
    EXPECT_EQ(play("second", "frames 2\ntap AgeOK\n"), 3);
    EXPECT_NE(game_log("second").find("no active object named AgeOK"), std::string::npos);
    auto again = read_request_log(dir / "second.jsonl");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front()["call"], "initialize");
    EXPECT_LT(again.front()["t"].get<double>(), 0.1);
    for (const auto& r : calls(again, "request")) EXPECT_EQ(r["child_directed"], true);
}

TEST_F(FirstRun, WithoutAdvertsTheQuestionIsStillAskedAndNothingIsRequested) {
    ASSERT_EQ(play("noads", "frames 2\ntap AgeCancel\ntap BtnStart\nwait 1\ntap Level1\nquit\n", "--ads off"), 0)
        << game_log("noads");
    EXPECT_FALSE(std::filesystem::exists(dir / "noads.jsonl")) << "no advertising SDK in this build";
    std::string glog = game_log("noads");
    EXPECT_NE(glog.find("AgeData: no advertising service to start"), std::string::npos);
    EXPECT_EQ(glog.find("interstitial"), std::string::npos);
    std::ifstream prefs(dir / "data" / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(prefs)["Age"], 0) << "the verdict is still stored";
}

}  // namespace
