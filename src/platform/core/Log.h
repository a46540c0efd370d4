#pragma once
// The game's log: one line per call, to standard error and to the log file.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Writes one line (a trailing newline is added) to stderr and, once opened, to the log file.
void log(std::string_view line);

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
