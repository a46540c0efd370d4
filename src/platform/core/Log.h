#pragma once
// The game's log: one line per call, to standard error and to the log file.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// Writes one line (a trailing newline is added) to stderr and, once opened, to the log file.
// Lines whose text is fixed word for word (the adverts' lines, the "~~~" frames) are written with
// this; everything else goes through a Logger.
void log(std::string_view line);

// One source of log lines, named once. `info` writes "<who>: <what>"; `warn`, for a fault (a damaged
// file, a failed write, a missing resource, a refused value), writes "warning: <who>: <what>".
// A file names its own (`const rt::Logger kLog{"prefs"};`); a component takes its class name from
// Component::logger().
class Logger {
public:
    explicit Logger(std::string who) : who_(std::move(who)) {}
    const std::string& who() const { return who_; }
    void info(std::string_view what) const;
    void warn(std::string_view what) const;

private:
    std::string who_;
};

// Opens (appends to) the log file; lines written before this go to stderr only. Only a regular file
// is written, never through a link at the last step and never a FIFO; otherwise the log stays on
// stderr, which one line says.
void open_log_file(const std::string& path);
void close_log_file();

// Fuzzers and soak runs log many thousands of lines nobody reads; they turn standard error off.
void log_to_stderr(bool on);

// Keeps every logged line in memory from now on, for tests to read back.
void capture_log(bool on);
std::vector<std::string> captured_log();
bool log_contains(std::string_view fragment);

}  // namespace rt
