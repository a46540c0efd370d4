/*
 * Sends each log line to standard error, to the log file once one is open, and to an in-memory
 * list while capture is on. A single mutex guards those outputs and their switches. Named loggers
 * put their heading in front of the text and then go through the same plain log call.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/core/OutputFile.h"

namespace rt {
namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
bool g_capture = false;
bool g_stderr = true;
std::vector<std::string> g_lines;
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    // The view need not end in a null character, so its length is passed as the precision.
    if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (g_file) {
        std::fprintf(g_file, "%.*s\n", static_cast<int>(line.size()), line.data());
        // Flushed after each line, so lines already logged reach the file even if the process
        // dies.
        std::fflush(g_file);
    }
    if (g_capture) g_lines.emplace_back(line);
}

namespace {
void log_headed(std::string_view level, const std::string& who, std::string_view what) {
    std::string line;
    line.reserve(level.size() + who.size() + 2 + what.size());
    line.append(level).append(who).append(": ").append(what);
    log(line);
}
}  // namespace

void Logger::info(std::string_view what) const { log_headed("", who_, what); }
void Logger::warn(std::string_view what) const { log_headed("warning: ", who_, what); }

void open_log_file(const std::string& path) {
    std::string why;
    {
        std::lock_guard lock(g_mutex);
        if (g_file) std::fclose(g_file);
        g_file = open_output_file(path, /*empty_first=*/false, &why);
    }
    // Warned only after the lock's scope has ended: the warning goes through log, which takes the
    // same non-recursive mutex.
    if (!g_file) Logger("log").warn(path + " " + why + "; the log goes to standard error only");
}

void close_log_file() {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void log_to_stderr(bool on) {
    std::lock_guard lock(g_mutex);
    g_stderr = on;
}

void capture_log(bool on) {
    std::lock_guard lock(g_mutex);
    g_capture = on;
    // Turning capture on starts from an empty list; turning it off keeps the lines for reading
    // back.
    if (on) g_lines.clear();
}

std::vector<std::string> captured_log() {
    std::lock_guard lock(g_mutex);
    return g_lines;
}

bool log_contains(std::string_view fragment) {
    std::lock_guard lock(g_mutex);
    for (const auto& l : g_lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace rt
