#include "platform/media/SpriteData.h"

#include <png.h>

#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/WorkQueue.h"

namespace media {
namespace {

// Drawn at another size than the window's scale makes it, by more than a pixel.
bool drawn_at_other_size(const Pixels& full, DecodeSize size) {
    return size.draw_w > 0 && size.draw_h > 0 && size.draw_w <= 4 * kMaxSpriteSide && size.draw_h <= 4 * kMaxSpriteSide &&
           (std::fabs(size.draw_w - full.width * size.scale) > 1.5f || std::fabs(size.draw_h - full.height * size.scale) > 1.5f);
}

SpriteData* data_of(const rt::Sprite& sprite) { return static_cast<SpriteData*>(sprite.pixels.get()); }

}  // namespace

SpriteImage prepare_image(Pixels full, DecodeSize size) {
    SpriteImage img;
    img.scale = size.scale > 0 ? size.scale : 1;
    const int full_w = full.width, full_h = full.height;
    const bool sized = drawn_at_other_size(full, {img.scale, size.draw_w, size.draw_h});
    const float inv = 1 / img.scale;
    const int k = static_cast<int>(std::lround(inv));
    if (!sized && std::fabs(img.scale - 1) < 0.005f) {
        // The window's own size: the decoded pixels are the texture's, trimmed where they lie.
        img.scale = 1;
        img.trim = opaque_bounds(full);
        if (img.trim.empty()) return img;
        crop_in_place(full, img.trim);
        img.pixels = std::move(full);
    } else if (!sized && k >= 2 && std::fabs(inv - k) < 0.01f) {
        // Shrinking by a whole factor (half size for a 540 x 960 window): one pass over the picture,
        // then the transparent borders come off the small one, in whole blocks of the large one.
        Pixels small = shrink_whole(full, k);
        full = {};
        Box b = opaque_bounds(small);
        if (b.empty()) return img;
        img.scale = 1.0f / k;
        img.trim = {b.x * k, b.y * k, std::min(b.w * k, full_w - b.x * k), std::min(b.h * k, full_h - b.y * k)};
        crop_in_place(small, b);
        img.pixels = std::move(small);
    } else {
        img.trim = opaque_bounds(full);
        if (img.trim.empty()) return img;
        float sx = sized ? float(size.draw_w) / full_w : img.scale, sy = sized ? float(size.draw_h) / full_h : img.scale;
        int w = std::max(1, static_cast<int>(std::lround(img.trim.w * sx)));
        int h = std::max(1, static_cast<int>(std::lround(img.trim.h * sy)));
        img.pixels = resample(full, img.trim, w, h);
    }
    img.opaque = all_opaque(img.pixels);
    return img;
}

SpriteImagePtr decode_sprite(const std::filesystem::path& file, const std::string& path, DecodeSize size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        rt::log("resources: cannot decode sprite " + path + ": " + png.message);
        return nullptr;
    }
    if (png.width > kMaxSpriteSide || png.height > kMaxSpriteSide || png.width == 0 || png.height == 0) {
        rt::log("resources: cannot decode sprite " + path + ": " + std::to_string(png.width) + " x " +
                std::to_string(png.height) + " is larger than " + std::to_string(kMaxSpriteSide) + " on a side");
        png_image_free(&png);
        return nullptr;
    }
    // 0xAARRGGBB words in memory order.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png.format = PNG_FORMAT_ARGB;
#else
    png.format = PNG_FORMAT_BGRA;
#endif
    Pixels full = Pixels::unfilled(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, full.argb.data(), static_cast<png_int_32>(png.width * 4), nullptr)) {
        rt::log("resources: cannot decode sprite " + path + ": " + png.message);
        png_image_free(&png);
        return nullptr;
    }
    return std::make_shared<SpriteImage>(prepare_image(std::move(full), size));
}

rt::SpritePtr make_sprite(std::string name, Pixels pixels) {
    auto s = std::make_shared<rt::Sprite>();
    s->path = std::move(name);
    s->width = pixels.width;
    s->height = pixels.height;
    auto data = std::make_shared<SpriteData>();
    data->from_file = false;
    std::promise<SpriteImagePtr> p;
    p.set_value(std::make_shared<SpriteImage>(prepare_image(std::move(pixels), 1.0f)));
    data->image = p.get_future().share();
    s->pixels = data;
    resolve_sprite(*s);
    return s;
}

void start_decode(SpriteData& data, DecodeSize size) {
    if (data.image.valid() || data.released || !data.start) return;
    auto start = std::move(data.start);
    data.start = nullptr;
    data.image = start(size);
}

void want(const rt::Sprite& sprite, DecodeSize size) {
    if (SpriteData* data = data_of(sprite)) start_decode(*data, size);
}

SpriteImagePtr resolve_sprite(const rt::Sprite& sprite) {
    SpriteData* data = data_of(sprite);
    if (!data) return nullptr;
    want(sprite, {});
    if (!data->image.valid()) return nullptr;
    if (auto queue = data->queue.lock())
        while (data->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready && queue->run_one()) {
        }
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
    SpriteData* data = data_of(sprite);
    if (data && data->from_file && data->resolved) {
        data->image = {};
        data->released = true;
    }
}

}  // namespace media
