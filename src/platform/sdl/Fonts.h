#pragma once
// The game's font at every size asked for, and the text pictures made with it, kept while in use.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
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

    TTF_Font* font(int px, bool bold);  // nullptr when the font file cannot be opened
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    // White text, to be tinted when drawn; made once and kept while it is drawn.
    const Text* text(SDL_Renderer* r, std::string_view utf8, int px, bool bold, std::uint64_t frame);
    void trim(std::uint64_t frame);  // forgets texts not drawn for a while

private:
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Text> texts_;
    bool warned_ = false;
};

}  // namespace sdl
