#pragma once
// The resources' sprite decoder: a sprite comes back at once (its size from the file's header); its
// picture is decoded with libpng on a pool of threads, trimmed and scaled for the window, when a frame
// first wants it, or after a frame for the sprites that no frame asked for yet (hidden art). Textures
// are made on the main thread when a sprite is first drawn.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/media/SpriteData.h"
#include "platform/media/WorkQueue.h"

namespace media {

class PngDecoder {
public:
    // `threads`: the decoding threads (WorkQueue's count; 0 for none: the frame loop decodes, see
    // work_between_frames).
    explicit PngDecoder(int threads = WorkQueue::kOnePerCore);
    // The decoder to install into the resources.
    rt::Resources::Decoder decoder();
    // Scale for sprites decoded from now on: stored pixels per source pixel.
    void set_scale(float s) { scale_->store(s); }
    float scale() const { return scale_->load(); }
    // Ends the decoding threads (once the resources no longer hold the decoder); decodes under way
    // give up at their next row rather than keep the game from closing.
    void stop() {
        stopping_->store(true);
        queue_.reset();
    }

    // Starts decoding, off the main thread, the next few sprites loaded that no frame wanted yet
    // (kUnwantedAtOnce, when the decoding threads are idle), so that art shown later (the curtain, a
    // panel) is ready before it is needed. Main thread, after a frame.
    void start_unwanted();
    static constexpr std::size_t kUnwantedAtOnce = 2;
    // Without decoding threads: decodes waiting sprites on this thread for about `budget` (the
    // frame's time left), and returns whether any ran. With threads it does nothing.
    bool work_between_frames(std::chrono::steady_clock::duration budget);
    // Nothing waits to be decoded or is being decoded.
    bool idle() const { return !queue_ || queue_->idle(); }
    // Sprites loaded whose decode has not started.
    bool any_unwanted() const;

    // Decodes a file on the decoding threads (as decode_now; with none, between frames).
    std::shared_future<SpriteImagePtr> decode_later(const std::filesystem::path& file, const std::string& path,
                                                           DecodeSize size);
    // Decodes a file now, on this thread; nullptr (logged) when it cannot be read. With `row_runs`,
    // a picture whose rows repeat keeps one row of each run.
    static SpriteImagePtr decode_now(const std::filesystem::path& file, const std::string& path, DecodeSize size,
                                            const std::atomic<bool>* stop = nullptr, bool row_runs = false);

private:
    struct Unwanted {
        std::mutex mutex;
        std::vector<std::weak_ptr<SpriteData>> sprites;  // loaded, decode not started
    };
    std::shared_ptr<WorkQueue> queue_;
    std::shared_ptr<std::atomic<float>> scale_;
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Unwanted> unwanted_ = std::make_shared<Unwanted>();
};

}  // namespace media
