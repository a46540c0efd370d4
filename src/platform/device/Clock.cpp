/*
 * Tells the time from the system clock or, once a start is fixed, from that start plus the engine
 * time passed since; it also checks written dates and lists month names. The start and the engine
 * time at which it was set belong together, and set_clock_start writes both.
 */
#include "platform/device/Clock.h"

#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <mutex>

#include "platform/core/Engine.h"

namespace device {
namespace {
std::optional<double> g_start;      // fixed start, seconds since 1970
double g_start_engine_time = 0;     // engine time when it was set
}  // namespace

bool is_leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

double now_seconds() {
    if (g_start) {
        rt::Engine* e = rt::Engine::current();
        // A start of 1000 set at engine time 5 reads 1003 at engine time 8. With no engine the
        // clock stands at the start.
        return *g_start + (e ? e->time() - g_start_engine_time : 0);
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::tm local_time() {
    std::time_t t = static_cast<std::time_t>(now_seconds());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::optional<std::tm> parse_clock(std::string_view text) {
    int y, mo, d, h, mi, s;
    char tail;
    std::string str(text);
    // The size and the separator check below fix the layout, as sscanf alone would also take
    // "2024-1-5". The tail catches text after the seconds.
    if (str.size() != 19 || std::sscanf(str.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (str[4] != '-' || str[7] != '-' || str[10] != ' ' || str[13] != ':' || str[16] != ':') return std::nullopt;
    if (y < 1900 || mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59 ||
        h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    // mktime rewrites its argument, so it gets a copy; the returned value keeps the fields as
    // read, with tm_wday and tm_yday left at 0.
    std::tm copy = tm;
    if (std::mktime(&copy) == -1) return std::nullopt;
    copy.tm_isdst = -1;
    return tm;
}

void set_clock_start(const std::tm& start) {
    std::tm copy = start;
    // -1 lets mktime work out whether summer time applies on that date.
    copy.tm_isdst = -1;
    g_start = static_cast<double>(std::mktime(&copy));
    rt::Engine* e = rt::Engine::current();
    g_start_engine_time = e ? e->time() : 0;
}

void use_system_clock() { g_start.reset(); }

std::vector<std::string> month_names() {
    static std::once_flag once;
    // setlocale changes the whole process, so it runs once, and for LC_TIME only.
    std::call_once(once, [] { std::setlocale(LC_TIME, ""); });
    static const nl_item items[12] = {MON_1, MON_2, MON_3, MON_4, MON_5, MON_6, MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    std::vector<std::string> out;
    for (nl_item it : items) {
        const char* s = nl_langinfo(it);
        // Copied at once, as a later nl_langinfo call may overwrite the string.
        out.emplace_back(s ? s : "");
    }
    return out;
}

}  // namespace device
