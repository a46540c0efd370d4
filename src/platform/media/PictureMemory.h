#pragma once
// Memory for large pictures: decoded sprites, their textures, the frame. A fresh 8 MiB picture taken
// from the allocator costs two thousand page faults, each zeroing a page, which made uploading one
// background slower than decoding it. Here a large block is mapped on its own, in huge pages where the
// system offers them (a handful of faults), and a block freed while a scene loads is kept for the next
// picture of about its size, so the textures of a new scene reuse the pages the old one let go of.
// `release_spare_pictures` hands the kept blocks back to the system once loading is done.

#include <cstddef>

namespace media {

// Blocks from this size up are pictures; smaller ones go to the ordinary allocator.
constexpr std::size_t kLargePicture = std::size_t{1} << 20;

// At least `bytes` of memory, its content undefined; nullptr when the system has none.
void* picture_alloc(std::size_t bytes);
// Frees memory from picture_alloc, or (passed on) from the ordinary allocator.
void picture_free(void* p);
// How many bytes a block from picture_alloc can hold; 0 for memory of the ordinary allocator.
std::size_t picture_capacity(const void* p);
// How many bytes the kept (freed, not yet released) blocks hold.
std::size_t spare_picture_bytes();
// Hands every kept block back to the system.
void release_spare_pictures();

}  // namespace media
