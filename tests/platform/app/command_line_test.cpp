// The command line: good options are read, bad ones end the program with a one-line error and code 2.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

// Both ways of giving a value are covered: as the next argument, as in --size 720x1280, and after
// an equals sign, as in --pictures-dir=p.
TEST(CommandLine, ReadsEveryOption) {
    auto p = app::parse_command_line({"--headless", "--size", "720x1280", "--data-dir", "d", "--pictures-dir=p",
                                      "--resources", "r", "--clock", "2024-01-02 03:04:05", "--log", "l.txt",
                                      "--script", "s.txt", "--gallery-permission", "ask-deny", "--seed", "42"});
    ASSERT_TRUE(p.ok()) << p.error;
    const auto& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.data_dir, "d");
    EXPECT_EQ(o.pictures_dir, "p");
    EXPECT_EQ(o.resources, "r");
    EXPECT_EQ(o.clock, "2024-01-02 03:04:05");
    EXPECT_EQ(o.log, "l.txt");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.gallery_permission, "ask-deny");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_FALSE(app::parse_command_line({}).options.headless);
    EXPECT_FALSE(app::parse_command_line({}).options.seed) << "no seed: each run differs";
}

TEST(CommandLine, ReadsTheAdvertOptions) {
    auto p = app::parse_command_line({"--ads", "off", "--ad-network", "offline", "--ad-log=requests.jsonl"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_FALSE(p.options.ads);
    EXPECT_EQ(p.options.ad_network, "offline");
    EXPECT_EQ(p.options.ad_log, "requests.jsonl");
    // An empty command line shows the defaults: adverts are on, the network fills its loads and no
    // request log is named.
    auto defaults = app::parse_command_line({}).options;
    EXPECT_TRUE(defaults.ads);
    EXPECT_EQ(defaults.ad_network, "fill");
    EXPECT_TRUE(defaults.ad_log.empty());
}

class BadCommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

// Some rows are refused by the parser and others, such as a missing script, only by the run. The
// parser's error may therefore be empty here, which still passes the check for a line break; the
// exit code is what each row must get right.
TEST_P(BadCommandLine, ExitsWithCode2) {
    auto p = app::parse_command_line(GetParam());
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << "one line";
    // No scenes are passed, so the run has to end with its error before it needs one.
    EXPECT_EQ(app::run(GetParam(), {}), 2);  // a missing script file is found by the run
}

// Several rows sit on an edge: 8193 is one more than the largest side, 10 is below the smallest,
// and 30 February has the right form but is no real day. An option named alone lacks its value,
// while --headless=yes gives one to an option that takes none. /dev/zero opens and reads well but
// has no end, so only a limit on the script's size can stop it.
INSTANTIATE_TEST_SUITE_P(Cases, BadCommandLine,
                         ::testing::Values(std::vector<std::string>{"--fullscreen"}, std::vector<std::string>{"game.sav"},
                                           std::vector<std::string>{"--size"}, std::vector<std::string>{"--size", "big"},
                                           std::vector<std::string>{"--size", "540x"}, std::vector<std::string>{"--size", "10x10"},
                                           std::vector<std::string>{"--clock", "2024-02-30 10:00:00"},
                                           std::vector<std::string>{"--clock", "yesterday"},
                                           std::vector<std::string>{"--gallery-permission", "maybe"},
                                           std::vector<std::string>{"--data-dir"}, std::vector<std::string>{"--headless=yes"},
                                           std::vector<std::string>{"--seed", "-1"}, std::vector<std::string>{"--seed", "3x"},
                                           std::vector<std::string>{"--seed"},
                                           std::vector<std::string>{"--script", "/no/such/script.txt"},
                                           std::vector<std::string>{"--size", "8193x960"},
                                           std::vector<std::string>{"--size", "540x16384"},
                                           // Found by the run: a folder, a file whose read fails, no resources.
                                           std::vector<std::string>{"--script", "/"},
                                           std::vector<std::string>{"--script", "/proc/self/mem"},
                                           std::vector<std::string>{"--script", "/dev/zero"},
                                           std::vector<std::string>{"--resources", "/no/such/folder"},
                                           std::vector<std::string>{"--ads", "maybe"}, std::vector<std::string>{"--ads"},
                                           std::vector<std::string>{"--ad-network", "slow"}, std::vector<std::string>{"--ad-log"}));

// Runs the real program in its own process, for tests that need its exact error output and exit
// code. The arguments are pasted into a shell command as they are, so a value must hold no spaces
// or characters that the shell treats specially.
int run_game(const std::string& args, std::string* err) {
    testing_support::TempDir dir;
    std::string cmd = std::string(DM_GAME_EXE) + " " + args + " 2>" + (dir / "err").string() + " >/dev/null";
    // std::system waits for the command to end, so the error file is complete when it is opened
    // below.
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "err");
    std::stringstream ss;
    ss << in.rdbuf();
    *err = ss.str();
    // The value from std::system is a wait status and not the exit code: on Linux, code 2 arrives
    // as 512. A run that did not end by exiting gives -1, which matches no code the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Checks both sides of the limit: 8192 is read and 8193 is refused. The error gives the allowed
// range and repeats the text it was given.
TEST(CommandLine, TheLargestWindowIs8192ASide) {
    auto p = app::parse_command_line({"--size", "8192x8192"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.width, 8192);
    EXPECT_EQ(app::parse_command_line({"--size", "8193x8192"}).error, "--size: not a window size WxH (64 to 8192 a side): 8193x8192");
}

TEST(CommandLine, AFolderAsScriptOrNoResourcesIsOneLineAndCode2) {
    testing_support::TempDir dir;
    std::string err;
    // The temporary folder itself is passed as the script. The data folder is set too, so that the
    // run does not use the player's usual one.
    EXPECT_EQ(run_game("--headless --data-dir " + (dir / "d").string() + " --script " + dir.path().string(), &err), 2);
    EXPECT_EQ(err, "doll-makeover: cannot read the script " + dir.path().string() + ": it is a folder\n");
    EXPECT_EQ(run_game("--headless --data-dir " + (dir / "d").string() + " --resources " + (dir / "none").string(), &err), 2);
    EXPECT_EQ(err, "doll-makeover: no resource folder at " + (dir / "none").string() + " (see --resources in --help)\n");
}

// The help and the README's table of options are written from the parser's own list.
TEST(CommandLine, TheHelpAndTheReadmeNameEveryOption) {
    std::ifstream in(DM_README);
    ASSERT_TRUE(in) << DM_README;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string readme = ss.str();
    const auto from = readme.find("## Options of the game");
    ASSERT_NE(from, std::string::npos);
    // The section runs from its heading to the next one of the same level; the search starts one
    // character on to get past its own start. If no heading follows, find returns npos, the length
    // becomes larger than what is left, and substr stops at the end of the text.
    const std::string table = readme.substr(from, readme.find("\n## ", from + 1) - from);
    const std::string help = app::usage();
    for (const std::string& name : app::option_names()) {
        // The line break, the two spaces and the space behind the name tie it to the start of an
        // entry, so a mention elsewhere or a longer name that begins the same way does not count.
        EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name << " in --help";
        // No closing backtick is asked for, so the README may write a value right after the name.
        EXPECT_NE(table.find("`" + name), std::string::npos) << name << " in the README's table of options";
        // An option that needs a value fails when given alone, so an error is allowed here. Only
        // the word "unknown", which the parser uses for names it does not have, fails the test.
        EXPECT_EQ(app::parse_command_line({name}).error.find("unknown"), std::string::npos) << name << " is read";
    }
}

TEST(CommandLine, TheProgramRefusesAnUnknownOptionWithOneLine) {
    std::string err;
    EXPECT_EQ(run_game("--no-such-thing", &err), 2);
    EXPECT_EQ(err, "doll-makeover: unknown option: --no-such-thing (see --help)\n");
    // For these two only the exit code is checked; err is overwritten by each run.
    EXPECT_EQ(run_game("--version", &err), 0);
    EXPECT_EQ(run_game("--help", &err), 0);
}

}  // namespace
