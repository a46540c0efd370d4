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
Picture read_screen(rt::Engine& engine);

}  // namespace media
