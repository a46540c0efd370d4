#pragma once
// Pictures of the screen: 24-bit RGB, rows from the top, as the player sees it; and a photo of the
// game, kept at the window's size and made at its reference size row by row as it is written.

#include <cstdint>
#include <vector>

#include "platform/media/Pixels.h"

namespace rt {
class Engine;
}

namespace media {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
    bool empty() const { return width <= 0 || height <= 0; }
};

// 0xAARRGGBB pixels (w x h, rows from the top) as the RGB rows of an out_w x out_h picture, smoothly
// scaled (bilinear) when the sizes differ, made one row at a time: a large picture of a small one
// never has to exist whole. It knows only where each pixel of a row comes from; the pixels stay the
// caller's and must outlive it.
class ScaledRows {
public:
    ScaledRows() = default;
    ScaledRows(const std::uint32_t* argb, int w, int h, int out_w, int out_h);

    int width() const { return out_w_; }
    int height() const { return out_h_; }
    bool empty() const { return !argb_; }
    // Row y (0 at the top, below height()) of the scaled picture: width() * 3 bytes into `out`.
    void row(int y, std::uint8_t* out) const;

private:
    // An output pixel's two source pixels along one side, and the weight of the second (0..256).
    struct Tap {
        int a, b;
        std::uint32_t f;
    };
    static std::vector<Tap> taps(int src, int out);

    const std::uint32_t* argb_ = nullptr;
    int w_ = 0, h_ = 0, out_w_ = 0, out_h_ = 0;
    std::vector<Tap> tx_, ty_;  // empty when the sizes are equal: the rows are the pixels' own
};

// `argb` (0xAARRGGBB words, `w` x `h`, rows from the top) as an RGB picture of out_w x out_h,
// smoothly scaled (bilinear) when the sizes differ: every row of ScaledRows, held whole.
Picture rgb_picture(const std::uint32_t* argb, int w, int h, int out_w, int out_h);

// A photo of the game: the pixels as they were read back, at the size they were read, standing for
// the RGB picture of another size they are scaled to. Its rows are made as they are written, so the
// large picture never exists whole. Moved, never copied.
class ScaledPicture {
public:
    ScaledPicture() = default;
    // Empty when `read` is empty, holds fewer pixels than its size says, or the size to make is empty.
    ScaledPicture(Pixels read, int out_w, int out_h);
    // A picture moved from is empty.
    ScaledPicture(ScaledPicture&& other) noexcept;
    ScaledPicture& operator=(ScaledPicture&& other) noexcept;
    ScaledPicture(const ScaledPicture&) = delete;
    ScaledPicture& operator=(const ScaledPicture&) = delete;

    // The size of the picture it stands for.
    int width() const { return rows_.width(); }
    int height() const { return rows_.height(); }
    bool empty() const { return rows_.empty(); }
    // Row y (0 at the top) of the picture it stands for: width() * 3 bytes into `out`.
    void row(int y, std::uint8_t* out) const { rows_.row(y, out); }
    // The pixels as they were read.
    const Pixels& read() const { return read_; }
    // The picture it stands for, whole (tests and tools).
    Picture whole() const;

private:
    Pixels read_;
    ScaledRows rows_;  // over read_'s pixels, which a move leaves where they are
};

// The screen as drawn this frame (immediate drawing pass included). Read it at the end of the frame
// (a routine waiting for the end of the frame). Empty when no backend draws.
// The platform's own views over the game (adverts) are not part of it, as a phone's are not.
Picture read_screen(rt::Engine& engine);
// What the display showed at the last frame: the screen with the platform's views over it.
Picture read_display(rt::Engine& engine);

// The game's picture as drawn this frame, without the bars beside the canvas: read at the window's
// size, standing for the picture at the canvas's reference size (1080 x 1920) whatever the window's
// size, which is what a photo of the game holds. Read it at the end of the frame, as read_screen.
// Empty (logged) when no backend draws.
ScaledPicture read_canvas(rt::Engine& engine);

}  // namespace media
