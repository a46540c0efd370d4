#pragma once
// Decoded sprites for the art tests: straight-alpha RGBA pixels, a box-filtered downscale to the size
// a player sees on a phone, and the contrast ratio of two colours.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace art_test {

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // row major, straight alpha
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

inline std::optional<Pixels> read_png(const std::filesystem::path& p) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, p.c_str())) return std::nullopt;
    img.format = PNG_FORMAT_RGBA;
    Pixels out{int(img.width), int(img.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(img))};
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) return std::nullopt;
    return out;
}

// A premultiplied colour in 0..1.
struct Cell {
    double r = 0, g = 0, b = 0, a = 0;
};

// Average k x k blocks (premultiplied, so transparent pixels do not darken the edges).
inline std::vector<Cell> downscale(const Pixels& px, int k, int& w, int& h) {
    w = (px.w + k - 1) / k;
    h = (px.h + k - 1) / k;
    std::vector<Cell> out(size_t(w) * h);
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x) {
            const uint8_t* p = px.at(x, y);
            double a = p[3] / 255.0;
            Cell& c = out[size_t(y / k) * w + x / k];
            c.r += p[0] / 255.0 * a;
            c.g += p[1] / 255.0 * a;
            c.b += p[2] / 255.0 * a;
            c.a += a;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int n = (std::min(px.w, (x + 1) * k) - x * k) * (std::min(px.h, (y + 1) * k) - y * k);
            Cell& c = out[size_t(y) * w + x];
            c.r /= n;
            c.g /= n;
            c.b /= n;
            c.a /= n;
        }
    return out;
}

// Relative luminance and WCAG contrast ratio of opaque colours in 0..1.
inline double luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
inline double contrast(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

}  // namespace art_test
