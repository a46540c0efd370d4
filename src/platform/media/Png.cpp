/*
 * Encodes RGB pictures into PNG bytes in memory with libpng's row writer, and reads PNG files back
 * with its simplified API. A picture held whole is wrapped as a source of rows, so both forms of
 * encoding share one path. Files are written only from finished bytes, so a failed encode leaves
 * the target untouched. A libpng error while encoding jumps back to the encoder's setjmp and ends
 * as nullopt.
 */
#include "platform/media/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/store/Files.h"

namespace {
const rt::Logger kLog{"png"};
}  // namespace

namespace media {
namespace {
// libpng requires that an error handler does not return, so this one jumps to the setjmp in
// encode_png.
void on_png_error(png_structp png, png_const_charp msg) {
    kLog.warn(msg);
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), n);
}
void no_flush(png_structp) {}
}  // namespace

std::optional<std::string> encode_png(const Picture& pic, PngSpeed speed) {
    // Widened before multiplying, so the product is not computed in int; a 4 x 2 picture must hold
    // exactly 24 bytes.
    if (pic.empty() || pic.rgb.size() != static_cast<std::size_t>(pic.width) * pic.height * 3) {
        kLog.warn("the picture is empty or its size does not match its pixels");
        return std::nullopt;
    }
    // Points straight into the picture and leaves the spare row unused: at width 10, row 2 starts
    // at byte 60.
    auto row = [&pic](int y, std::uint8_t*) { return &pic.rgb[static_cast<std::size_t>(y) * pic.width * 3]; };
    return encode_png(PngRows{pic.width, pic.height, row}, speed);
}

std::optional<std::string> encode_png(const PngRows& rows, PngSpeed speed) {
    if (rows.width <= 0 || rows.height <= 0 || !rows.row) {
        kLog.warn("the picture is empty");
        return std::nullopt;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::string out;
    // Made before the jump point, like `out`, so that an error jumping back skips neither
    // destructor.
    std::vector<std::uint8_t> room(static_cast<std::size_t>(rows.width) * 3);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, append, no_flush);
    png_set_IHDR(png, info, rows.width, rows.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Has to come before the first row, when libpng starts compressing.
    if (speed == PngSpeed::Fast) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
    png_write_info(png, info);
    for (int y = 0; y < rows.height; ++y) png_write_row(png, rows.row(y, room.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool write_png(const std::filesystem::path& path, const Picture& picture, PngSpeed speed) {
    auto bytes = encode_png(picture, speed);
    if (!bytes) {
        kLog.warn("nothing written to " + path.string());
        return false;
    }
    return rt::files::replace_whole(path, *bytes);
}

std::optional<Picture> read_png(const std::filesystem::path& path) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        kLog.warn("cannot read " + path.string());
        return std::nullopt;
    }
    // Only the header has been read here, so an oversized picture is refused before its pixels are
    // allocated.
    if (!rt::sprite_size_allowed(img.width, img.height, path.string())) {
        png_image_free(&img);
        return std::nullopt;
    }
    img.format = PNG_FORMAT_RGB;
    Picture p;
    p.width = static_cast<int>(img.width);
    p.height = static_cast<int>(img.height);
    // The size depends on the format set above: three bytes for each pixel.
    p.rgb.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, p.rgb.data(), 0, nullptr)) {
        png_image_free(&img);
        kLog.warn("cannot decode " + path.string());
        return std::nullopt;
    }
    return p;
}

}  // namespace media
