#pragma once
// A picture of the screen: 24-bit RGB, rows from the top, as the player sees it.

#include <cstdint>
#include <vector>

namespace rt {
class Engine;
}

namespace media {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
    bool empty() const { return width <= 0 || height <= 0; }
};

// The screen as drawn this frame (immediate drawing pass included). Read it at the end of the frame
// (a routine waiting for the end of the frame). Empty when no backend draws.
// The platform's own views over the game (adverts) are not part of it, as a phone's are not.
Picture read_screen(rt::Engine& engine);
// What the display showed at the last frame: the screen with the platform's views over it.
Picture read_display(rt::Engine& engine);

// The game's picture as drawn this frame, without the bars beside the canvas, at the canvas's
// reference size (1080 x 1920) whatever the window's size: what a photo of the game holds. Read it at
// the end of the frame, as read_screen. Empty (logged) when no backend draws.
Picture read_canvas(rt::Engine& engine);

// `argb` (0xAARRGGBB words, `w` x `h`, rows from the top) as an RGB picture of out_w x out_h,
// smoothly scaled (bilinear) when the sizes differ.
Picture rgb_picture(const std::uint32_t* argb, int w, int h, int out_w, int out_h);

}  // namespace media
