#include "platform/media/HalfArt.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace media {
namespace fs = std::filesystem;

std::optional<fs::path> half_file(const fs::path& file, std::string_view path) {
    const std::string name = std::string(path) + ".png";
    const std::string& f = file.native();
    if (path.empty() || f.size() <= name.size() || !f.ends_with(name) || f[f.size() - name.size() - 1] != '/')
        return std::nullopt;
    return fs::path(f.substr(0, f.size() - name.size())) / kHalfFolder / name;
}

std::optional<std::string> full_file_mark(std::FILE* file) {
    struct stat st {};
    if (!file || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The last chunk's CRC, then the empty IEND chunk that closes every PNG file.
    unsigned char tail[16];
    static const unsigned char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    if (st.st_size < 8 + 12 + 16) return std::nullopt;
    // pread leaves the stream where it was, for a decoder that reads the same file.
    if (pread(fileno(file), tail, sizeof tail, st.st_size - static_cast<off_t>(sizeof tail)) != static_cast<ssize_t>(sizeof tail) ||
        !std::equal(iend, iend + 12, tail + 4))
        return std::nullopt;
    char mark[64];
    std::snprintf(mark, sizeof mark, "size %lld crc %02x%02x%02x%02x", static_cast<long long>(st.st_size), tail[0], tail[1], tail[2],
                  tail[3]);
    return mark;
}

std::optional<std::string> full_file_mark(const fs::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    return f ? full_file_mark(f.get()) : std::nullopt;
}

}  // namespace media
