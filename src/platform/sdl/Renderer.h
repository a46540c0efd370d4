#pragma once
// The drawing calls of the controls over an SDL renderer: sprites as textures made on first draw
// from their decoded pictures, filled rectangles, clipping and text. Screen pixels, y up.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/Graphics.h"
#include "platform/media/SpriteData.h"
#include "platform/sdl/Fonts.h"

namespace sdl {

class Renderer : public media::Graphics {
public:
    // `refetch` finds a sprite's file again when its picture must be decoded anew.
    using Refetch = std::function<media::SpriteImagePtr(const rt::Sprite&, float scale)>;
    Renderer(SDL_Renderer* r, Fonts& fonts, Refetch refetch);
    ~Renderer() override;

    void begin_frame(bool drawing, int screen_height, std::uint64_t frame);
    // Sprites already made for another window size are made again at this scale.
    void set_scale(float scale);

    // The sprite's texture copied into `dst` as it is, for measuring the floor under drawing.
    void copy_plain(const rt::Sprite& sprite, rt::Rect dst);

    bool drawing() const override { return drawing_; }
    void draw_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) override;
    void fill_rect(rt::Rect dst, rt::Color color) override;
    void push_clip(rt::Rect r) override;
    void pop_clip() override;
    media::FontMetrics font_metrics(int px, bool bold) override;
    float text_width(std::string_view utf8, int px, bool bold) override;
    void draw_text(std::string_view utf8, int px, bool bold, rt::Vec2 top_left, rt::Color color) override;

private:
    struct Texture;
    Texture* texture_for(const rt::Sprite& sprite);
    SDL_FRect to_sdl(rt::Rect r) const { return {r.x, screen_h_ - (r.y + r.h), r.w, r.h}; }
    void apply_clip();

    SDL_Renderer* r_;
    Fonts& fonts_;
    Refetch refetch_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // textures of this renderer know when it is gone
    float scale_ = 1;
    int generation_ = 0;
    bool drawing_ = false;
    int screen_h_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<rt::Rect> clips_;
};

}  // namespace sdl
