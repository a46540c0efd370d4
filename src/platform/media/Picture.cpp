#include "platform/media/Picture.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace media {

namespace {

using Readback = bool (rt::FrameBackend::*)(std::vector<std::uint8_t>&, int&, int&);

// One readback of the frame just drawn; an empty picture, logged, when the backend cannot give it.
Picture read_back(rt::Engine& engine, Readback read, const char* failure) {
    Picture p;
    auto* backend = engine.backend();
    if (!backend || !(backend->*read)(p.rgb, p.width, p.height)) {
        rt::log(failure);
        return {};
    }
    return p;
}

}  // namespace

Picture read_screen(rt::Engine& engine) {
    return read_back(engine, &rt::FrameBackend::read_screen_rgb, "media: the screen cannot be read");
}

Picture read_display(rt::Engine& engine) {
    return read_back(engine, &rt::FrameBackend::read_display_rgb, "media: the display cannot be read");
}

Picture read_canvas(rt::Engine& engine) {
    return read_back(engine, &rt::FrameBackend::read_canvas_rgb, "media: the game's picture cannot be read");
}

Picture rgb_picture(const std::uint32_t* argb, int w, int h, int out_w, int out_h) {
    Picture p;
    if (!argb || w <= 0 || h <= 0 || out_w <= 0 || out_h <= 0) return p;
    p.width = out_w;
    p.height = out_h;
    p.rgb.resize(static_cast<std::size_t>(out_w) * out_h * 3);
    if (w == out_w && h == out_h) {
        for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
            std::uint32_t v = argb[i];
            p.rgb[i * 3] = static_cast<std::uint8_t>(v >> 16);
            p.rgb[i * 3 + 1] = static_cast<std::uint8_t>(v >> 8);
            p.rgb[i * 3 + 2] = static_cast<std::uint8_t>(v);
        }
        return p;
    }
    // Bilinear in 8-bit fixed point: for each output column, its two source columns and the weight
    // of the second, computed once.
    struct Tap {
        int a, b;
        std::uint32_t f;  // 0..256
    };
    auto taps = [](int src, int out) {
        std::vector<Tap> t(out);
        double ratio = double(src) / out;
        for (int o = 0; o < out; ++o) {
            double c = std::clamp((o + 0.5) * ratio - 0.5, 0.0, double(src - 1));
            int a = static_cast<int>(c);
            t[o] = {a, std::min(a + 1, src - 1), static_cast<std::uint32_t>((c - a) * 256 + 0.5)};
        }
        return t;
    };
    auto tx = taps(w, out_w), ty = taps(h, out_h);
    auto ch = [](std::uint32_t v, int shift) { return (v >> shift) & 0xff; };
    for (int y = 0; y < out_h; ++y) {
        const std::uint32_t* r0 = argb + static_cast<std::size_t>(ty[y].a) * w;
        const std::uint32_t* r1 = argb + static_cast<std::size_t>(ty[y].b) * w;
        std::uint32_t fy = ty[y].f;
        std::uint8_t* out = &p.rgb[static_cast<std::size_t>(y) * out_w * 3];
        for (int x = 0; x < out_w; ++x) {
            const Tap& t = tx[x];
            std::uint32_t p00 = r0[t.a], p01 = r0[t.b], p10 = r1[t.a], p11 = r1[t.b];
            for (int k = 0; k < 3; ++k) {
                int shift = 16 - 8 * k;
                std::uint32_t top = ch(p00, shift) * (256 - t.f) + ch(p01, shift) * t.f;
                std::uint32_t bottom = ch(p10, shift) * (256 - t.f) + ch(p11, shift) * t.f;
                out[x * 3 + k] = static_cast<std::uint8_t>((top * (256 - fy) + bottom * fy + 32768) >> 16);
            }
        }
    }
    return p;
}

}  // namespace media
