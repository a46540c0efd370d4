#include "platform/sdl/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace sdl {

PngDecoder::PngDecoder()
    // SDL keeps an error text per thread; these threads are not SDL's, so they free it themselves.
    : queue_(std::make_shared<media::WorkQueue>(0, [] { SDL_TLSCleanup(); })), scale_(std::make_shared<std::atomic<float>>(1.0f)) {}

media::SpriteImagePtr PngDecoder::decode_now(const std::filesystem::path& file, const std::string& path, float scale) {
    // SDL_image allocates the whole picture from the header before it reads a pixel, and reads on
    // past the end of a damaged file: both are checked first.
    if (!rt::png_decodable(file, path)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* raw = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        rt::log("resources: cannot decode sprite " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        rt::log("resources: cannot convert sprite " + path + ": " + SDL_GetError());
        return nullptr;
    }
    media::Pixels px(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&px.argb[static_cast<std::size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return std::make_shared<media::SpriteImage>(media::prepare_image(px, scale));
}

rt::Resources::Decoder PngDecoder::decoder() {
    auto queue = queue_;
    auto scale = scale_;
    return [queue, scale](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<rt::Sprite> {
        auto sprite = rt::read_png_header(file, path);
        if (!sprite) return nullptr;  // not a PNG at all
        auto data = std::make_shared<media::SpriteData>();
        float k = scale->load();
        data->image = queue->submit([file, path, k] { return decode_now(file, path, k); });
        sprite->pixels = data;
        return sprite;
    };
}

}  // namespace sdl
