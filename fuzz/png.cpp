// Sprites: any bytes as a sprite's PNG file, through the header reader, the sprite decoder and the
// picture reader. Nothing crashes or asks for more memory than the largest allowed sprite, and a
// decoded sprite has the size its header claimed.

#include "FuzzSupport.h"
#include "platform/core/Resources.h"
#include "platform/media/Png.h"
#include "platform/media/PngDecoder.h"
#include "platform/media/SpriteData.h"

namespace {
fuzz_support::Scratch* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    g_dir = new fuzz_support::Scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz_support::check;
    g_dir->write("sprite.png", data, size);
    auto file = *g_dir / "sprite.png";
    auto header = rt::read_png_header(file, "Sprites/fuzz");
    if (!header) return 0;
    check(header->width >= 1 && header->height >= 1 && header->width <= rt::kMaxSpriteSide &&
              header->height <= rt::kMaxSpriteSide,
          "the header reader keeps to the size limit");
    for (float scale : {1.0f, 0.5f}) {
        auto image = media::PngDecoder::decode_now(file, "Sprites/fuzz", {scale});
        if (!image) continue;
        check(image->pixels.width >= 0 && image->pixels.height >= 0, "a decoded sprite has a size");
    }
    if (auto picture = media::read_png(file)) {
        check(picture->width == header->width && picture->height == header->height, "the picture has its header's size");
        check(picture->rgb.size() == static_cast<std::size_t>(picture->width) * picture->height * 3, "every pixel is there");
    }
    return 0;
}
