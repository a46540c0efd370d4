/*
 * Turns a resource path into a file under the root, decodes sprites with the installed decoder and
 * keeps the results by path; texts are read anew on each call. One mutex guards the decoder and
 * the cache, but it is not held while files are read or decoded, so several threads can load at
 * once. A sprite that could not be loaded is cached as null, so a file that appears later is found
 * only after the cache has been cleared.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/core/Log.h"
#include <sstream>

namespace {
const rt::Logger kLog{"resources"};
}  // namespace

namespace rt {
namespace fs = std::filesystem;

namespace {
// A resource path is relative, has no "." or ".." parts and no odd characters.
bool safe_path(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos ||
        p.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is refused: "a/" gives "a", then start is 2, equal
    // to the size, and the last part is empty.
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

bool sprite_size_allowed(long long width, long long height, std::string_view what) {
    if (width >= 1 && height >= 1 && width <= kMaxSpriteSide && height <= kMaxSpriteSide) return true;
    kLog.warn("sprite " + std::string(what) + " claims " + std::to_string(width) + " x " + std::to_string(height) +
              " pixels, not 1 to " + std::to_string(kMaxSpriteSide) + " on a side; not loaded");
    return false;
}

std::shared_ptr<Sprite> read_png_header(const fs::path& file, const std::string& path) {
    // Unbuffered: the 24 bytes and no more are read (the browser's art folder knows a file's header
    // before the file itself arrived).
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    // 8 signature bytes, 8 for the chunk's length and type, then 4 each for width and height.
    unsigned char h[24];
    if (!in || std::setvbuf(in.get(), nullptr, _IONBF, 0) != 0 || std::fread(h, 1, sizeof h, in.get()) != sizeof h) return nullptr;
    // The signature, then the header chunk, which a PNG always has first.
    static const unsigned char sig[16] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!std::equal(sig, sig + 16, h)) return nullptr;
    // Big-endian: bytes 0, 0, 2, 0 give 512. The top byte is widened first, since 0x80 or more
    // shifted by 24 would not fit an int.
    auto be32 = [&](int o) { return static_cast<long long>(h[o]) << 24 | h[o + 1] << 16 | h[o + 2] << 8 | h[o + 3]; };
    if (!sprite_size_allowed(be32(16), be32(20), path)) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->width = static_cast<int>(be32(16));
    s->height = static_cast<int>(be32(20));
    // The header says nothing about transparent borders, so the trimmed area is the whole picture.
    s->trim_w = s->width;
    s->trim_h = s->height;
    return s;
}

Resources::Resources(fs::path root) : root_(std::move(root)), decoder_(read_png_header) {}

void Resources::set_decoder(Decoder d) {
    std::lock_guard lock(mutex_);
    decoder_ = std::move(d);
    // Cached sprites came from the previous decoder; those already handed out live on with their
    // holders.
    cache_.clear();
}

std::optional<fs::path> Resources::file(std::string_view path, std::string_view extension) const {
    if (!safe_path(path)) return std::nullopt;
    fs::path f = root_ / (std::string(path) + std::string(extension));
    std::error_code ec;
    if (!fs::is_regular_file(f, ec)) return std::nullopt;
    // A link inside the folder must not lead out of it.
    fs::path real = fs::weakly_canonical(f, ec);
    fs::path base = fs::weakly_canonical(root_, ec);
    // Compared part by part: under /g/res, a link to /g/x.png gives "../x.png" and is refused,
    // while /g/res/a.png gives "a.png".
    auto rel = real.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return f;
}

std::shared_ptr<Sprite> Resources::decode(const fs::path& file, const std::string& path) const {
    Decoder d;
    {
        // Copied under the lock and run outside it, so a slow decode does not hold up other
        // threads.
        std::lock_guard lock(mutex_);
        d = decoder_;
    }
    auto s = d ? d(file, path) : nullptr;
    if (!s) kLog.warn("cannot decode sprite " + path);
    return s;
}

SpritePtr Resources::sprite(std::string_view path) {
    std::string key(path);
    {
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    }
    SpritePtr s;
    if (auto f = file(path, ".png")) s = decode(*f, key);
    std::lock_guard lock(mutex_);
    // If another thread stored the same path meanwhile, emplace keeps that entry and this caller
    // gets its own sprite.
    cache_.emplace(key, s);
    return s;
}

std::optional<std::string> Resources::text(std::string_view path) {
    auto f = file(path, ".txt");
    if (!f) return std::nullopt;
    std::ifstream in(*f, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // A file that could not be opened yields none; an empty one yields an empty text.
    if (!in && !in.eof()) return std::nullopt;
    return ss.str();
}

void Resources::preload(const std::vector<std::string>& paths, int threads) {
    std::vector<std::string> todo;
    {
        std::lock_guard lock(mutex_);
        for (auto& p : paths)
            if (!cache_.count(p) && std::find(todo.begin(), todo.end(), p) == todo.end()) todo.push_back(p);
    }
    if (todo.empty()) return;
    // hardware_concurrency may be 0 when unknown, hence the floor of 1. With 16 cores and 3 paths
    // this gives 8, then 3.
    if (threads <= 0) threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    threads = std::min<int>(threads, static_cast<int>(todo.size()));
    std::vector<SpritePtr> out(todo.size());
    // Thread t takes every threads-th path: of 8 paths and 3 threads, thread 1 takes 1, 4 and 7.
    // No slot of out is shared, so writing needs no lock.
    auto share = [&](int t) {
        for (std::size_t i = t; i < todo.size(); i += threads)
            if (auto f = file(todo[i], ".png")) out[i] = decode(*f, todo[i]);
    };
#ifdef DM_NO_THREADS
    // share reads threads by reference, so this makes its stride 1 and share(0) covers the whole
    // list.
    threads = 1;  // a build without threads does it all here
    share(0);
#else
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(share, t);
    for (auto& th : pool) th.join();
#endif
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < todo.size(); ++i) cache_.emplace(todo[i], out[i]);
}

void Resources::clear_cache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::size_t Resources::release_unused() {
    std::lock_guard lock(mutex_);
    // A count of 1 is the cache's own hold, and the lock keeps sprite() from handing out another
    // meanwhile. Null entries stay.
    return std::erase_if(cache_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

std::vector<std::string> Resources::cached_paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& [path, sprite] : cache_)
        if (sprite) out.push_back(path);
    return out;
}

std::size_t Resources::cached() const {
    std::lock_guard lock(mutex_);
    // Counts null entries too, unlike cached_paths.
    return cache_.size();
}

}  // namespace rt
