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

}  // namespace media
