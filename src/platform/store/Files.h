#pragma once
// Whole-file reading and atomic whole-file replacement.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt::files {

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<std::string> read_text(const std::filesystem::path& path);

// Replaces the file whole: writes a temporary file beside it, flushes and fsyncs it, renames it over
// the target and fsyncs the folder. On any failure the old file is left as it was and false is returned
// (the reason is logged).
bool replace_whole(const std::filesystem::path& path, std::string_view content);

// Moves a file that could not be understood aside, beside itself, as "<name>.damaged-<timestamp>",
// so nothing is lost. Returns the new path, or nullopt when the move failed (logged).
std::optional<std::filesystem::path> move_aside_damaged(const std::filesystem::path& path);

// Creates the folder and its parents when missing; false (logged) on failure.
bool ensure_folder(const std::filesystem::path& dir);

namespace testing {
// Makes the next replace_whole fail after writing this many bytes of the temporary file, as a full
// disk would. Once only.
void fail_next_write_after(std::size_t bytes);
}  // namespace testing

}  // namespace rt::files
