#pragma once
// The drawing calls of the controls over an SDL renderer: sprites as textures made on first draw
// from their decoded pictures (opaque ones copied plainly, without blending), filled rectangles,
// clipping and text. Screen pixels, y up.

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/media/Graphics.h"
#include "platform/media/SpriteData.h"
#include "platform/sdl/Fonts.h"

namespace sdl {

// A texture's sampling set to `mode` unless it has it already: nearest for pixel-for-pixel copies,
// linear for scaled ones.
void set_scale_mode(SDL_Texture* tex, SDL_ScaleMode mode);

class Renderer : public media::Graphics {
public:
    // `refetch` decodes a sprite's file anew, now, at the size asked for.
    using Refetch = std::function<media::SpriteImagePtr(const rt::Sprite&, media::DecodeSize)>;
    Renderer(SDL_Renderer* r, Fonts& fonts, Refetch refetch);
    ~Renderer() override;

    void begin_frame(bool drawing, int screen_height, std::uint64_t frame);
    // Drawing over the frame already drawn (the platform's views at present, plain copies) turned on
    // or off, without beginning another frame: nothing counts it as one more drawn frame.
    void draw_over(bool on);
    // Sprites already made for another window size are made again at this scale.
    void set_scale(float scale);

    // The sprite's texture copied into `dst` as it is, for measuring the floor under drawing.
    void copy_plain(const rt::Sprite& sprite, rt::Rect dst);
    // For benchmarks: the sizes of the sprite's textures made by this renderer (none, one, or two
    // with one made for the size it is drawn at).
    std::vector<std::pair<int, int>> texture_sizes(const rt::Sprite& sprite) const;

    // Starts decoding, on the decoding threads, every sprite the scene is about to draw, at the size
    // it is drawn at; the frame then waits only for the slowest one.
    void want_sprites(const rt::Engine& engine);

    // --- a frame drawn from the scene's drawing calls, redrawing only what changed
    // The frame is ours: it keeps what the last frame left. Each frame's drawing calls are recorded
    // (which also starts decoding what they draw, as want_sprites), and compared with the last
    // frame's; only the region where they differ is drawn again, with every call under it, over
    // the pixels left. A picture made again for a sprite (at the size it is drawn at) adds its place.
    void record_scene(const rt::Engine& engine);
    // Draws the recorded calls into the current target, the canvas's colour under them: all of them
    // (`full`: the first frame, a new window size, a frame drawn by others), or the changed region.
    // Returns what was drawn: everything, a region (screen pixels, y up), or nothing at all. The
    // region stays the clip of the immediate drawing pass that follows, until end_frame.
    struct Painted {
        bool full = false;
        rt::Rect region{};  // when not full; empty: nothing changed
    };
    Painted paint_recorded(rt::Rect canvas, rt::Color under, bool full);
    // After the immediate drawing pass: true when it drew otherwise than the last frame's while only
    // a region was painted, so the whole frame must be painted again (repaint_all).
    bool immediate_changed() const;
    // Paints the recorded calls whole (then draw the letterbox and replay_immediate).
    void repaint_all(rt::Rect canvas, rt::Color under);
    void replay_immediate();
    // The recorded calls become the last frame's.
    void end_frame();
    // Records what the platform's views (adverts) draw over the window: true when it differs from
    // what they drew at the last call.
    bool views_changed(const rt::Engine& engine);
    // The same, and whether every sprite the scene draws can be drawn now, without waiting for a
    // decode. The textures of the sprites decoded are made meanwhile, for up to `budget`.
    bool sprites_ready(const rt::Engine& engine, std::chrono::steady_clock::duration budget);

