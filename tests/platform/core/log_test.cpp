// The two kinds of log line: information, and warnings that report a fault, each headed by its source.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace wardrobe {
// Sits in a named namespace because the expected lines use the qualified name, wardrobe::Mirror,
// as the source.
struct Mirror : rt::Component {};
}  // namespace wardrobe

namespace {

struct LogLines : ::testing::Test {
    void SetUp() override { rt::capture_log(true); }
    void TearDown() override { rt::capture_log(false); }
};

TEST_F(LogLines, EachLevelReadsAsItsSourceSaysIt) {
    const wardrobe::Mirror mirror;
    const rt::Logger prefs{"prefs"};
    // Each row pairs one write with the whole line it must give. Information carries no level
    // word, a warning starts with "warning: ", and rt::log adds neither level nor source.
    struct Row {
        const char* what;
        std::function<void()> write;
        std::string line;
    } rows[] = {
        {"information", [&] { prefs.info("saved prefs.json again"); }, "prefs: saved prefs.json again"},
        {"a warning", [&] { prefs.warn("refusing a key that is not UTF-8 text"); },
         "warning: prefs: refusing a key that is not UTF-8 text"},
        {"a component's information", [&] { mirror.logger().info("the doll is shown"); }, "wardrobe::Mirror: the doll is shown"},
        {"a component's warning", [&] { mirror.logger().warn("no sprite"); }, "warning: wardrobe::Mirror: no sprite"},
        {"a fixed text", [] { rt::log("~~~ SHOW BANNER CALLED ~~~"); }, "~~~ SHOW BANNER CALLED ~~~"},
    };
    for (const Row& r : rows) {
        // Capture starts anew for each row, since the check compares the whole log with a single
        // line; a line left from the row before would fail it.
        rt::capture_log(true);
        r.write();
        EXPECT_EQ(rt::captured_log(), std::vector<std::string>{r.line}) << r.what;
    }
}

TEST_F(LogLines, AFailingStepIsAWarningOfItsComponent) {
    const wardrobe::Mirror mirror;
    // guarded swallows the exception and returns false, so the caller learns of the failure
    // without having to catch anything.
    EXPECT_FALSE(rt::Engine::guarded(&mirror, "on_frame", [] { throw std::runtime_error("the glass broke"); }));
    // Without a component the source becomes "runtime". The thrown 7 is not a std::exception and
    // has no message, so the line ends after the step's name.
    EXPECT_FALSE(rt::Engine::guarded(nullptr, "a scene load", [] { throw 7; }));
    EXPECT_EQ(rt::captured_log(), (std::vector<std::string>{"warning: wardrobe::Mirror: error in on_frame: the glass broke",
                                                            "warning: runtime: error in a scene load"}));
}

}  // namespace
