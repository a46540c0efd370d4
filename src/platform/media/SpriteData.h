#pragma once
// What a sprite's `pixels` hold once the drawing backend's decoder made it: its picture trimmed of
// transparent borders and scaled once for the window, ready now or when a decoding thread is done.
// Sprites made in code (make_sprite) carry the same record.

#include <future>
#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/media/Pixels.h"

namespace media {

struct SpriteImage {
    Pixels pixels;      // the trimmed part, scaled by `scale`
    Box trim;           // where `pixels` sit in the full sprite, source pixels
    float scale = 1;    // stored pixels per source pixel
};
using SpriteImagePtr = std::shared_ptr<const SpriteImage>;

struct SpriteData {
    std::shared_future<SpriteImagePtr> image;  // null result: the file could not be decoded
    bool from_file = true;   // the picture can be decoded again (for another window size)
    bool resolved = false;   // the sprite's trim fields were filled in from the image
};

// Trims and scales a decoded picture for drawing at `scale` stored pixels per source pixel.
SpriteImage prepare_image(const Pixels& full, float scale);

// A sprite made in code from its pixels, ready at once and never scaled.
rt::SpritePtr make_sprite(std::string name, Pixels pixels);

// Waits for the sprite's picture (decoded on another thread) and fills in its trim fields.
// Main thread only. nullptr when the sprite has no picture.
SpriteImagePtr resolve_sprite(const rt::Sprite& sprite);

// Drops the decoded pixels of a sprite that can be decoded again, once the backend holds a texture.
void release_pixels(const rt::Sprite& sprite);

}  // namespace media
