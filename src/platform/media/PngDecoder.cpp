#include "platform/media/PngDecoder.h"

#include <algorithm>
#include <chrono>

namespace media {

PngDecoder::PngDecoder(int threads)
    : queue_(std::make_shared<WorkQueue>(threads)), scale_(std::make_shared<std::atomic<float>>(1.0f)) {}

bool PngDecoder::work_between_frames(std::chrono::steady_clock::duration budget) {
    return queue_ && queue_->threads() == 0 && queue_->run_for(budget) > 0;
}

SpriteImagePtr PngDecoder::decode_now(const std::filesystem::path& file, const std::string& path, DecodeSize size,
                                             const std::atomic<bool>* stop, bool row_runs) {
    return decode_sprite(file, path, size, stop, row_runs);
}

std::shared_future<SpriteImagePtr> PngDecoder::decode_later(const std::filesystem::path& file, const std::string& path,
                                                                   DecodeSize size) {
    if (queue_) return queue_->submit([file, path, size, stopping = stopping_] { return decode_now(file, path, size, stopping.get()); });
    std::promise<SpriteImagePtr> none;  // stopped: nothing to decode with
    none.set_value(nullptr);
    return none.get_future().share();
}

rt::Resources::Decoder PngDecoder::decoder() {
    std::weak_ptr<WorkQueue> queue = queue_;
    auto scale = scale_;
    auto unwanted = unwanted_;
    auto stopping = stopping_;
    return [queue, scale, unwanted, stopping](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<rt::Sprite> {
        auto sprite = rt::read_png_header(file, path);
        if (!sprite) return nullptr;  // not a PNG at all
        auto data = std::make_shared<SpriteData>();
        data->queue = queue;
        data->start = [queue, scale, stopping, file, path](DecodeSize size) {
            if (size.scale <= 0) size.scale = scale->load();
            if (auto q = queue.lock())
                // Held as its runs of rows where they repeat (a curtain): held until shown, and as a texture.
                return q->submit([file, path, size, stopping] { return decode_now(file, path, size, stopping.get(), true); });
            std::promise<SpriteImagePtr> none;  // the backend is gone: nothing to decode with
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

void PngDecoder::start_unwanted() {
    // A few at a time, once the decoding threads are free: a scene's hidden art decoded all at once
    // would hold a full-size picture on every thread together.
    if (!idle()) return;
    std::vector<std::shared_ptr<SpriteData>> next;
    {
        std::lock_guard lock(unwanted_->mutex);
        auto& list = unwanted_->sprites;
        std::size_t i = 0;
        for (; i < list.size() && next.size() < kUnwantedAtOnce; ++i)
            if (auto data = list[i].lock(); data && data->start) next.push_back(std::move(data));
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (auto& data : next) start_decode(*data, {});
}

}  // namespace media
