#pragma once
// Whole-file reading and atomic whole-file replacement of the game's own files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt::files {

// What reading a file found. Only a regular file is ever opened, without blocking, and never read
// past the limit, so a FIFO, a device or a huge file in place of a data file cannot hang the game or
// eat its memory.
struct ReadResult {
    enum class Kind {
        Read,        // `text` holds the whole file
        Missing,     // nothing there (or a link to nothing)
        Folder,      // a folder stands in the file's place
        Unreadable,  // something is there that cannot be read as this file: `why` says what
    } kind = Kind::Missing;
    std::string text;
    std::string why;  // "is a FIFO, not a file", "is larger than 1048576 bytes", "cannot be read: ..."
};
ReadResult read_file(const std::filesystem::path& path, std::size_t limit);

// The whole file, or nullopt when it is missing or cannot be read (within a generous limit).
std::optional<std::string> read_text(const std::filesystem::path& path);

// Where the temporary file of a replacement lies: beside the target as "<name>.tmp-<pid>", or hidden
// as ".<name>.tmp-<pid>" for folders the player looks into. A name that is taken gets "-1", "-2", ...
enum class TemporaryName { Beside, Hidden };

// Replaces the file whole: writes a new temporary file beside it (created exclusively, never through a
// link), fsyncs it, renames it over the target and fsyncs the folder. On any failure the old file is
// left as it was (it is put back when only the folder's fsync failed), no temporary file is left and
// false is returned. The reason is logged, or, when `why` is given, put there instead.
bool replace_whole(const std::filesystem::path& path, std::string_view content,
                   TemporaryName temporary = TemporaryName::Beside, std::string* why = nullptr);

// Removes what an earlier run left behind when it was stopped in the middle of a replacement: the
// temporary files in `folder`, by their exact pattern, whose target name `ours` accepts (it is told
// the target's name and whether the temporary was hidden) and whose process is gone. Returns how many.
int remove_stale_temporaries(const std::filesystem::path& folder,
                             const std::function<bool(std::string_view target, bool hidden)>& ours);

// Moves a file that could not be understood aside, beside itself, as "<name>.damaged-<timestamp>",
// so nothing is lost. Returns the new path, or nullopt when the move failed (logged).
std::optional<std::filesystem::path> move_aside_damaged(const std::filesystem::path& path);

// Creates the folder and its parents when missing; false on failure, the reason logged or put in `why`.
bool ensure_folder(const std::filesystem::path& dir, std::string* why = nullptr);

namespace testing {
// The steps of a replacement, in order (Link: the second name kept for the old file; Rename also
// stands for moving a damaged file aside), and reading a file.
enum class Step { Open, Write, Fsync, Link, Rename, FolderFsync, Read };

// Makes the next replace_whole fail after writing this many bytes of the temporary file, as a full
// disk would. Once only.
void fail_next_write_after(std::size_t bytes);
// Makes the next `step` fail with the error number `error`. Once only.
void fail_next(Step step, int error);
// Every opening of this file to read it fails with `error` (0: no longer), as for a file without
// read permission (tests run as root, for whom permissions do not bite).
void make_unreadable(const std::filesystem::path& path, int error);
// Writes at most this many bytes at a time (0: all at once).
void write_in_chunks(std::size_t bytes);
// Called before every step of a replacement (before each chunk of a write), e.g. to slow it down
// or to look at the folder meanwhile; an empty function removes it.
void on_step(std::function<void(Step)> hook);
// Removes every fault and hook above.
void clear();
}  // namespace testing

}  // namespace rt::files
