// Large pictures live in memory of their own: freed blocks are reused for pictures of about their
// size until loading is done, and SDL's pictures come from there too, while everything else SDL
// allocates (and what it allocated before) stays with the ordinary allocator.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/media/Pixels.h"
#include "platform/media/PictureMemory.h"
#include "support/HeadlessGame.h"

namespace {
constexpr std::size_t MiB = std::size_t{1} << 20;

bool pictures_mapped() {
    void* p = media::picture_alloc(2 * MiB);
    bool mapped = media::picture_capacity(p) > 0;
    media::picture_free(p);
    media::release_spare_pictures();
    return mapped;
}

TEST(PictureMemory, AFreedBlockServesTheNextPictureOfAboutItsSize) {
    if (!pictures_mapped()) GTEST_SKIP() << "pictures stay in the ordinary allocator (AddressSanitizer build)";
    media::release_spare_pictures();
    void* big = media::picture_alloc(8 * MiB);
    ASSERT_NE(big, nullptr);
    std::memset(big, 0x5a, 8 * MiB);  // the whole block is usable
    media::picture_free(big);
    EXPECT_EQ(media::spare_picture_bytes(), 8 * MiB);

    struct Case {
        std::size_t bytes;
        bool reused;
    } cases[] = {
        {2 * MiB, false},        // far smaller: it would hold six unused megabytes
        {9 * MiB, false},        // larger than the block
        {8 * MiB - 100, true},   // about its size
    };
    for (const Case& c : cases) {
        void* p = media::picture_alloc(c.bytes);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p == big, c.reused) << c.bytes;
        EXPECT_GE(media::picture_capacity(p), c.bytes);
        media::picture_free(p);
    }
    media::release_spare_pictures();
    EXPECT_EQ(media::spare_picture_bytes(), 0u);
}

TEST(PictureMemory, SmallBlocksAndForeignOnesBelongToTheOrdinaryAllocator) {
    void* small = media::picture_alloc(1000);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(media::picture_capacity(small), 0u);
    media::picture_free(small);
    media::picture_free(std::malloc(64));  // memory from before: passed on
    media::picture_free(nullptr);
}

TEST(PictureMemory, PixelsAreStillWholeAfterGrowingAndMoving) {
    media::Pixels a = media::Pixels::unfilled(1024, 1024);  // 4 MiB
    for (std::size_t i = 0; i < a.argb.size(); ++i) a.argb[i] = static_cast<std::uint32_t>(i * 2654435761u);
    media::Pixels b = a;            // a copy of its own
    media::Pixels c = std::move(a); // the same memory
    a = {};
    ASSERT_EQ(b.argb.size(), c.argb.size());
    EXPECT_TRUE(std::equal(b.argb.begin(), b.argb.end(), c.argb.begin()));
    EXPECT_EQ(c.at(1023, 1023), static_cast<std::uint32_t>((1024u * 1024 - 1) * 2654435761u));
}

TEST(PictureMemory, SdlAllocatesItsPicturesThereAndKeepsWhatItReallocates) {
    testing_support::HeadlessGame game;  // routes SDL's memory
    // Grown from a small block of the ordinary allocator into a picture: the bytes come along.
    auto* p = static_cast<unsigned char*>(SDL_malloc(1000));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 1000; ++i) p[i] = static_cast<unsigned char>(i);
    p = static_cast<unsigned char*>(SDL_realloc(p, 3 * MiB));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(p[i], static_cast<unsigned char>(i));
    }
    if (pictures_mapped()) {
        EXPECT_GE(media::picture_capacity(p), 3 * MiB);
    }
    p[3 * MiB - 1] = 7;
    p = static_cast<unsigned char*>(SDL_realloc(p, 5 * MiB));  // a picture grown
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[999], static_cast<unsigned char>(999));
    EXPECT_EQ(p[3 * MiB - 1], 7);
    SDL_free(p);
    // Zeroed when asked for, even from a block that held a picture a moment ago.
    auto* used = static_cast<unsigned char*>(SDL_malloc(4 * MiB));
    ASSERT_NE(used, nullptr);
    std::memset(used, 0xee, 4 * MiB);
    SDL_free(used);
    auto* z = static_cast<unsigned char*>(SDL_calloc(4, MiB));
    ASSERT_NE(z, nullptr);
    for (std::size_t i = 0; i < 4 * MiB; i += 4093) {
        ASSERT_EQ(z[i], 0) << i;
    }
    EXPECT_EQ(z[4 * MiB - 1], 0);
    SDL_free(z);
}

}  // namespace
