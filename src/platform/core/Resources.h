#pragma once
// Sprites and texts by resource path (no extension), from the game's resource folder.
// A path that names nothing yields none and no error; a path that tries to leave the folder
// yields none. Loaded sprites are cached by path.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// A decoded picture. The drawing backend keeps its own texture in `texture`.
struct Sprite {
    std::string path;           // the resource path it was loaded from
    int width = 0, height = 0;  // full size in source pixels, transparent borders included
    // Where the trimmed pixels sit inside the full size (source pixels, y down from the top-left).
    int trim_x = 0, trim_y = 0, trim_w = 0, trim_h = 0;
    std::shared_ptr<void> pixels;   // decoder's image (RGBA), may be dropped once uploaded
    mutable std::shared_ptr<void> texture;  // backend's texture, made on first draw
};
using SpritePtr = std::shared_ptr<const Sprite>;

class Resources {
public:
    // Decodes a PNG file into a sprite; the drawing backend installs a real one. Must be thread-safe.
    using Decoder = std::function<std::shared_ptr<Sprite>(const std::filesystem::path& file, const std::string& path)>;

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    void set_decoder(Decoder d);

    SpritePtr sprite(std::string_view path);
    std::optional<std::string> text(std::string_view path);
    // The file of a resource path with the given extension (".wav"), if it exists inside the folder.
    std::optional<std::filesystem::path> file(std::string_view path, std::string_view extension) const;

    // Loads these sprites ahead of use, on several threads; already cached ones are skipped. (The
    // drawing backend's decoder then decodes their pixels off the main thread before they are drawn.)
    void preload(const std::vector<std::string>& paths, int threads = 0);
    void clear_cache();
    // Forgets the sprites that nothing but the cache holds any more (the scene that drew them is
    // gone), so their pixels and textures are freed; they load again if asked for. Returns how many.
    std::size_t release_unused();
    std::size_t cached() const;
    std::vector<std::string> cached_paths() const;  // of the sprites in the cache

private:
    std::shared_ptr<Sprite> decode(const std::filesystem::path& file, const std::string& path) const;

    std::filesystem::path root_;
    Decoder decoder_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, SpritePtr> cache_;  // a null entry remembers a path that names nothing
};

// Reads the width and height from a PNG file's header; the fallback decoder when no backend runs.
std::shared_ptr<Sprite> read_png_header(const std::filesystem::path& file, const std::string& path);

}  // namespace rt
