#pragma once
// What a sprite's `pixels` hold once the drawing backend's decoder made it: its picture trimmed of
// transparent borders and scaled once for the window (or for the one smaller size it is drawn at),
// decoded by a pool of threads when a frame first wants it, or after the frame for art that no frame
// drew yet (hidden art such as the transition curtain). Sprites made in code (make_sprite) carry the
// same record.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/media/Pixels.h"

namespace media {

class WorkQueue;

struct SpriteImage {
    Pixels pixels;        // the trimmed part, scaled
    Box trim;             // where `pixels` sit in the full sprite, source pixels
    float scale = 1;      // the window's scale it was made for: stored pixels per source pixel
    bool opaque = false;  // every stored pixel is fully opaque (drawn as a plain copy)
    std::filesystem::path source;  // the file read for it (a half-size copy, say); empty when made in code
    std::vector<RowRun> runs;      // when not empty, `pixels` holds one row of each run of equal rows

    // The picture's height and pixels as it shows, its runs of rows unfolded.
    int height() const { return runs.empty() ? pixels.height : runs.back().first + runs.back().count; }
    std::uint32_t at(int x, int y) const {
        if (runs.empty()) return pixels.at(x, y);
        auto run = std::upper_bound(runs.begin(), runs.end(), y, [](int v, const RowRun& r) { return v < r.first; });
        return pixels.at(x, std::prev(run)->row);
    }
};
using SpriteImagePtr = std::shared_ptr<const SpriteImage>;

// The size a sprite is decoded at: the whole picture at `scale` stored pixels per source pixel (0: the
// window's scale), unless it is drawn at another size, draw_w x draw_h screen pixels for the whole
// sprite (an icon in a smaller cell): then it is decoded at that size, never held at the full one,
// and no frame scales it while drawing.
struct DecodeSize {
    float scale = 0;
    int draw_w = 0, draw_h = 0;
};

struct SpriteData {
    std::shared_future<SpriteImagePtr> image;  // valid once the decode started; null result: undecodable
    // Starts the decode (main thread); empty once started or for pictures made in code.
    std::function<std::shared_future<SpriteImagePtr>(DecodeSize)> start;
    // The same, kept to decode the picture again after its texture was let go (not drawn for long).
    std::function<std::shared_future<SpriteImagePtr>(DecodeSize)> restart;
    std::weak_ptr<WorkQueue> queue;  // a thread waiting for the picture helps with the queue's work
    bool from_file = true;   // the picture can be decoded again (for another window size); false: made in code
    bool resolved = false;   // the sprite's trim fields were filled in from the image
    bool released = false;   // its texture exists and the decoded pixels were let go
    std::filesystem::path source;  // the file its picture was first decoded from, once resolved
};

// Trims and scales a decoded picture for drawing, reusing its memory where it can.
SpriteImage prepare_image(Pixels full, DecodeSize size);
inline SpriteImage prepare_image(Pixels full, float scale) { return prepare_image(std::move(full), DecodeSize{scale}); }

// Decodes a PNG sprite file with libpng straight into the pixels the texture is made from, then trims
// and scales it. At half the art's size it reads the file's half-size copy instead, when that copy was
// made from this very file (see HalfArt.h). nullptr (logged) when it cannot be read or is larger than the game ever draws;
// nullptr, quietly, when `stop` turns true before it is done (the game is closing).
// With `row_runs`, a picture whose rows repeat keeps one row of each run (keep_row_runs).
SpriteImagePtr decode_sprite(const std::filesystem::path& file, const std::string& path, DecodeSize size,
                             const std::atomic<bool>* stop = nullptr, bool row_runs = false);
using rt::kMaxSpriteSide;  // pixels on either side; a larger header is refused unread

// A sprite made in code from its pixels, ready at once and never scaled. Its pixels stay.
rt::SpritePtr make_sprite(std::string name, Pixels pixels);
// The same, made by `make`, which is kept: its pixels go once its texture exists, and `make` makes
// them again when they are wanted again (its texture was let go, or it is drawn at another size).
rt::SpritePtr make_sprite(std::string name, std::function<Pixels()> make);

// Starts decoding the sprite's picture at `size` unless it has started already. Main thread only.
void want(const rt::Sprite& sprite, DecodeSize size);
void start_decode(SpriteData& data, DecodeSize size);

// Waits for the sprite's picture (starting its decode if nothing asked for it yet, and helping the
// decoding threads meanwhile) and fills in its trim fields. Main thread only. nullptr when the sprite
// has no picture.
SpriteImagePtr resolve_sprite(const rt::Sprite& sprite);

// Drops the decoded pixels of a sprite that can be decoded or made again, once the backend holds a
// texture.
void release_pixels(const rt::Sprite& sprite);
// After the sprite's texture was let go: its picture is decoded again, off the main thread (or made
// again, by the code that made it), when it is next wanted. False for pictures that cannot be (made
// in code from pixels alone, or read without a decoder).
bool decode_again(SpriteData& data);

}  // namespace media
