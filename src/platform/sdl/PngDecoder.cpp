/*
 * Gives the resources sprites whose size is known from the PNG header at once, while their pixels
 * wait for a decode started later. Each sprite carries a start function that submits the work to
 * queue_, and a weak entry in unwanted_ lets start_unwanted begin the decodes nobody asked for.
 */
#include "platform/sdl/PngDecoder.h"

#include <algorithm>
#include <chrono>

namespace sdl {

PngDecoder::PngDecoder()
    : queue_(std::make_shared<media::WorkQueue>()), scale_(std::make_shared<std::atomic<float>>(1.0f)) {}

media::SpriteImagePtr PngDecoder::decode_now(const std::filesystem::path& file, const std::string& path, media::DecodeSize size,
                                             const std::atomic<bool>* stop) {
    return media::decode_sprite(file, path, size, stop);
}

rt::Resources::Decoder PngDecoder::decoder() {
    // Held weakly, so the functions stored in sprites do not keep the queue alive after stop.
    std::weak_ptr<media::WorkQueue> queue = queue_;
    auto scale = scale_;
    auto unwanted = unwanted_;
    auto stopping = stopping_;
    return [queue, scale, unwanted, stopping](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<rt::Sprite> {
        auto sprite = rt::read_png_header(file, path);
        if (!sprite) return nullptr;  // not a PNG at all
        auto data = std::make_shared<media::SpriteData>();
        data->queue = queue;
        data->start = [queue, scale, stopping, file, path](media::DecodeSize size) {
            // A scale of zero or less takes the one in force when decoding starts, not when the
            // sprite was loaded.
            if (size.scale <= 0) size.scale = scale->load();
            if (auto q = queue.lock())
                return q->submit([file, path, size, stopping] { return decode_now(file, path, size, stopping.get()); });
            std::promise<media::SpriteImagePtr> none;  // the backend is gone: nothing to decode with
            none.set_value(nullptr);
            return none.get_future().share();
        };
        data->restart = data->start;
        sprite->pixels = data;
        std::lock_guard lock(unwanted->mutex);
        unwanted->sprites.push_back(data);
        return sprite;
    };
}

bool PngDecoder::any_unwanted() const {
    std::lock_guard lock(unwanted_->mutex);
    return std::any_of(unwanted_->sprites.begin(), unwanted_->sprites.end(), [](auto& w) {
        auto data = w.lock();
        return data && data->start;
    });
}

// Runs queued decodes on the calling thread. The clock is read after a job, so one runs even for 0
// seconds and the last may overrun; true means time ran out, false that no job was left to take.
bool PngDecoder::decode_for(double seconds) {
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::duration<double>(seconds);
    while (queue_ && queue_->run_one())
        if (clock::now() >= until) return true;
    return false;
}

void PngDecoder::start_unwanted() {
    std::vector<std::weak_ptr<media::SpriteData>> list;
    {
        std::lock_guard lock(unwanted_->mutex);
        // Swapped out under the lock and started outside it; sprites added meanwhile go into the
        // emptied list for the next call.
        list.swap(unwanted_->sprites);
    }
    for (auto& w : list)
        if (auto data = w.lock()) media::start_decode(*data, {});
}

}  // namespace sdl
