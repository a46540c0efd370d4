/*
 * Opens a file for writing and refuses anything but a regular file, giving a reason that reads on
 * after the path. The type is checked on the open descriptor, and emptying comes only after that
 * check.
 */
#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {
namespace {
// Words the file type for the refusal message; regular files and links are handled by the caller.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}
}  // namespace

std::FILE* open_output_file(const std::string& path, bool empty_first, std::string* why) {
    auto refuse = [&](const std::string& reason) -> std::FILE* {
        if (why) *why = reason;
        return nullptr;
    };
    // Not blocking, so a FIFO without a reader (or a device) cannot hold the game at its start.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (empty_first ? 0 : O_APPEND);
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        // Saved first, because the lstat calls below may overwrite errno.
        int err = errno;
        struct stat st {};
        if (err == ELOOP || (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))) return refuse("is a link");
        if (err == EISDIR) return refuse("is a folder, not a regular file");
        // A FIFO without a reader fails to open in non-blocking write mode, so its type is looked
        // up by path to give the real reason.
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(std::string("is ") + kind_of(st.st_mode) + ", not a regular file");
        return refuse(std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    // Asks about the descriptor, not the path, so the answer holds for the very file that was
    // opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::string reason = std::string("is ") + kind_of(st.st_mode) + ", not a regular file";
        ::close(fd);
        return refuse(reason);
    }
    if (empty_first && ::ftruncate(fd, 0) != 0) {
        // The reason is built before the close, which may change errno.
        std::string reason = std::string("cannot be emptied: ") + std::strerror(errno);
        ::close(fd);
        return refuse(reason);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With fdopen, "w" does not truncate; the emptying was done above. On success the stream owns
    // the descriptor, and fclose closes both.
    std::FILE* f = ::fdopen(fd, empty_first ? "w" : "a");
    if (!f) {
        std::string reason = std::string("cannot be opened: ") + std::strerror(errno);
        ::close(fd);
        return refuse(reason);
    }
    return f;
}

}  // namespace rt
