#pragma once
// Writes small RGBA PNG files for tests that load sprites from a resource folder.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// One 0xAARRGGBB pixel as the R, G, B, A bytes of a PNG row.
inline void put_rgba(std::uint32_t p, std::uint8_t* o) {
    o[0] = p >> 16 & 0xff;
    o[1] = p >> 8 & 0xff;
    o[2] = p & 0xff;
    o[3] = p >> 24 & 0xff;
}

// Writes a w x h RGBA PNG; `paint(x, y)` gives each pixel as 0xAARRGGBB (y down).
inline bool write_rgba_png(const std::filesystem::path& file, int w, int h,
                           const std::function<std::uint32_t(int x, int y)>& paint) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put_rgba(paint(x, y), &rgba[(static_cast<std::size_t>(y) * w + x) * 4]);
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// The same with a text chunk `keyword`: `text` ahead of the pixels.
inline bool write_rgba_png_with_text(const std::filesystem::path& file, int w, int h,
                                     const std::function<std::uint32_t(int x, int y)>& paint, const std::string& keyword,
                                     const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text t{};
    t.compression = PNG_TEXT_COMPRESSION_NONE;
    t.key = const_cast<char*>(keyword.c_str());
    t.text = const_cast<char*>(text.c_str());
    t.text_length = text.size();
    png_set_text(png, info, &t, 1);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) put_rgba(paint(x, y), &row[static_cast<std::size_t>(x) * 4]);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// A well-formed PNG file whose header claims w x h pixels (its checksum right), followed by the
// pixels of a 1 x 1 picture only: a decoder that trusts the header allocates w x h before it fails.
inline bool write_png_claiming(const std::filesystem::path& file, std::uint32_t w, std::uint32_t h) {
    if (!write_rgba_png(file, 1, 1, [](int, int) { return 0xffffffffu; })) return false;
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(v >> (24 - 8 * k));
    };
    put32(16, w);
    put32(20, h);
    std::uint32_t crc = 0xffffffffu;  // over the chunk type and data, as the PNG format has it
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    put32(29, crc ^ 0xffffffffu);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

}  // namespace testing_support
