// Application facts from the build settings, and the address opener's refusals.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace {

TEST(Device, FactsComeFromTheBuildSettings) {
    EXPECT_EQ(device::product_name(), "Doll Makeover");
    EXPECT_EQ(device::app_id(), "com.cozystudio.dollmakeover");
    EXPECT_EQ(device::version(), "1.0.0");
    EXPECT_EQ(device::platform(), "Linux");
    EXPECT_EQ(device::store_url().rfind("market://details?id=", 0), 0u);
}

struct Address {
    const char* url;
    const char* opened;  // what xdg-open gets, or nullptr when refused
};

class OpenUrl : public ::testing::TestWithParam<Address> {};

TEST_P(OpenUrl, OpensOnlyPlainWebAndStoreAddresses) {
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
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", a.opened}));
    } else {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(rt::log_contains("device: refused to open the address"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrl,
    ::testing::Values(Address{"https://cozystudio.example/privacy", "https://cozystudio.example/privacy"},
                      Address{"http://cozystudio.example/a?b=c&d=%20e", "http://cozystudio.example/a?b=c&d=%20e"},
                      Address{"HTTPS://cozystudio.example/", "HTTPS://cozystudio.example/"},
                      Address{"market://details?id=com.cozystudio.dollmakeover",
                              "https://play.google.com/store/apps/details?id=com.cozystudio.dollmakeover"},
                      Address{"file:///etc/passwd", nullptr},
                      Address{"https://cozystudio.example/; rm -rf ~", nullptr},
                      Address{"https://cozystudio.example/$(reboot)\"", nullptr},
                      Address{"javascript:alert(1)", nullptr},
                      Address{"-https://x", nullptr},
                      Address{"https://line\nbreak", nullptr},
                      Address{"", nullptr}));

TEST(Device, QuitAsksTheEngineToStop) {
    rt::Engine engine;
    EXPECT_FALSE(engine.quitting());
    device::quit();
    EXPECT_TRUE(engine.quitting());
}

}  // namespace
