#include "platform/media/PictureMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace media {
namespace {

// Under AddressSanitizer pictures stay in the ordinary allocator, where it watches their bounds; in
// the browser too, whose mappings cannot be trimmed (a partial munmap fails and then hangs the next).
#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
constexpr bool kMapped = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMapped = false;
#else
constexpr bool kMapped = true;
#endif
#else
constexpr bool kMapped = true;
#endif

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Freed blocks kept for reuse, at most this much; a scene's textures rarely free more at once.
constexpr std::size_t kSpareLimit = std::size_t{32} << 20;

struct Block {
    void* p;
    std::size_t size;  // mapped bytes
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<const void*, std::size_t> live;  // every block handed out, with its mapped size
    std::vector<Block> spare;
    std::size_t spare_bytes = 0;
};
Registry& registry() {
    static auto* r = new Registry;  // never destroyed: SDL may free a picture during exit
    return *r;
}

std::size_t page_round(std::size_t n) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

// A new mapping of `size` bytes (a multiple of the page), on a huge-page boundary when it can hold one.
void* map_block(std::size_t size) {
    if (size < kHugePage) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : p;
    }
    void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto start = reinterpret_cast<std::uintptr_t>(raw);
    std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    std::size_t tail = (start + size + kHugePage) - (aligned + size);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + size), tail);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void* picture_alloc(std::size_t bytes) {
    if (bytes < kLargePicture || !kMapped) return std::malloc(bytes ? bytes : 1);
    const std::size_t size = page_round(bytes);
    Registry& r = registry();
    std::vector<Block> to_unmap;
    {
        // The smallest kept block that fits without holding much more than asked for.
        std::lock_guard lock(r.mutex);
        auto best = r.spare.end();
        for (auto it = r.spare.begin(); it != r.spare.end(); ++it)
            if (it->size >= size && it->size <= size + size / 2 && (best == r.spare.end() || it->size < best->size)) best = it;
        if (best != r.spare.end()) {
            Block b = *best;
            r.spare.erase(best);
            r.spare_bytes -= b.size;
            r.live.emplace(b.p, b.size);
            return b.p;
        }
        // None fits: as much kept memory goes back as is mapped anew, so keeping blocks never makes
        // the game larger than it would be without.
        std::size_t freed = 0;
        while (freed < size && !r.spare.empty()) {
            to_unmap.push_back(r.spare.back());
            freed += r.spare.back().size;
            r.spare_bytes -= r.spare.back().size;
            r.spare.pop_back();
        }
    }
    for (const Block& b : to_unmap) munmap(b.p, b.size);
    void* p = map_block(size);
    if (!p) return nullptr;
    std::lock_guard lock(r.mutex);
    r.live.emplace(p, size);
    return p;
}

void picture_free(void* p) {
    if (!p) return;
    Registry& r = registry();
    std::size_t size = 0;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.live.find(p);
        if (it == r.live.end()) {
            std::free(p);  // the ordinary allocator's
            return;
        }
        size = it->second;
        r.live.erase(it);
        if (r.spare_bytes + size <= kSpareLimit) {
            r.spare.push_back({p, size});
            r.spare_bytes += size;
            return;
        }
    }
    munmap(p, size);
}

std::size_t picture_capacity(const void* p) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.live.find(p);
    return it == r.live.end() ? 0 : it->second;
}

std::size_t spare_picture_bytes() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.spare_bytes;
}

void release_spare_pictures() {
    std::vector<Block> spare;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        spare.swap(r.spare);
        r.spare_bytes = 0;
    }
    for (const Block& b : spare) munmap(b.p, b.size);
}

}  // namespace media
