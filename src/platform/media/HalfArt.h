#pragma once
// Half-size copies of the sprite files. Every sprite is drawn for a 1080 x 1920 screen; a window at
// half that size would decode each file whole only to shrink it by two. The art build therefore also
// writes each sprite shrunk by two, the way the game's own shrinker makes it, into Half/ under the
// resource folder (Half/<resource path>.png), which no resource path of the game reaches.
//
// Each copy carries, in a text chunk, the mark of the full file it was made from: the full file's size
// in bytes and the CRC of its last chunk before IEND (the one that ends its picture data), read with one
// small read at the end of the file. A full file that was replaced or edited no longer matches, and the
// game decodes it instead of showing stale art.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace media {

inline constexpr std::string_view kHalfFolder = "Half";
inline constexpr const char* kHalfMarkKeyword = "Full file";  // the copy's text chunk

// The half-size copy of the sprite file `file` loaded as resource path `path` (the file is
// <resource folder>/<path>.png); none for a file that does not sit at its resource path.
std::optional<std::filesystem::path> half_file(const std::filesystem::path& file, std::string_view path);

// The mark of an open PNG file, such as "size 123456 crc 0a1b2c3d", read without moving the stream;
// none when the file does not end with an IEND chunk after another chunk.
std::optional<std::string> full_file_mark(std::FILE* file);
std::optional<std::string> full_file_mark(const std::filesystem::path& file);

}  // namespace media