    // The canvas's own colour under the scene, filled only if the scene's first drawing does not
    // cover the whole canvas with an opaque sprite (a background). Call before drawing the scene,
    // and settle_canvas() after it.
    void begin_canvas(rt::Rect canvas, rt::Color under);
    void settle_canvas();
    // Textures made since the last call.
    int take_textures_made() { return std::exchange(textures_made_, 0); }
    // The decoded size of the sprites' textures alive now, bytes.
    std::size_t texture_bytes() const { return *bytes_in_use_; }
    // Lets go of the textures of sprites (from files, or made in code by a kept recipe) that the last
    // kUnseenFrames drawn frames did not draw (a closed panel, an advert that went): their pictures
    // are decoded or made again when next shown. A large texture, of an eighth of the canvas or more
    // (a closed panel, the curtain after its transition, a box's frame the player just changed),
    // holds the most memory and goes sooner, after kUnseenLargeFrames. Frames not redrawn do not
    // count, so a still screen keeps everything.
    void let_go_of_unseen();
    static constexpr std::uint64_t kUnseenFrames = 72;       // three seconds of redrawn frames at 24 fps
    static constexpr std::uint64_t kUnseenLargeFrames = 12;  // half a second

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
    // One drawing call of a frame, kept to be drawn and to be compared with the next frame's.
    struct Op {
        enum class Kind : std::uint8_t { Sprite, Fill, Text, PushClip, PopClip, Backdrop } kind;
        const rt::Sprite* sprite = nullptr;  // valid during its frame only; compared by `key` and size too
        std::string key;                      // a sprite's path; a text
        int w = 0, h = 0;                     // a sprite's size; a text's pixel size and boldness
        rt::Rect rect{};                      // where it draws; a text's top-left in x, y; a clip
        rt::Color color{};
        std::optional<rt::Rect> clip;         // the clip it is drawn under (inside the canvas)
        rt::SpritePtr backdrop;               // Backdrop: the letterbox's picture
        bool operator==(const Op& o) const {
            return kind == o.kind && sprite == o.sprite && key == o.key && w == o.w && h == o.h && rect == o.rect &&
                   color == o.color && clip == o.clip && backdrop == o.backdrop;
        }
    };
    class Recorder;
    enum class Pass { All, Settle, Blit };   // draw, only make textures, only copy them
    enum class Phase { Scene, Immediate };
    void replay(const std::vector<Op>& ops);
    void paint_all(rt::Rect canvas, rt::Color under);
    std::optional<rt::Rect> changed_region();  // nullopt: redraw everything
    std::optional<rt::Rect> bounds(const Op& op);  // nullopt: it draws nothing
    rt::Rect whole_scaled_copies(rt::Rect region);
    bool drawn_scaled(const rt::Sprite& sprite, rt::Rect dst) const;
    bool settle_sprite(const rt::Sprite& sprite, rt::Rect dst);  // true: its picture changed
    void blit_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint);
    void copy_rows(SDL_Texture* tex, SDL_Rect d, const std::vector<media::RowRun>& runs);  // pixel for pixel
    SDL_Texture* unfolded(Texture& t);  // a picture held as its runs, whole, for drawing it scaled
    void drop_unfolded(Texture& t);
    bool ready_to_draw(const rt::Sprite& sprite) const;
    std::size_t large_texture_bytes() const;  // an eighth of the canvas in the window, in texture bytes
    Texture* texture_for(const rt::Sprite& sprite, rt::Rect dst);
    SDL_Texture* upload(const media::Pixels& px, const std::string& path);
    // The sprite's picture made anew at `size`, the one way every texture is made again: decoded
    // again from its file, or made again by the code that made it (which has its one size). nullptr
    // when it cannot be.
    media::SpriteImagePtr picture_again(const rt::Sprite& sprite, media::DecodeSize size);
    void take_picture(Texture& t, const media::SpriteImagePtr& img, const rt::Sprite& sprite);  // replaces its texture
    SDL_Texture* sized_texture(const rt::Sprite& sprite, rt::Rect dst, int w, int h);
    void settle_canvas_for(const SDL_FRect* opaque_cover);
    SDL_FRect to_sdl(rt::Rect r) const { return {r.x, screen_h_ - (r.y + r.h), r.w, r.h}; }
    void apply_clip();
    void make_letterbox(rt::Rect canvas, int screen_w, rt::Color flat, Texture* backdrop);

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
    std::optional<rt::Rect> canvas_;   // the canvas still to be filled with canvas_colour_
    rt::Color canvas_colour_{};
    int textures_made_ = 0;
    std::uint64_t drawn_frames_ = 0;           // frames begun for drawing
    std::vector<std::weak_ptr<Texture>> remakeable_;  // textures of sprites that can be decoded or made again
    std::shared_ptr<std::size_t> bytes_in_use_ = std::make_shared<std::size_t>(0);

    std::vector<Op> ops_, last_ops_;       // this frame's scene drawing and the last drawn frame's
    std::vector<Op> immediate_, last_immediate_;  // the same of the immediate drawing pass
    std::vector<Op> views_;                // what the platform's views drew over the window last
    Pass pass_ = Pass::All;
    Phase phase_ = Phase::Scene;
    bool partial_ = false;                 // this frame painted a region only
    std::vector<const rt::Sprite*> made_ahead_;  // textures made while the frame waited for its art
    std::vector<const rt::Sprite*> remade_;  // during the settling pass: sprites whose picture was made anew
    rt::SpritePtr backdrop_;               // set by this frame's drawing
    struct Letterbox {
        SDL_Texture* tex = nullptr;        // the whole screen, of which the bars are copied
        rt::SpritePtr backdrop;
        SDL_Texture* source = nullptr;     // the backdrop's texture it was made from
        int generation = -1, w = 0, h = 0;
        rt::Rect canvas{};
    } bars_;
};

}  // namespace sdl
