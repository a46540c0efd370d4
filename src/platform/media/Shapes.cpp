#include "platform/media/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/media/SpriteData.h"

namespace media {
namespace {
std::uint32_t white(float coverage) {
    auto a = static_cast<std::uint32_t>(std::clamp(coverage, 0.0f, 1.0f) * 255 + 0.5f);
    return a << 24 | 0xffffffu;
}

// Keeps the number of remembered sizes bounded: drop everything when too many were asked for.
// The recipe stays with the sprite, so its pixels are made again only while they are needed.
template <class Key>
rt::SpritePtr cached(std::map<Key, rt::SpritePtr>& cache, const Key& key, std::function<Pixels()> make,
                     const char* name) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 256) cache.clear();
    auto s = make_sprite(name, std::move(make));
    cache.emplace(key, s);
    return s;
}
}  // namespace

rt::SpritePtr rounded_rect_sprite(int w, int h, int r) {
    static std::map<std::tuple<int, int, int>, rt::SpritePtr> cache;
    w = std::max(w, 1);
    h = std::max(h, 1);
    r = std::clamp(r, 0, std::min(w, h) / 2);
    return cached<std::tuple<int, int, int>>(cache, {w, h, r}, [=] {
        Pixels p = Pixels::unfilled(w, h);
        int middle = -1;  // the first row between the corners: every row down to the lower corners is the same
        for (int y = 0; y < h; ++y) {
            float py = y + 0.5f, cy = std::clamp(py, float(r), float(h - r));
            std::uint32_t* row = &p.argb[static_cast<std::size_t>(y) * w];
            if (cy == py && middle >= 0) {
                std::copy_n(&p.argb[static_cast<std::size_t>(middle) * w], w, row);
                continue;
            }
            if (cy == py) middle = y;
            const float dy = py - cy;
            for (int x = 0; x < w; ++x) {
                float px = x + 0.5f, cx = std::clamp(px, float(r), float(w - r));
                // Between the corners only the distance up or down counts: hypot(0, y) is |y|, exactly.
                const float dx = px - cx;
                const float d = dx == 0 ? std::fabs(dy) : std::hypot(dx, dy);
                row[x] = white(r > 0 ? r - d + 0.5f : 1.0f);
            }
        }
        return p;
    }, "shape:rounded-rect");
}

rt::SpritePtr circle_sprite(int d) {
    static std::map<int, rt::SpritePtr> cache;
    d = std::max(d, 1);
    return cached<int>(cache, d, [=] {
        Pixels p(d, d);
        float c = d / 2.0f;
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) p.at(x, y) = white(c - std::hypot(x + 0.5f - c, y + 0.5f - c) + 0.5f);
        return p;
    }, "shape:circle");
}

rt::SpritePtr sparkle_sprite(int size) {
    static std::map<int, rt::SpritePtr> cache;
    size = std::max(size, 4);
    return cached<int>(cache, size, [=] {
        Pixels p(size, size);
        float c = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = std::fabs(x + 0.5f - c) / c, dy = std::fabs(y + 0.5f - c) / c;
                // A star of four concave points: |x|^0.5 + |y|^0.5 <= 1, plus a round glow.
                float star = 1 - (std::sqrt(dx) + std::sqrt(dy));
                float core = std::clamp(star * c * 0.35f + 0.5f, 0.0f, 1.0f);
                float rr = std::hypot(dx, dy);
                float glow = std::clamp(0.45f * (1 - rr / 0.55f), 0.0f, 1.0f);
                glow *= glow;
                p.at(x, y) = white(std::max(core, glow));
            }
        return p;
    }, "shape:sparkle");
}

rt::SpritePtr arrow_down_sprite(int w, int h) {
    static std::map<std::pair<int, int>, rt::SpritePtr> cache;
    w = std::max(w, 2);
    h = std::max(h, 2);
    return cached<std::pair<int, int>>(cache, {w, h}, [=] {
        Pixels p(w, h);
        // Distance to the edges of the triangle (0,0) (w,0) (w/2,h), y down: inside when all are positive.
        float len = std::hypot(w / 2.0f, float(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float top = py;
                float left = (h * px - (w / 2.0f) * py) / len;   // towards the left edge
                float right = (h * (w - px) - (w / 2.0f) * py) / len;
                float d = std::min({top, left, right});
                p.at(x, y) = white(d + 0.5f);
            }
        return p;
    }, "shape:arrow");
}

}  // namespace media
