#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace sdl {

Fonts::Fonts(std::filesystem::path regular, std::filesystem::path bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

Fonts::~Fonts() {
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* Fonts::font(int px, bool bold) {
    px = std::clamp(px, 1, 1000);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto& file = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
    if (!f && !warned_) {
        warned_ = true;
        rt::log("fonts: cannot open " + file.string() + ": " + TTF_GetError());
    }
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (bold && bold_.empty()) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_.emplace(key, f);
    return f;
}

const Fonts::Text* Fonts::text(SDL_Renderer* r, std::string_view utf8, int px, bool bold, std::uint64_t frame) {
    std::string key = std::to_string(px) + (bold ? "b|" : "r|");
    key.append(utf8);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame;
        return &it->second;
    }
    Text t;
    t.used = frame;
    if (TTF_Font* f = font(px, bold)) {
        std::string s(utf8);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.texture = SDL_CreateTextureFromSurface(r, surf);
            t.w = surf->w;
            t.h = surf->h;
            SDL_FreeSurface(surf);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return &texts_.emplace(std::move(key), t).first->second;
}

void Fonts::trim(std::uint64_t frame) {
    if (texts_.size() < 512) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used + 2 < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
