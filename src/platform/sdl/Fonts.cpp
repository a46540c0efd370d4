/*
 * Opens up to two fonts, regular and bold, on first use and turns strings into cached textures.
 * Measuring and drawing both go through one font lookup that resizes the shared handle, so a
 * handle has the requested size only until the next lookup of that weight. Cached strings carry
 * the frame of their last use, which trimming compares with the current frame.
 */
#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace {
const rt::Logger kFontsLog{"fonts"};
}  // namespace

namespace sdl {

Fonts::Fonts(std::filesystem::path regular, std::filesystem::path bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

Fonts::~Fonts() {
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (Open* o : {&regular_font_, &bold_font_})
        if (o->font) TTF_CloseFont(o->font);
}

TTF_Font* Fonts::font(int px, bool bold) {
    px = std::clamp(px, 1, 1000);
    Open& o = bold ? bold_font_ : regular_font_;
    if (!o.tried) {
        // Set before opening, so a missing file is tried once per weight, not at every call.
        o.tried = true;
        const auto& file = bold && !bold_.empty() ? bold_ : regular_;
        o.font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
        if (!o.font && !warned_) {
            warned_ = true;
            kFontsLog.warn("cannot open " + file.string() + ": " + TTF_GetError());
        }
        if (o.font) {
            o.px = px;
            TTF_SetFontHinting(o.font, TTF_HINTING_LIGHT);
            // Without a bold file, the regular one is opened a second time and emboldened by
            // SDL_ttf.
            if (bold && bold_.empty()) TTF_SetFontStyle(o.font, TTF_STYLE_BOLD);
        }
    }
    if (o.font && o.px != px) {
        if (TTF_SetFontSize(o.font, px) != 0) {
            // The recorded size stays as it was, so the next call tries again.
            kFontsLog.warn("cannot set the font to " + std::to_string(px) + " pixels: " + TTF_GetError());
            return nullptr;
        }
        o.px = px;
    }
    return o.font;
}

int Fonts::height(int px, bool bold) {
    px = std::clamp(px, 1, 1000);
    // Sizes are at least 1, so the sign separates the weights: 24 is regular, -24 bold.
    const int key = bold ? -px : px;
    if (auto it = heights_.find(key); it != heights_.end()) return it->second;
    TTF_Font* f = font(px, bold);
    const int h = f ? TTF_FontHeight(f) : px;
    heights_.emplace(key, h);
    return h;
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
            if (t.texture) text_bytes_ += static_cast<std::size_t>(t.w) * t.h * 4;
            SDL_FreeSurface(surf);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is stored too, with a null texture and zero size, so it isn't repeated
    // each frame.
    return &texts_.emplace(std::move(key), t).first->second;
}

void Fonts::trim(std::uint64_t frame) {
    if (texts_.size() < 512 && text_bytes_ <= kTextBytes) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Text last used in frame 10 survives trimming in frame 12 and goes in frame 13.
        if (it->second.used + 2 < frame) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                text_bytes_ -= static_cast<std::size_t>(it->second.w) * it->second.h * 4;
            }
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
