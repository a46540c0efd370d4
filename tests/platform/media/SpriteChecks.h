#pragma once
// Pictures painted for a test, and the check that two decoded sprites are the same to the pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/media/Pixels.h"
#include "platform/media/SpriteData.h"

namespace testing_support {

using Paint = std::function<std::uint32_t(int x, int y)>;

inline media::Pixels painted(int w, int h, const Paint& paint) {
    media::Pixels p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.at(x, y) = paint(x, y);
    return p;
}

inline void expect_same(const media::SpriteImage& got, const media::SpriteImage& want, const std::string& what) {
    EXPECT_EQ(got.trim, want.trim) << what;
    EXPECT_EQ(got.opaque, want.opaque) << what;
    EXPECT_EQ(got.scale, want.scale) << what;
    EXPECT_EQ(got.pixels.width, want.pixels.width) << what;
    EXPECT_EQ(got.pixels.height, want.pixels.height) << what;
    EXPECT_TRUE(got.pixels.argb == want.pixels.argb) << what << ": the pixels differ";
}

}  // namespace testing_support
