#include "platform/store/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace rt::files {
namespace fs = std::filesystem;

namespace {
std::optional<std::size_t> g_fail_after;

bool write_all(int fd, std::string_view content) {
    std::size_t limit = content.size();
    bool inject = false;
    if (g_fail_after) {
        limit = std::min(limit, *g_fail_after);
        inject = true;
        g_fail_after.reset();
    }
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(fd, content.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (inject) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

void fsync_folder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

std::optional<std::string> read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool replace_whole(const fs::path& path, std::string_view content) {
    fs::path dir = path.parent_path();
    fs::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("files: cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = write_all(fd, content) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        log("files: cannot write " + path.string() + ": " + std::strerror(err));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    fsync_folder(dir);
    return true;
}

std::optional<fs::path> move_aside_damaged(const fs::path& path) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path target = path;
    target += std::string(".damaged-") + stamp;
    for (int i = 1; fs::exists(target); ++i) {
        target = path;
        target += std::string(".damaged-") + stamp + "-" + std::to_string(i);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        log("files: cannot move aside " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    log("files: kept the damaged " + path.filename().string() + " as " + target.filename().string());
    return target;
}

bool ensure_folder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        log("files: cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

namespace testing {
void fail_next_write_after(std::size_t bytes) { g_fail_after = bytes; }
}  // namespace testing

}  // namespace rt::files
