#pragma once
// The game's font at every size asked for, and the text pictures made with it, kept while in use.
// Each font file is opened once and set to the size asked for: a font opened again for every size
// would read and prepare its shaping tables again, a few milliseconds and some hundred kilobytes each.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sdl {

class Fonts {
public:
    Fonts(std::filesystem::path regular, std::filesystem::path bold);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at that size, until the next call; nullptr when the font file cannot be opened.
    TTF_Font* font(int px, bool bold);
    // The height of a line's text picture at that size, kept once asked: asking the font itself would
    // set it to that size, which empties its glyph cache.
    int height(int px, bool bold);
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    // White text, to be tinted when drawn; made once and kept while it is drawn.
    const Text* text(SDL_Renderer* r, std::string_view utf8, int px, bool bold, std::uint64_t frame);
    // Forgets the texts not drawn in the last frames once there are many, or they hold more than
    // kTextBytes (a long text scrolled through leaves a picture of every line behind).
    void trim(std::uint64_t frame);
    static constexpr std::size_t kTextBytes = std::size_t{2} << 20;
    std::size_t text_bytes() const { return text_bytes_; }

private:
    std::filesystem::path regular_, bold_;
    struct Open {
        TTF_Font* font = nullptr;
        int px = 0;  // the size it is set to
        bool tried = false;
    };
    Open regular_font_, bold_font_;
    std::unordered_map<std::string, Text> texts_;
    std::unordered_map<int, int> heights_;  // by size, the bold ones negative
    bool warned_ = false;
    std::size_t text_bytes_ = 0;  // of the text pictures kept
};

}  // namespace sdl
