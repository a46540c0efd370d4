#pragma once
// The device clock and the current culture's calendar words. The clock can be fixed at a start
// time for tests and scripts (--clock); it then advances with the engine's frame time.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

std::tm local_time();   // now, in local time
double now_seconds();   // now, seconds since 1970 (UTC)

// Reads "YYYY-MM-DD HH:MM:SS" as a local time; nullopt when it is not a real date and time.
std::optional<std::tm> parse_clock(std::string_view text);
// From now on the clock starts at `start` (local time) and advances with the engine's frame time.
void set_clock_start(const std::tm& start);
void use_system_clock();

// The full month names of the process's locale (LC_TIME from the environment), January first.
std::vector<std::string> month_names();

// Calendar arithmetic the age gate needs.
int days_in_month(int year, int month);  // month 1..12
bool is_leap_year(int year);

}  // namespace device
