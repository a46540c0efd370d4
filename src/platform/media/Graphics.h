#pragma once
// The drawing calls the controls and the game's immediate drawing pass use. The drawing backend
// (platform/sdl) implements them and installs itself; all rectangles are screen pixels, y up.

#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"

namespace media {

struct FontMetrics {
    float ascent = 0;       // pixels above the baseline
    float descent = 0;      // pixels below it
    float line_height = 0;  // pixels from one line's top to the next
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // False in a frame that is not redrawn (nothing changed): drawing calls are then ignored.
    virtual bool drawing() const = 0;

    // The sprite's full rectangle (transparent borders included) stretched into `dst`, tinted.
    virtual void draw_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) = 0;
    virtual void fill_rect(rt::Rect dst, rt::Color color) = 0;
    // Drawing is limited to the intersection of the pushed rectangles.
    virtual void push_clip(rt::Rect r) = 0;
    virtual void pop_clip() = 0;
    // The picture the letterbox bars beside the canvas show this frame (the scene's background);
    // without one they keep a plain colour.
    virtual void set_backdrop(const rt::SpritePtr& /*sprite*/) {}

    // Text in the game's font, `px` pixels high; `top_left` is the top-left corner of the line box.
    virtual FontMetrics font_metrics(int px, bool bold) = 0;
    virtual float text_width(std::string_view utf8, int px, bool bold) = 0;
    virtual void draw_text(std::string_view utf8, int px, bool bold, rt::Vec2 top_left, rt::Color color) = 0;
};

// The backend's graphics; nullptr while none runs.
Graphics* graphics();
void set_graphics(Graphics* g);

// For the immediate drawing pass: draws the sprite stretched into a screen rectangle (pixels, y up).
// Nothing happens without a sprite or a backend, or in a frame that is not redrawn (the last drawn
// frame stays on screen): a drawing step that starts drawing something new marks the engine dirty.
void draw_texture(const rt::SpritePtr& sprite, rt::Rect screen_px, rt::Color tint = {});
void draw_texture(const rt::Sprite& sprite, rt::Rect screen_px, rt::Color tint = {});
// A filled rectangle, for the same pass.
void fill_rect(rt::Rect screen_px, rt::Color color);

}  // namespace media
