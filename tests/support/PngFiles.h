#pragma once
// Writes small RGBA PNG files for tests that load sprites from a resource folder.

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

// Writes a w x h RGBA PNG; `paint(x, y)` gives each pixel as 0xAARRGGBB (y down).
inline bool write_rgba_png(const std::filesystem::path& file, int w, int h,
                           const std::function<std::uint32_t(int x, int y)>& paint) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = paint(x, y);
            std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            o[0] = p >> 16 & 0xff;
            o[1] = p >> 8 & 0xff;
            o[2] = p & 0xff;
            o[3] = p >> 24 & 0xff;
        }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&img, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace testing_support
