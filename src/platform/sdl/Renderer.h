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
    void set_backdrop(const rt::SpritePtr& sprite) override;

    // The letterbox, the one place that paints it: everything of the screen outside `canvas` (screen pixels, y up), after the scene
    // is drawn. The bars show the frame's backdrop mirrored at the canvas edges under a veil of
    // `flat`, or `flat` itself when the scene has none; the picture is made once per backdrop and size.
    void draw_letterbox(rt::Rect canvas, int screen_w, rt::Color flat);
    // The bars' picture is made again (the renderer lost its textures).
    void forget_letterbox();
    media::FontMetrics font_metrics(int px, bool bold) override;
    float text_width(std::string_view utf8, int px, bool bold) override;
    void draw_text(std::string_view utf8, int px, bool bold, rt::Vec2 top_left, rt::Color color) override;

private:
    struct Texture;
    Texture* texture_for(const rt::Sprite& sprite);
    SDL_FRect to_sdl(rt::Rect r) const { return {r.x, screen_h_ - (r.y + r.h), r.w, r.h}; }
    void apply_clip();
    void make_letterbox(rt::Rect canvas, int screen_w, rt::Color flat);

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

    rt::SpritePtr backdrop_;               // set by this frame's drawing
    struct Letterbox {
        SDL_Texture* tex = nullptr;        // the whole screen, of which the bars are copied
        rt::SpritePtr backdrop;
        int generation = -1, w = 0, h = 0;
        rt::Rect canvas{};
    } bars_;
};

}  // namespace sdl
