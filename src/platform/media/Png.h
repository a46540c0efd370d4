#pragma once
// PNG writing. Photos use the fast setting: zlib level 1 with the "up" filter, several times faster
// than the default for a screen-sized picture, at a somewhat larger file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/media/Picture.h"

namespace media {

enum class PngSpeed { Normal, Fast };

// A picture handed to the PNG writer one row at a time, so that it need not exist whole: `row(y, room)`
// gives row y (0 at the top) as width * 3 RGB bytes, either memory of its own or `room` (width * 3
// bytes) with the row written into it.
struct PngRows {
    int width = 0, height = 0;
    std::function<const std::uint8_t*(int y, std::uint8_t* room)> row;
};

// The picture as a PNG file's bytes; nullopt (logged) when it cannot be encoded.
std::optional<std::string> encode_png(const Picture& picture, PngSpeed speed = PngSpeed::Normal);
// The same for a picture given row by row: the same bytes as for the same picture held whole.
std::optional<std::string> encode_png(const PngRows& rows, PngSpeed speed = PngSpeed::Normal);

// Writes the picture as a PNG file, replacing it whole and atomically; false (logged) on failure.
bool write_png(const std::filesystem::path& path, const Picture& picture, PngSpeed speed = PngSpeed::Normal);

// Reads an 8-bit RGB or RGBA PNG into a picture (alpha dropped); for tests and tools.
std::optional<Picture> read_png(const std::filesystem::path& path);

}  // namespace media
