#include "platform/media/SpriteData.h"

#include <cmath>

#include "platform/core/Log.h"

namespace media {

SpriteImage prepare_image(const Pixels& full, float scale) {
    SpriteImage img;
    img.scale = scale;
    img.trim = opaque_bounds(full);
    if (img.trim.empty()) return img;
    if (std::fabs(scale - 1) < 0.005f) {
        img.scale = 1;
        img.pixels = img.trim == Box{0, 0, full.width, full.height} ? full : crop(full, img.trim);
        return img;
    }
    // Shrinking by a whole factor (half size for a 540 x 960 window) is fastest on a box whose sides
    // are multiples of it: widen the trim by the transparent pixels that takes.
    float inv = 1 / scale;
    int k = static_cast<int>(std::lround(inv));
    if (k >= 2 && std::fabs(inv - k) < 0.01f) {
        Box t = img.trim;
        int x0 = t.x / k * k, y0 = t.y / k * k;
        int x1 = (t.x + t.w + k - 1) / k * k, y1 = (t.y + t.h + k - 1) / k * k;
        if (x1 <= full.width && y1 <= full.height) {
            img.trim = {x0, y0, x1 - x0, y1 - y0};
            img.scale = 1.0f / k;
            img.pixels = resample(full, img.trim, img.trim.w / k, img.trim.h / k);
            return img;
        }
    }
    int w = std::max(1, static_cast<int>(std::lround(img.trim.w * scale)));
    int h = std::max(1, static_cast<int>(std::lround(img.trim.h * scale)));
    img.pixels = resample(full, img.trim, w, h);
    return img;
}

rt::SpritePtr make_sprite(std::string name, Pixels pixels) {
    auto s = std::make_shared<rt::Sprite>();
    s->path = std::move(name);
    s->width = pixels.width;
    s->height = pixels.height;
    auto data = std::make_shared<SpriteData>();
    data->from_file = false;
    std::promise<SpriteImagePtr> p;
    p.set_value(std::make_shared<SpriteImage>(prepare_image(pixels, 1)));
    data->image = p.get_future().share();
    s->pixels = data;
    resolve_sprite(*s);
    return s;
}

SpriteImagePtr resolve_sprite(const rt::Sprite& sprite) {
    auto* data = static_cast<SpriteData*>(sprite.pixels.get());
    if (!data || !data->image.valid()) return nullptr;
    SpriteImagePtr img;
    try {
        img = data->image.get();
    } catch (const std::exception&) {
        // The decoding thread went away with the backend before it got to this sprite.
        return nullptr;
    }
    if (img && !data->resolved) {
        data->resolved = true;
        // The sprite was made writable by its decoder; only the main thread fills these in.
        auto& s = const_cast<rt::Sprite&>(sprite);
        s.trim_x = img->trim.x;
        s.trim_y = img->trim.y;
        s.trim_w = img->trim.w;
        s.trim_h = img->trim.h;
    }
    return img;
}

void release_pixels(const rt::Sprite& sprite) {
    auto* data = static_cast<SpriteData*>(sprite.pixels.get());
    if (data && data->from_file && data->resolved) data->image = {};
}

}  // namespace media
