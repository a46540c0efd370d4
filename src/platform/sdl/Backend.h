#pragma once
// The SDL2 backend: a portrait window showing the 1080 x 1920 canvas scaled uniformly and letterboxed,
// the renderer (accelerated, or software when none is available), mouse and touch as one pointer,
// Escape and the phone's back key as the back key, the audio device, and the PNG decoder of the
// resources. Headless, it runs on SDL's offscreen video driver with the software renderer, so tests
// draw real pixels, and opens no sound device: sources play unheard, in frame time.
//
// Frames in which nothing visible changed (the engine is not dirty) are neither drawn nor presented.
// A frame that is drawn paints again only the region where its drawing calls differ from the last
// frame's (Renderer::paint_recorded). Where the window keeps what was presented (probed before the
// first frame: SDL's own surface, a software GL) the frame is painted straight into the window, the
// platform's views (adverts) over it, and no copy of the screen is held; a window that swaps its
// buffers gets the frame from a texture kept between frames, copied whole. In a window (`hold_for_art`) a frame whose art
// is still decoding is held back while the window keeps the last one (rt::FrameBackend::ready_to_draw);
// with no decoding threads (a browser page) the decodes run between frames, in slices.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/media/WorkQueue.h"

namespace ui {
class InputFeed;
class PointerDispatcher;
}  // namespace ui

namespace sdl {

struct BackendOptions {
    bool headless = false;
    int width = 540, height = 960;   // window size in screen coordinates
    std::string title = "Doll Makeover";
    // A frame whose art is still being decoded is held back (the window shows the last one) rather
    // than waited for: the game's pace in a real window. Off, every frame is drawn in its own step,
    // however long its decodes take: what tests and scripts count on.
    bool hold_for_art = false;
    // Decoding threads (WorkQueue's count); 0: none, the frame loop decodes between frames.
    int decode_threads = media::WorkQueue::kOnePerCore;
    // A script plays. In the browser, whose decodes run between frames, a sprite drawn at a size of
    // its own is then decoded at that size in the frame that asks for it, as headless does, so that a
    // script's screenshot shows the same pixels however fast the page decodes.
    bool scripted = false;
};

class Backend : public rt::FrameBackend {
public:
    Backend(rt::Engine& engine, BackendOptions options);
    ~Backend() override;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Input made in code (scripts, tests), applied after the frame's real events.
    ui::InputFeed& feed();
    ui::PointerDispatcher& dispatcher();
    // Called every frame after the real events, before the feed's next step is applied: a script
    // tops the feed up from here.
    void set_input_source(std::function<void(rt::Engine&, ui::InputFeed&)> source);

    std::string renderer_name() const;
    bool software_renderer() const;
    bool audio_open() const;
    std::uint64_t frames_drawn() const;  // frames actually redrawn
    // What the last drawn frame painted again: all of it, or a region (screen pixels, y up; empty
    // when nothing had changed).
    bool painted_whole() const;
    rt::Rect painted_region() const;
    // The window keeps what was presented, so frames are painted straight into it (found before
    // the first frame).
    bool window_keeps() const;
    void force_redraw();                 // the next frame is drawn even if nothing changed
    // Resizes the window (as a player dragging its border would), in screen coordinates.
    void resize(int width, int height);
    // For benchmarks: the sprites' own textures copied straight into the frame, one plain copy each
    // (screen pixels, y up), with no scene around them: the floor under a drawn frame. With
    // `to_window`, copied into the window itself and presented, as a bare program draws (the same,
    // where the frame is the window's).
    void draw_plain(const std::vector<std::pair<rt::SpritePtr, rt::Rect>>& items, bool to_window = false);
    // For benchmarks: the sizes of the textures made of a sprite.
    std::vector<std::pair<int, int>> texture_sizes(const rt::Sprite& sprite) const;
    // For benchmarks: sprites are still being decoded; the decoded size of the textures alive, bytes.
    bool decoding() const;
    std::size_t texture_bytes() const;

    void poll_input(rt::Engine&, rt::Input&) override;
    void dispatch_ui(rt::Engine&) override;
    bool ready_to_draw(rt::Engine&) override;
    void hold(rt::Engine&) override;
    void draw(rt::Engine&) override;
    void end_draw(rt::Engine&) override;
    void present(rt::Engine&) override;
    bool read_screen_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) override;
    bool read_display_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) override;
    bool read_canvas_argb(const std::function<std::uint32_t*(int width, int height)>& room) override;
    // For tests: what the window shows now, as presented (24-bit RGB rows from the top).
    bool read_window_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height);

private:
    bool read_frame(bool display, std::vector<std::uint8_t>& rgb, int& width, int& height);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdl
