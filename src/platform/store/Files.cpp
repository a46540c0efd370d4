#include "platform/store/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"

namespace {
const rt::Logger kLog{"files"};
}  // namespace

#ifdef __EMSCRIPTEN__
// The page's side (web/library.js): whether the browser keeps files (IndexedDB), and the call that
// hands the data folder's changes to it.
extern "C" int dm_page_storage_ok();
extern "C" void dm_page_persist();
#endif

namespace rt::files {
namespace fs = std::filesystem;

namespace {

// --- faults and hooks for tests; the gallery writes on a thread of its own, hence the lock

struct Faults {
    std::mutex mutex;
    std::map<testing::Step, int> fail_next;  // step -> error number
    std::optional<std::size_t> fail_write_after;
    std::map<fs::path, int> unreadable;
    std::size_t chunk = 0;
    std::function<void(testing::Step)> hook;
};
Faults& faults() {
    static Faults f;
    return f;
}

// Runs the test hook, then answers whether this step is to fail (errno set) instead.
bool injected(testing::Step step) {
    Faults& f = faults();
    std::function<void(testing::Step)> hook;
    {
        std::lock_guard lock(f.mutex);
        hook = f.hook;
    }
    if (hook) hook(step);
    std::lock_guard lock(f.mutex);
    auto it = f.fail_next.find(step);
    if (it == f.fail_next.end()) return false;
    errno = it->second;
    f.fail_next.erase(it);
    return true;
}

std::string error_text(int err) { return std::strerror(err); }

bool write_all(int fd, std::string_view content) {
    std::size_t limit = content.size(), chunk = 0;
    bool full_disk = false;
    {
        std::lock_guard lock(faults().mutex);
        if (auto& after = faults().fail_write_after) {
            limit = std::min(limit, *after);
            full_disk = true;
            after.reset();
        }
        chunk = faults().chunk;
    }
    std::size_t done = 0;
    while (done < limit) {
        if (injected(testing::Step::Write)) return false;
        std::size_t want = limit - done;
        if (chunk) want = std::min(want, chunk);
        ssize_t n = ::write(fd, content.data() + done, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (full_disk) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Flushes the folder's entries. A folder that cannot be opened or synced by its kind (some file
// systems refuse) is no failure; an error of the disk is.
bool fsync_folder(const fs::path& dir) {
    if (injected(testing::Step::FolderFsync)) return false;
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

fs::path temporary_path(const fs::path& path, TemporaryName style, int attempt) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal prepended to a temporary.
    std::string name = style == TemporaryName::Hidden ? "." : "";
    name += path.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt);
    }
    return path.parent_path() / name;
}

constexpr int kNameAttempts = 100;

// Creates a new temporary file exclusively: a file or a link already at the name is never opened
// (a link planted there would lead the write out of the folder), the next name is tried instead.
int create_temporary(const fs::path& path, TemporaryName style, fs::path& tmp) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        tmp = temporary_path(path, style, attempt);
        if (injected(testing::Step::Open)) return -1;
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A second name for the old file, so it can be put back should the folder's fsync fail after the
// rename.
struct OldFile {
    bool there = true;             // false: there was no file to replace
    std::optional<fs::path> spare;  // the second name, unless the file system has no hard links
};
OldFile link_old_file(const fs::path& path, TemporaryName style) {
    for (int attempt = kNameAttempts; attempt < 2 * kNameAttempts; ++attempt) {
        fs::path spare = temporary_path(path, style, attempt);
        if (injected(testing::Step::Link)) return {};
        if (::link(path.c_str(), spare.c_str()) == 0) return {true, spare};
        if (errno == ENOENT) return {false, std::nullopt};
        if (errno != EEXIST) return {};
    }
    return {};
}

void remove_quietly(const fs::path& p) { ::unlink(p.c_str()); }

// Whether the run that writes under a temporary name still runs. The browser has no process ids
// (every game there is number 42) and runs one game to a page, whose files are its own until a
// write is whole: a temporary name found there is always left over.
bool writer_alive(pid_t pid) {
#ifdef __EMSCRIPTEN__
    (void)pid;
    return false;
#else
    return ::kill(pid, 0) == 0 || errno == EPERM;
#endif
}

// In the browser the data folder lives in memory and is kept in IndexedDB: a browser that refuses it
// keeps nothing, and a write there that could not last is no success (said once in the log).
bool storage_refused(const fs::path& path) {
#ifdef __EMSCRIPTEN__
    const std::string dir = data_dir().string() + "/";
    if (path.string().rfind(dir, 0) != 0 || dm_page_storage_ok()) return false;
    static bool said = false;
    if (!said) kLog.warn("this browser keeps no files (IndexedDB is missing or refused): nothing of this game is kept");
    said = true;
    return true;
#else
    (void)path;
    return false;
#endif
}

// The new file is handed on to what keeps it beyond the page (the browser's IndexedDB).
void kept() {
#ifdef __EMSCRIPTEN__
    dm_page_persist();
#endif
}

std::string kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

ReadResult unreadable(std::string why) {
    ReadResult r;
    r.kind = ReadResult::Kind::Unreadable;
    r.why = std::move(why);
    return r;
}

ReadResult not_regular(mode_t mode) {
    if (S_ISDIR(mode)) {
        ReadResult r;
        r.kind = ReadResult::Kind::Folder;
        r.why = "is a folder, not a file";
        return r;
    }
    return unreadable("is " + kind_of(mode) + ", not a file");
}

ReadResult too_large(std::size_t limit) {
    return unreadable("is larger than " + std::to_string(limit) + " bytes");
}

// "[.]<target>.tmp-<pid>" or "[.]<target>.tmp-<pid>-<n>", as temporary_path makes them.
struct TemporaryNameParts {
    std::string_view target;
    bool hidden;
    pid_t pid;
};
std::optional<TemporaryNameParts> parse_temporary_name(std::string_view name) {
    auto whole_number = [](std::string_view digits, long& n) {
        auto [end, e] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        return !digits.empty() && e == std::errc() && end == digits.data() + digits.size() && n >= 0;
    };
    auto mark = name.rfind(".tmp-");
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view numbers = name.substr(mark + 5);
    std::string_view pid_digits = numbers.substr(0, numbers.find('-'));
    long pid = 0, attempt = 0;
    if (!whole_number(pid_digits, pid) || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    if (pid_digits.size() < numbers.size() && !whole_number(numbers.substr(pid_digits.size() + 1), attempt))
        return std::nullopt;
    const bool hidden = name.front() == '.';
    const std::size_t start = hidden ? 1 : 0;
    if (mark <= start) return std::nullopt;  // no target name
    return TemporaryNameParts{name.substr(start, mark - start), hidden, static_cast<pid_t>(pid)};
}

}  // namespace

ReadResult read_file(const fs::path& path, std::size_t limit) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return unreadable("cannot be read: " + error_text(errno));
    }
    if (!S_ISREG(st.st_mode)) return not_regular(st.st_mode);
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return too_large(limit);

