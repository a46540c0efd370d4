#pragma once
// Decodes PNG sprites with SDL_image on a pool of threads: the resources get the sprite at once (its
// size from the file's header) and its picture, trimmed and scaled for the window, when a thread is
// done with it. Textures are made later, on the main thread, when the sprite is first drawn.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/media/SpriteData.h"
#include "platform/media/WorkQueue.h"

namespace sdl {

class PngDecoder {
public:
    PngDecoder();
    // The decoder to install into the resources (it keeps the thread pool alive).
    rt::Resources::Decoder decoder();
    // Scale for sprites decoded from now on: stored pixels per source pixel.
    void set_scale(float s) { scale_->store(s); }
    float scale() const { return scale_->load(); }
    // Ends the decoding threads (once the resources no longer hold the decoder).
    void stop() { queue_.reset(); }

    // Decodes a file now, on this thread; nullptr (logged) when it cannot be read.
    static media::SpriteImagePtr decode_now(const std::filesystem::path& file, const std::string& path, float scale);

private:
    std::shared_ptr<media::WorkQueue> queue_;
    std::shared_ptr<std::atomic<float>> scale_;
};

}  // namespace sdl
