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

TEST(PictureMemory, AFreedBlockServesTheNextPictureOfAboutItsSizeOnly) {
    if (!pictures_mapped()) GTEST_SKIP() << "pictures stay in the ordinary allocator (AddressSanitizer build)";
    struct Case {
        std::size_t kept, asked;
        bool reused;
        std::size_t still_kept;  // after the asking
    } cases[] = {
        {8 * MiB, 8 * MiB - 100, true, 0},  // about its size: the same block
        {8 * MiB, 8 * MiB, true, 0},
        {8 * MiB, 2 * MiB, false, 0},       // far smaller: it would hold six unused megabytes; given back
        {8 * MiB, 9 * MiB, false, 0},       // too small: given back as the new one is mapped
    };
    for (const Case& c : cases) {
        media::release_spare_pictures();
        void* kept = media::picture_alloc(c.kept);
        ASSERT_NE(kept, nullptr);
        std::memset(kept, 0x5a, c.kept);  // the whole block is usable
        media::picture_free(kept);
        EXPECT_EQ(media::spare_picture_bytes(), c.kept);
        void* p = media::picture_alloc(c.asked);
        ASSERT_NE(p, nullptr);
        // A reused block still holds the old picture; a fresh one (even at the same address) is zeros.
        EXPECT_EQ(static_cast<unsigned char*>(p)[0] == 0x5a, c.reused) << c.asked;
        EXPECT_GE(media::picture_capacity(p), c.asked);
        EXPECT_EQ(media::spare_picture_bytes(), c.still_kept) << c.asked;
        media::picture_free(p);
    }
    media::release_spare_pictures();
    EXPECT_EQ(media::spare_picture_bytes(), 0u);
}

TEST(PictureMemory, AMissGivesBackNoMoreThanItNeeds) {
    if (!pictures_mapped()) GTEST_SKIP() << "pictures stay in the ordinary allocator (AddressSanitizer build)";
    media::release_spare_pictures();
    void* a = media::picture_alloc(2 * MiB);
    void* b = media::picture_alloc(2 * MiB);
    void* c = media::picture_alloc(6 * MiB);
    media::picture_free(c);
    media::picture_free(a);
    media::picture_free(b);
    EXPECT_EQ(media::spare_picture_bytes(), 10 * MiB);
    void* d = media::picture_alloc(4 * MiB);  // fits none: two of the blocks go back, one stays
    EXPECT_GE(media::spare_picture_bytes(), 2 * MiB);
    EXPECT_LE(media::spare_picture_bytes(), 6 * MiB);
    media::picture_free(d);
    media::release_spare_pictures();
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