    int open_error = 0;
    {
        std::lock_guard lock(faults().mutex);
        if (auto it = faults().unreadable.find(path); it != faults().unreadable.end()) open_error = it->second;
    }
    // Not blocking: should a FIFO be swapped in after the check, opening it does not wait for a writer.
    int fd = open_error ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int err = open_error ? open_error : errno;
        if (err == ENOENT) return {};
        return unreadable("cannot be read: " + error_text(err));
    }
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return unreadable("cannot be read: " + error_text(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return not_regular(st.st_mode);
    }
    // One byte more than the limit tells a file that grew past it since the check.
    std::string text(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() > limit) break;
            text.resize(std::min(limit + 1, text.size() * 2));
        }
        ssize_t n = injected(testing::Step::Read) ? -1 : ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return unreadable("cannot be read: " + error_text(err));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > limit) return too_large(limit);
    text.resize(got);
    ReadResult r;
    r.kind = ReadResult::Kind::Read;
    r.text = std::move(text);
    return r;
}

std::optional<std::string> read_text(const fs::path& path) {
    constexpr std::size_t kGenerous = 64u << 20;
    auto r = read_file(path, kGenerous);
    if (r.kind != ReadResult::Kind::Read) return std::nullopt;
    return std::move(r.text);
}

bool replace_whole(const fs::path& path, std::string_view content, TemporaryName temporary, std::string* why) {
    auto fail = [&](int err, std::string_view more = {}) {
        std::string reason = error_text(err) + std::string(more);
        if (why) *why = reason;
        else kLog.warn("cannot write " + path.string() + ": " + reason);
        return false;
    };
    if (storage_refused(path)) return fail(EROFS, " (nothing is kept in this browser)");
    fs::path tmp;
    int fd = create_temporary(path, temporary, tmp);
    if (fd < 0) return fail(errno);
    bool ok = write_all(fd, content);
    if (ok && injected(testing::Step::Fsync)) ok = false;
    if (ok) ok = ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        remove_quietly(tmp);
        return fail(err);
    }

    OldFile old = link_old_file(path, temporary);
    struct stat st{};
    const bool was_link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (injected(testing::Step::Rename) || ::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        remove_quietly(tmp);
        if (old.spare) remove_quietly(*old.spare);
        return fail(err);
    }
    if (!fsync_folder(path.parent_path())) {
        // The new name may not last, so the caller must not count on it: the old file goes back.
        err = errno;
        bool put_back = old.spare ? ::rename(old.spare->c_str(), path.c_str()) == 0
                                  : !old.there && ::unlink(path.c_str()) == 0;
        if (!put_back && old.spare) remove_quietly(*old.spare);
        return fail(err, put_back ? "" : " (the new file stays, the old one could not be put back)");
    }
    if (old.spare) remove_quietly(*old.spare);
    // A write never goes through a link out of the folder: the link gives way to a file of its own.
    if (was_link) kLog.info(path.filename().string() + " was a link; it is now a file of its own, and what it led to is left as it was");
    kept();
    return true;
}

