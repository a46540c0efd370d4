// The device clock: fixed at a start time it advances with frame time; month names from the locale.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/device/Clock.h"

namespace {

TEST(Clock, AFixedStartAdvancesWithFrameTime) {
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    engine.set_target_fps(24);
    auto start = device::parse_clock("2024-02-28 23:59:58");
    ASSERT_TRUE(start);
    // From here on time moves only with engine steps, not with the machine's clock, so the results
    // below are exact.
    device::set_clock_start(*start);
    std::tm t = device::local_time();
    // A std::tm counts years from 1900 and months from 0, hence the additions.
    EXPECT_EQ(t.tm_year + 1900, 2024);
    EXPECT_EQ(t.tm_mon + 1, 2);
    EXPECT_EQ(t.tm_mday, 28);
    EXPECT_EQ(t.tm_sec, 58);
    double s0 = device::now_seconds();
    // 72 frames at 24 a second carry 23:59:58 over midnight to 00:00:01 on the next day.
    for (int i = 0; i < 72; ++i) engine.step();  // three seconds of frames
    EXPECT_NEAR(device::now_seconds() - s0, 3.0, 1e-6);
    t = device::local_time();
    EXPECT_EQ(t.tm_mon + 1, 2);
    EXPECT_EQ(t.tm_mday, 29);  // a leap year
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(t.tm_sec, 1);
    // The start time is shared state outside the engine, so it is released here before other tests
    // ask for the time.
    device::use_system_clock();
    EXPECT_GT(device::local_time().tm_year + 1900, 2023);
}

TEST(Clock, OnlyRealTimesAreAccepted) {
    // Besides days, months, hours and minutes out of range, the cases cover a missing time, a T in
    // place of the space, a letter in the year, a trailing space and an empty text.
    for (const char* bad : {"2023-02-29 10:00:00", "2024-13-01 00:00:00", "2024-04-31 00:00:00", "2024-01-01",
                            "2024-01-01 24:00:00", "2024-01-01 10:60:00", "2024-01-01T10:00:00", "x024-01-01 10:00:00",
                            "2024-01-01 10:00:00 ", ""})
        EXPECT_FALSE(device::parse_clock(bad)) << bad;
    EXPECT_TRUE(device::parse_clock("2000-02-29 23:59:59"));
}

TEST(Clock, DaysInMonth) {
    struct Row {
        int year, month, days;
    };
    // 1900 divides by 100 but not by 400 and has no leap day, while 2000 has one. Months run from
    // 1 to 12, and a month outside that range gives 0 days.
    for (Row r : {Row{2024, 2, 29}, Row{2023, 2, 28}, Row{1900, 2, 28}, Row{2000, 2, 29}, Row{2024, 4, 30}, Row{2024, 12, 31},
                  Row{2024, 0, 0}, Row{2024, 13, 0}})
        EXPECT_EQ(device::days_in_month(r.year, r.month), r.days) << r.year << "-" << r.month;
}

TEST(Clock, MonthNamesFollowTheLocale) {
    // LC_ALL outranks the other locale settings, and the final 1 replaces a value already set, so
    // the names are the English ones on every machine.
    setenv("LC_ALL", "C", 1);
    auto names = device::month_names();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "January");
    EXPECT_EQ(names[1], "February");
    EXPECT_EQ(names.back(), "December");
}

}  // namespace
