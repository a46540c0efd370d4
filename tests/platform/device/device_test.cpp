// Application facts from the build settings, and the address opener's refusals.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace {

// These tests pin down the device layer on the desktop: the fixed application facts, what open_url
// hands to the system's opener, what it logs when it refuses, and that quit reaches the running
// engine. The address tests put a recording lambda in place of the opener, call open_url once,
// then take the lambda out before checking anything. That order matters because the lambda holds
// references to locals, and a failed ASSERT leaves the test at once.
TEST(Device, FactsComeFromTheBuildSettings) {
    EXPECT_EQ(device::product_name(), "Doll Makeover");
    EXPECT_EQ(device::app_id(), "com.cozystudio.dollmakeover");
    EXPECT_EQ(device::version(), "1.0.0");
    EXPECT_EQ(device::platform(), "Linux");
    // rfind with a start position of 0 can match only at the very beginning, so 0 means the prefix
    // is there and any other text gives npos.
    EXPECT_EQ(device::store_url().rfind("market://details?id=", 0), 0u);
}

struct Address {
    std::string url;    // may hold NUL bytes
    const char* opened;  // what xdg-open gets, or nullptr when refused
};

// Shown in test names with its unprintable bytes as \xNN.
void PrintTo(const Address& a, std::ostream* os) {
    // Reading the bytes as unsigned keeps the table index below in range: 0xc3 gives 12 and 3 and
    // prints as \xc3, where a signed char would shift to a negative index.
    for (unsigned char c : a.url) {
        if (c >= 0x20 && c < 0x7f) *os << c;
        else *os << "\\x" << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
    }
}

class OpenUrl : public ::testing::TestWithParam<Address> {};

TEST_P(OpenUrl, OpensOnlyPlainWebAndStoreAddresses) {
    // Capturing has to be on before open_url runs, since a refusal is looked for in the log
    // afterwards.
    rt::capture_log(true);
    std::vector<std::vector<std::string>> started;
    device::testing::set_url_opener([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    const Address& a = GetParam();
    bool ok = device::open_url(a.url);
    device::testing::set_url_opener(nullptr);
    if (a.opened) {
        EXPECT_TRUE(ok);
        // An ASSERT, because the next check reads started[0].
        ASSERT_EQ(started.size(), 1u);
        // The address must arrive unchanged and as one argument, so the upper-case HTTPS case is
        // not rewritten either.
        EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", a.opened}));
    } else {
        EXPECT_FALSE(ok);
        // A refusal comes before the opener is called, not from the opener failing.
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(rt::log_contains("device: refused to open the address"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrl,
    ::testing::Values(Address{"https://cozystudio.example/privacy", "https://cozystudio.example/privacy"},
                      Address{"http://cozystudio.example/a?b=c&d=%20e", "http://cozystudio.example/a?b=c&d=%20e"},
                      Address{"HTTPS://cozystudio.example/", "HTTPS://cozystudio.example/"},
                      Address{"file:///etc/passwd", nullptr},
                      Address{"https://cozystudio.example/; rm -rf ~", nullptr},
                      Address{"https://cozystudio.example/$(reboot)\"", nullptr},
                      Address{"javascript:alert(1)", nullptr},
                      Address{"-https://x", nullptr},
                      Address{"https://line\nbreak", nullptr},
                      Address{"", nullptr},
                      // A NUL would end the address for the opener and leave the rest as an option.
                      Address{std::string("https://x\0--help", 16), nullptr},
                      Address{std::string("market://x\0y", 12), nullptr},
                      Address{"https://x\x7f", nullptr},
                      Address{"https://x\tq", nullptr},
                      Address{"https://caf\xc3\xa9.example/", nullptr}));

// On the desktop a store address opens the store's web page, on the store host the build names.
TEST(Device, AStoreAddressOpensItsPageOnTheBuildsStoreHost) {
    std::vector<std::vector<std::string>> started;
    device::testing::set_url_opener([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    const bool ok = device::open_url("market://details?id=com.cozystudio.dollmakeover");
    device::testing::set_url_opener(nullptr);
    EXPECT_TRUE(ok);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", device::store_host() +
                                                                    "/store/apps/details?id=com.cozystudio.dollmakeover"}));
}

TEST(Device, ARefusedAddressIsLoggedWithoutItsControlBytes) {
    rt::capture_log(true);
    // The explicit length carries the bytes after the first NUL into the address.
    EXPECT_FALSE(device::open_url(std::string("https://x\0\nfake line", 21)));
    for (const auto& line : rt::captured_log())
        for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
    // The NUL and the newline each become one question mark, so the text after them cannot start a
    // log line of its own.
    EXPECT_TRUE(rt::log_contains("device: refused to open the address https://x??fake line"));
}

TEST(Device, QuitAsksTheEngineToStop) {
    rt::Engine engine;
    EXPECT_FALSE(engine.quitting());
    // quit is given no engine, so the local one must already exist for the request to reach it.
    device::quit();
    EXPECT_TRUE(engine.quitting());
}

}  // namespace