int remove_stale_temporaries(const fs::path& folder, const std::function<bool(std::string_view, bool)>& ours) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        auto temporary = parse_temporary_name(name);
        if (!temporary || !ours(temporary->target, temporary->hidden)) continue;
        if (writer_alive(temporary->pid)) continue;
        if (::unlink(it->path().c_str()) == 0) {
            kLog.info("removed " + name + ", left by a run that was stopped while writing");
            ++removed;
        }
    }
    return removed;
}

std::optional<fs::path> move_aside_damaged(const fs::path& path) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path target = path;
    target += std::string(".damaged-") + stamp;
    std::error_code ec;
    for (int i = 1; fs::exists(fs::symlink_status(target, ec)); ++i) {
        target = path;
        target += std::string(".damaged-") + stamp + "-" + std::to_string(i);
    }
    if (injected(testing::Step::Rename)) ec = std::error_code(errno, std::generic_category());
    else fs::rename(path, target, ec);
    if (ec) {
        kLog.warn("cannot move aside " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    kLog.warn("kept the damaged " + path.filename().string() + " as " + target.filename().string());
    return target;
}

bool ensure_folder(const fs::path& dir, std::string* why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::string reason = "cannot create folder " + dir.string() + ": " + ec.message();
        if (why) *why = reason;
        else kLog.warn(reason);
        return false;
    }
    return true;
}

namespace testing {
void fail_next_write_after(std::size_t bytes) {
    std::lock_guard lock(faults().mutex);
    faults().fail_write_after = bytes;
}
void fail_next(Step step, int error) {
    std::lock_guard lock(faults().mutex);
    faults().fail_next[step] = error;
}
void make_unreadable(const fs::path& path, int error) {
    std::lock_guard lock(faults().mutex);
    if (error) faults().unreadable[path] = error;
    else faults().unreadable.erase(path);
}
void write_in_chunks(std::size_t bytes) {
    std::lock_guard lock(faults().mutex);
    faults().chunk = bytes;
}
void on_step(std::function<void(Step)> hook) {
    std::lock_guard lock(faults().mutex);
    faults().hook = std::move(hook);
}
void clear() {
    std::lock_guard lock(faults().mutex);
    faults().fail_next.clear();
    faults().fail_write_after.reset();
    faults().unreadable.clear();
    faults().chunk = 0;
    faults().hook = nullptr;
}
}  // namespace testing

}  // namespace rt::files
