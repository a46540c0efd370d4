#pragma once
// PNG writing. Photos use the fast setting: zlib level 1 with the "up" filter, several times faster
// than the default for a screen-sized picture, at a somewhat larger file.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/media/Picture.h"

namespace media {

enum class PngSpeed { Normal, Fast };

// The picture as a PNG file's bytes; nullopt (logged) when it cannot be encoded.
std::optional<std::string> encode_png(const Picture& picture, PngSpeed speed = PngSpeed::Normal);

// Writes the picture as a PNG file, replacing it whole and atomically; false (logged) on failure.
bool write_png(const std::filesystem::path& path, const Picture& picture, PngSpeed speed = PngSpeed::Normal);

// Reads an 8-bit RGB or RGBA PNG into a picture (alpha dropped); for tests and tools.
std::optional<Picture> read_png(const std::filesystem::path& path);

}  // namespace media
