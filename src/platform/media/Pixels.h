#pragma once
// Pictures in memory and the two things done to every sprite at load: trimming its transparent
// borders and scaling it once for the window.

#include <cstdint>
#include <vector>

namespace media {

// 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha, rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;

    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0) : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A box of pixels, x and y down from the top-left.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Box&, const Box&) = default;
};

// The smallest box holding every pixel that is not fully transparent; empty when all are.
Box opaque_bounds(const Pixels& p);

// The part `box` of `src` at out_w x out_h: area averaging when shrinking, bilinear when growing,
// in premultiplied alpha so that transparent neighbours leave no dark fringe.
Pixels resample(const Pixels& src, Box box, int out_w, int out_h);

// The part `box` of `src`, unscaled.
Pixels crop(const Pixels& src, Box box);

}  // namespace media
