#include "platform/media/SpriteData.h"

#include <png.h>

#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/media/HalfArt.h"
#include "platform/media/WorkQueue.h"

namespace {
const rt::Logger kLog{"resources"};
}  // namespace

namespace media {
namespace {

// Pictures of this many decoded bytes or more are read twice rather than held whole when they are scaled.
constexpr std::size_t kReadTwiceFrom = kLargePicture;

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

struct Size {
    int w = 0, h = 0;
};

// What the trimmed part `trim` of a full_w x full_h picture is scaled to: the size it is drawn at, or
// the window's scale `at.scale`.
Size scaled_size(Box trim, int full_w, int full_h, DecodeSize at, bool sized) {
    float sx = sized ? float(at.draw_w) / full_w : at.scale, sy = sized ? float(at.draw_h) / full_h : at.scale;
    return {std::max(1, static_cast<int>(std::lround(trim.w * sx))), std::max(1, static_cast<int>(std::lround(trim.h * sy)))};
}

struct PngReader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
    int width = 0, height = 0;
    bool interlaced = false;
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

// The game is closing and asked the decoders to give up.
bool stop_asked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// Opens a PNG file and reads its header, set up so that every kind of PNG reads as 8-bit 0xAARRGGBB
// words in memory order. False, with `error` saying why, when it cannot.
bool open_png(PngReader& r, const std::filesystem::path& file) {
    r.file = std::fopen(file.c_str(), "rb");
    if (!r.file) {
        r.error = "cannot open " + file.string();
        return false;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, on_png_error, on_png_warning);
    if (!r.png || !(r.info = png_create_info_struct(r.png))) {
        r.error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    // A header larger than the game ever draws is refused before anything is allocated for it.
    png_set_user_limits(r.png, kMaxSpriteSide, kMaxSpriteSide);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // the chunk CRCs already guard the data
#endif
    png_read_info(r.png, r.info);
    r.width = static_cast<int>(png_get_image_width(r.png, r.info));
    r.height = static_cast<int>(png_get_image_height(r.png, r.info));
    const int colour = png_get_color_type(r.png, r.info);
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
    r.interlaced = png_set_interlace_handling(r.png) > 1;
    png_read_update_info(r.png, r.info);
    return true;
}

// Reads the whole picture of an opened PNG into `pixels` (room for all of it). False when it cannot
// (`error` says why) or when `stop` turned true.
bool read_picture(PngReader& r, Pixels& pixels, const std::atomic<bool>* stop) {
    // Made before the jump point, so that a damaged file jumping back leaves nothing half-built.
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(r.png))) return false;
    auto row = [&](int y) { return reinterpret_cast<png_bytep>(&pixels.argb[static_cast<std::size_t>(y) * r.width]); };
    if (r.interlaced) {
        rows.resize(static_cast<std::size_t>(r.height));
        for (int y = 0; y < r.height; ++y) rows[y] = row(y);
        png_read_image(r.png, rows.data());
    } else {
        for (int y = 0; y < r.height; ++y) {
            if (stop_asked(stop)) return false;
            png_read_row(r.png, row(y), nullptr);
        }
    }
    png_read_end(r.png, nullptr);
    return true;
}

// Reads rows 0 to `end` (not included) of an opened, non-interlaced PNG, handing each to `take` as
// r.width 0xAARRGGBB words, and the rest of the file when `end` is its height, so that damage anywhere
// is found. False when it cannot (`error` says why) or when `stop` turned true.
bool read_rows(PngReader& r, int end, const std::atomic<bool>* stop,
               const std::function<void(int y, const std::uint32_t* row)>& take) {
    // Made before the jump point, so that a damaged file jumping back leaves nothing half-built.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(r.width));
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (int y = 0; y < end; ++y) {
        if (stop_asked(stop)) return false;
        png_read_row(r.png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        take(y, row.data());
    }
    if (end == r.height) png_read_end(r.png, nullptr);
    return true;
}

// The first of two reads of a file: the box of its pixels that are not fully transparent, found row by
// row with no picture held. False when the file cannot be read (`error` says why) or `stop` turned true.
bool scan_bounds(PngReader& r, Box& box, const std::atomic<bool>* stop) {
    BoundsScan scan(r.width);
    if (!read_rows(r, r.height, stop, [&](int, const std::uint32_t* row) { scan.add_row(row); })) return false;
    box = scan.box();
    return true;
}

// The rows of `box` fed into `scaled`: from the top down to the box's last row when the first read
// already went through the rest of the file, else on to its end (a damaged file fails as it would
// read whole).
bool read_box(PngReader& r, Box box, RowResampler& scaled, bool to_the_end, const std::atomic<bool>* stop) {
    return read_rows(r, to_the_end ? r.height : box.y + box.h, stop, [&](int y, const std::uint32_t* row) {
        if (y >= box.y && y < box.y + box.h) scaled.add_row(row + box.x);
    });
}

// The trims that first reads found, by file, each with the file's mark (see HalfArt.h): art decoded
// again (at another size, or after its texture was let go) is read once, unless its file was replaced.
class KnownTrims {
public:
    std::optional<Box> find(const std::filesystem::path& file, const std::string& mark) {
        std::lock_guard lock(mutex_);
        auto it = trims_.find(file.native());
        if (it == trims_.end() || it->second.mark != mark) return std::nullopt;
        return it->second.trim;
    }
    void keep(const std::filesystem::path& file, std::string mark, Box trim) {
        std::lock_guard lock(mutex_);
        trims_[file.native()] = {std::move(mark), trim};
    }

private:
    struct Known {
        std::string mark;
        Box trim;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Known> trims_;  // one small entry for each art file scaled so far
};
KnownTrims& known_trims() {
    static KnownTrims trims;
    return trims;
}

// The open file `r`'s picture trimmed and scaled to `at` without ever holding it whole: a first read
// finds the trim (unless an earlier decode of the same file did), a second one scales the rows inside
// it as they are decoded. What prepare_image makes of the whole picture, to the pixel. None when the
// file cannot be read (`r.error` says why) or when `stop` turned true.
std::optional<SpriteImage> decode_trimmed(PngReader& r, const std::filesystem::path& file, DecodeSize at, bool sized,
                                          const std::atomic<bool>* stop) {
    SpriteImage img;
    img.scale = at.scale;
    const std::optional<std::string> mark = full_file_mark(r.file);
    std::optional<Box> known = mark ? known_trims().find(file, *mark) : std::nullopt;
    PngReader again;
    PngReader* rows = &r;
    if (known) {
        img.trim = *known;
    } else {
        if (!scan_bounds(r, img.trim, stop)) return std::nullopt;
        if (mark) known_trims().keep(file, *mark, img.trim);
        if (img.trim.empty()) return img;
        if (!open_png(again, file) || again.width != r.width || again.height != r.height || again.interlaced ||
            (mark && full_file_mark(again.file) != mark)) {
            r.error = again.error.empty() ? "the file changed while it was read" : again.error;
            return std::nullopt;
        }
        rows = &again;
    }
    const Size out = scaled_size(img.trim, r.width, r.height, at, sized);
    RowResampler scaled(img.trim.w, img.trim.h, out.w, out.h);
    if (!read_box(*rows, img.trim, scaled, known.has_value(), stop)) {
        r.error = rows->error;
        return std::nullopt;
    }
    if (img.trim.empty()) return img;
    img.pixels = scaled.take();
    img.opaque = all_opaque(img.pixels);
    return img;
}

// True the first time it is asked about `key` in this run. A sprite decodes again for every scene that
// loads it; one line about its half-size copy tells all there is to know.
bool first_time(const std::string& key) {
    static std::mutex mutex;
    static std::unordered_set<std::string> told;
    std::lock_guard lock(mutex);
    return told.insert(key).second;
}

// Says, once for each copy, why a half-size copy was passed over.
void log_half_unused(const std::string& path, const std::filesystem::path& half, const std::string& why) {
    if (first_time(half.string()))
        kLog.warn("sprite " + path + " decoded at full size and shrunk: its half-size copy " + half.string() + " " + why);
}

// Says, once, that a resource folder has no half-size copies at all (one made by hand, or by an older
// art build), rather than once for every sprite in it.
bool log_no_half_folder(const std::filesystem::path& half, std::string_view path) {
    const std::string& h = half.native();
    const std::filesystem::path folder = h.substr(0, h.size() - path.size() - std::string_view("/.png").size());
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return false;
    if (first_time(folder.string()))
        kLog.info("no half-size copies of the sprites in " + folder.string() + ": sprites are decoded at full size and shrunk");
    return true;
}

// The picture of the open sprite file `full` shrunk by two, read from its half-size copy `half` when
// the copy is there, has the right size and was made from this very file. None otherwise (the reason
// logged) or when `stop` turned true.
std::optional<Pixels> read_half(const PngReader& full, const std::filesystem::path& half, const std::string& path,
                                const std::atomic<bool>* stop) {
    PngReader r;
    std::optional<Pixels> out;
    if (!open_png(r, half)) {
        std::error_code ec;
        if (std::filesystem::exists(half, ec)) log_half_unused(path, half, "cannot be read: " + r.error);
        else if (!log_no_half_folder(half, path)) log_half_unused(path, half, "is missing");
        return std::nullopt;
    }
    if (r.width != (full.width + 1) / 2 || r.height != (full.height + 1) / 2) {
        log_half_unused(path, half, "is " + std::to_string(r.width) + " x " + std::to_string(r.height) + " pixels, not half of " +
                                         std::to_string(full.width) + " x " + std::to_string(full.height));
        return std::nullopt;
    }
    auto mark = full_file_mark(full.file);
    png_textp text = nullptr;
    int texts = png_get_text(r.png, r.info, &text, nullptr);
    bool same = false;
    for (int i = 0; i < texts; ++i)
        if (std::string_view(text[i].key) == kHalfMarkKeyword) same = mark && std::string_view(text[i].text, text[i].text_length) == *mark;
    if (!same) {
        log_half_unused(path, half, "was not made from the full file as it is now");
        return std::nullopt;
    }
    out.emplace(Pixels::unfilled(r.width, r.height));
    if (!read_picture(r, *out, stop)) {
        if (!stop_asked(stop)) log_half_unused(path, half, "is damaged: " + r.error);
        return std::nullopt;
    }
    return out;
}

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
        const Size out = scaled_size(img.trim, full_w, full_h, {img.scale, size.draw_w, size.draw_h}, sized);
        img.pixels = resample(full, img.trim, out.w, out.h);
    }
    img.opaque = all_opaque(img.pixels);
    return img;
}

SpriteImagePtr decode_sprite(const std::filesystem::path& file, const std::string& path, DecodeSize size,
                             const std::atomic<bool>* stop, bool row_runs) {
    // Everything the reading fills is made before the error jump point, so that a damaged file
    // jumping back leaves nothing half-built behind.
    PngReader r;
    Pixels pixels;
    std::optional<RowShrinker> shrink;
    auto fail = [&] {
        kLog.warn("cannot decode sprite " + path + ": " + r.error);
        return nullptr;
    };
    auto made = [row_runs](SpriteImage img, const std::filesystem::path& source) {
        img.source = source;
        if (row_runs) img.runs = keep_row_runs(img.pixels);
        return std::make_shared<const SpriteImage>(std::move(img));
    };
    if (!open_png(r, file)) return fail();
    if (setjmp(png_jmpbuf(r.png))) return fail();
    const int w = r.width, h = r.height;

    DecodeSize at = size;
    if (at.scale <= 0) at.scale = 1;
    const int k = whole_shrink(at.scale);
    const bool sized = drawn_at_other_size(w, h, at);
    const int kd = sized ? std::min(w / std::max(1, at.draw_w), h / std::max(1, at.draw_h)) : 0;
    // Feeds every row of the file into `shrink`; false when it cannot be read or the decode was asked to stop.
    auto read_rows_shrunk = [&] { return read_rows(r, h, stop, [&](int, const std::uint32_t* row) { shrink->add_row(row); }); };
    if (k == 2 && !sized) {
        // At half the art's size the art build's half-size copy holds exactly the pixels the shrink
        // below would make, at a quarter of the decoding.
        // A file outside the resource folder has no copy.
        if (auto half = half_file(file, path))
            if (auto small = read_half(r, *half, path, stop)) return made(finish_shrunk(std::move(*small), 2, w, h), *half);
        if (stop_asked(stop)) return nullptr;
    }
    if (!r.interlaced && sized && kd >= 2) {
        // Drawn at half its size or less: shrunk by the whole factor as the rows arrive, then scaled
        // the rest of the way, so neither the full picture nor a full-height scaling buffer is held.
        shrink.emplace(w, h, kd);
        if (!read_rows_shrunk()) return stop_asked(stop) ? nullptr : fail();
        SpriteImage img = prepare_image(shrink->take(), DecodeSize{at.scale * kd, at.draw_w, at.draw_h});
        // Each pixel of the shrunk picture stands for kd x kd of the file's.
        img.trim = {img.trim.x * kd, img.trim.y * kd, std::min(img.trim.w * kd, w - img.trim.x * kd),
                    std::min(img.trim.h * kd, h - img.trim.y * kd)};
        img.scale = at.scale;
        return made(std::move(img), file);
    }
    if (!r.interlaced && k > 0 && !sized) {
        // Shrunk as the rows arrive: the full-size picture is never held.
        shrink.emplace(w, h, k);
        if (!read_rows_shrunk()) return stop_asked(stop) ? nullptr : fail();
        return made(finish_shrunk(shrink->take(), k, w, h), file);
    }
    // Scaled, other than by a whole factor, from the trimmed part: a large picture is read twice
    // rather than held whole. A small one costs more in a second decode than its memory is worth (and
    // comes from the ordinary allocator, which reuses it at once).
    // (Sized by a whole factor, and shrunk by one, went above: what is left is scaled from the trim.)
    const bool resampled = sized || std::fabs(at.scale - 1) >= 0.005f;
    if (!r.interlaced && resampled && static_cast<std::size_t>(w) * h * 4 >= kReadTwiceFrom) {
        auto img = decode_trimmed(r, file, at, sized, stop);
        if (!img) return stop_asked(stop) ? nullptr : fail();
        return made(std::move(*img), file);
    }
    // Straight into the pixels that become the texture (at the window's size), or that are scaled once.
    pixels = Pixels::unfilled(w, h);
    if (!read_picture(r, pixels, stop)) return stop_asked(stop) ? nullptr : fail();
    return made(prepare_image(std::move(pixels), at), file);
}

namespace {
// A picture made in code, ready at once, at its own size.
std::shared_future<SpriteImagePtr> made_in_code(Pixels pixels) {
    std::promise<SpriteImagePtr> p;
    p.set_value(std::make_shared<SpriteImage>(prepare_image(std::move(pixels), 1.0f)));
    return p.get_future().share();
}
}  // namespace

rt::SpritePtr make_sprite(std::string name, Pixels pixels) {
    auto s = std::make_shared<rt::Sprite>();
    s->path = std::move(name);
    s->width = pixels.width;
    s->height = pixels.height;
    auto data = std::make_shared<SpriteData>();
    data->from_file = false;
    data->image = made_in_code(std::move(pixels));
    s->pixels = data;
    resolve_sprite(*s);
    return s;
}

rt::SpritePtr make_sprite(std::string name, std::function<Pixels()> make) {
    rt::SpritePtr s = make_sprite(std::move(name), make());
    data_of(*s)->restart = [make = std::move(make)](DecodeSize) { return made_in_code(make()); };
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
        data->source = img->source;
        // The sprite was made writable by its decoder; only the main thread fills these in.
        auto& s = const_cast<rt::Sprite&>(sprite);
        s.trim_x = img->trim.x;
        s.trim_y = img->trim.y;
        s.trim_w = img->trim.w;
        s.trim_h = img->trim.h;
    }
    return img;
}

bool decode_again(SpriteData& data) {
    if (!data.restart) return false;
    data.image = {};
    data.released = false;
    data.start = data.restart;
    return true;
}

void release_pixels(const rt::Sprite& sprite) {
    SpriteData* data = data_of(sprite);
    if (data && (data->from_file || data->restart) && data->resolved) {
        data->image = {};
        data->released = true;
    }
}

}  // namespace media
