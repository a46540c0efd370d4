#include "platform/media/SpriteData.h"

#include <png.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/WorkQueue.h"

namespace media {
namespace {

// Drawn at another size than the window's scale makes it, by more than a pixel.
bool drawn_at_other_size(int w, int h, DecodeSize size) {
    return size.draw_w > 0 && size.draw_h > 0 && size.draw_w <= 4 * kMaxSpriteSide && size.draw_h <= 4 * kMaxSpriteSide &&
           (std::fabs(size.draw_w - w * size.scale) > 1.5f || std::fabs(size.draw_h - h * size.scale) > 1.5f);
}

SpriteData* data_of(const rt::Sprite& sprite) { return static_cast<SpriteData*>(sprite.pixels.get()); }

// A whole factor k when the window's scale shrinks by one (2 for a 540 x 960 window), else 0.
int whole_shrink(float scale) {
    float inv = 1 / scale;
    int k = static_cast<int>(std::lround(inv));
    return k >= 2 && std::fabs(inv - k) < 0.01f ? k : 0;
}

// The picture shrunk by k loses its transparent borders, in whole blocks of the full one.
SpriteImage finish_shrunk(Pixels small, int k, int full_w, int full_h) {
    SpriteImage img;
    img.scale = 1.0f / k;
    Box b = opaque_bounds(small);
    if (b.empty()) return img;
    img.trim = {b.x * k, b.y * k, std::min(b.w * k, full_w - b.x * k), std::min(b.h * k, full_h - b.y * k)};
    crop_in_place(small, b);
    img.pixels = std::move(small);
    img.opaque = all_opaque(img.pixels);
    return img;
}

struct PngReader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};
void on_png_error(png_structp png, png_const_charp message) {
    static_cast<PngReader*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

}  // namespace

SpriteImage prepare_image(Pixels full, DecodeSize size) {
    SpriteImage img;
    img.scale = size.scale > 0 ? size.scale : 1;
    const int full_w = full.width, full_h = full.height;
    const bool sized = drawn_at_other_size(full_w, full_h, {img.scale, size.draw_w, size.draw_h});
    const int k = whole_shrink(img.scale);
    if (!sized && std::fabs(img.scale - 1) < 0.005f) {
        // The window's own size: the decoded pixels are the texture's, trimmed where they lie.
        img.scale = 1;
        img.trim = opaque_bounds(full);
        if (img.trim.empty()) return img;
        crop_in_place(full, img.trim);
        img.pixels = std::move(full);
    } else if (!sized && k > 0) {
        Pixels small = shrink_whole(full, k);
        full = {};
        return finish_shrunk(std::move(small), k, full_w, full_h);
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

SpriteImagePtr decode_sprite(const std::filesystem::path& file, const std::string& path, DecodeSize size,
                             const std::atomic<bool>* stop) {
    // Everything the reading fills is made before the error jump point, so that a damaged file
    // jumping back leaves nothing half-built behind.
    PngReader r;
    Pixels pixels;
    std::vector<std::uint32_t> row;
    std::vector<png_bytep> rows;
    std::optional<RowShrinker> shrink;
    r.file = std::fopen(file.c_str(), "rb");
    if (!r.file) {
        rt::log("resources: cannot decode sprite " + path + ": cannot open " + file.string());
        return nullptr;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, on_png_error, on_png_warning);
    if (!r.png || !(r.info = png_create_info_struct(r.png))) return nullptr;
    if (setjmp(png_jmpbuf(r.png))) {
        rt::log("resources: cannot decode sprite " + path + ": " + r.error);
        return nullptr;
    }
    png_init_io(r.png, r.file);
    // A header larger than the game ever draws is refused before anything is allocated for it.
    png_set_user_limits(r.png, kMaxSpriteSide, kMaxSpriteSide);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // the chunk CRCs already guard the data
#endif
    png_read_info(r.png, r.info);
    const int w = static_cast<int>(png_get_image_width(r.png, r.info));
    const int h = static_cast<int>(png_get_image_height(r.png, r.info));
    const int colour = png_get_color_type(r.png, r.info);
    // Every kind of PNG becomes 8-bit 0xAARRGGBB words, in memory order.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png_set_swap_alpha(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_BEFORE);
#else
    png_set_bgr(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
#endif
    const bool interlaced = png_set_interlace_handling(r.png) > 1;
    png_read_update_info(r.png, r.info);

    DecodeSize at = size;
    if (at.scale <= 0) at.scale = 1;
    const int k = whole_shrink(at.scale);
    const bool sized = drawn_at_other_size(w, h, at);
    const int kd = sized ? std::min(w / std::max(1, at.draw_w), h / std::max(1, at.draw_h)) : 0;
    // Feeds every row of the file into `shrink`; false when the decode was asked to stop.
    auto read_rows_shrunk = [&] {
        row.resize(static_cast<std::size_t>(w));
        for (int y = 0; y < h; ++y) {
            if (stop && stop->load(std::memory_order_relaxed)) return false;
            png_read_row(r.png, reinterpret_cast<png_bytep>(row.data()), nullptr);
            shrink->add_row(row.data());
        }
        png_read_end(r.png, nullptr);
        return true;
    };
    if (!interlaced && sized && kd >= 2) {
        // Drawn at half its size or less: shrunk by the whole factor as the rows arrive, then scaled
        // the rest of the way, so neither the full picture nor a full-height scaling buffer is held.
        shrink.emplace(w, h, kd);
        if (!read_rows_shrunk()) return nullptr;
        SpriteImage img = prepare_image(shrink->take(), DecodeSize{at.scale * kd, at.draw_w, at.draw_h});
        // Each pixel of the shrunk picture stands for kd x kd of the file's.
        img.trim = {img.trim.x * kd, img.trim.y * kd, std::min(img.trim.w * kd, w - img.trim.x * kd),
                    std::min(img.trim.h * kd, h - img.trim.y * kd)};
        img.scale = at.scale;
        return std::make_shared<SpriteImage>(std::move(img));
    }
    if (!interlaced && k > 0 && !sized) {
        // Shrunk as the rows arrive: the full-size picture is never held.
        shrink.emplace(w, h, k);
        if (!read_rows_shrunk()) return nullptr;
        return std::make_shared<SpriteImage>(finish_shrunk(shrink->take(), k, w, h));
    }
    // Straight into the pixels that become the texture (at the window's size), or that are scaled once.
    pixels = Pixels::unfilled(w, h);
    if (interlaced) {
        rows.resize(static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(&pixels.argb[static_cast<std::size_t>(y) * w]);
        png_read_image(r.png, rows.data());
    } else {
        for (int y = 0; y < h; ++y) {
            if (stop && stop->load(std::memory_order_relaxed)) return nullptr;
            png_read_row(r.png, reinterpret_cast<png_bytep>(&pixels.argb[static_cast<std::size_t>(y) * w]), nullptr);
        }
    }
    png_read_end(r.png, nullptr);
    return std::make_shared<SpriteImage>(prepare_image(std::move(pixels), at));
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
