#include "platform/sdl/Backend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/Picture.h"
#include "platform/media/Pixels.h"
#include "platform/media/PictureMemory.h"
#include "platform/media/SilentAudio.h"
#include "platform/media/Visual.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Mixer.h"
#include "platform/media/PngDecoder.h"
#include "platform/sdl/Renderer.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/PointerDispatcher.h"

namespace {
const rt::Logger kFontsLog{"fonts"};
const rt::Logger kRenderLog{"render"};
}  // namespace

namespace sdl {
namespace {
constexpr SDL_Color kLetterbox{38, 24, 48, 255};   // the bars beside the canvas
constexpr SDL_Color kCanvas{253, 243, 248, 255};   // under the scene, where it draws nothing

std::filesystem::path font_file(rt::Resources& res, const char* path, const char* system) {
    if (auto f = res.file(path, ".ttf")) return *f;
    std::error_code ec;
    if (std::filesystem::exists(system, ec)) {
        kFontsLog.warn(std::string(path) + ".ttf is not in the resources; using " + system);
        return system;
    }
    return {};
}
// SDL's textures, surfaces and frames are pictures: they come from picture memory, and everything
// else it allocates from the ordinary allocator (picture_free passes that on).
void* sdl_malloc(std::size_t n) { return media::picture_alloc(n); }
void* sdl_calloc(std::size_t count, std::size_t size) {
    if (size && count > SIZE_MAX / size) return nullptr;
    std::size_t n = count * size;
    if (n < media::kLargePicture) return std::calloc(count, size);
    void* p = media::picture_alloc(n);
    if (p) std::memset(p, 0, n);
    return p;
}
void* sdl_realloc(void* p, std::size_t n) {
    if (!p) return sdl_malloc(n);
    std::size_t held = media::picture_capacity(p);
    if (held == 0 && n < media::kLargePicture) return std::realloc(p, n);
    if (held >= n) return p;
    if (held == 0) held = malloc_usable_size(p);
    void* q = media::picture_alloc(n);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(held, n));
    media::picture_free(p);
    return q;
}
void sdl_free(void* p) { media::picture_free(p); }

// Large decode buffers are mapped apart and go back to the system when freed, rather than staying in
// the allocator's free lists after a scene's sprites are uploaded. (A browser's memory never shrinks.)
void map_large_blocks_apart() {
#ifndef __EMSCRIPTEN__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
void give_back_free_memory() {
#ifndef __EMSCRIPTEN__
    malloc_trim(0);
#endif
}

// The page's frames never wait and it has no threads to decode on: there the decodes run between
// frames, and a frame whose art is not there yet is held under the last one, script or not.
BackendOptions for_this_platform(BackendOptions o) {
#ifdef __EMSCRIPTEN__
    o.hold_for_art = true;
    o.decode_threads = 0;
#endif
    return o;
}

// The browser's own back (the phone's gesture or button), which the page passes on: the back key.
bool g_page_back = false;
bool take_page_back() { return std::exchange(g_page_back, false); }
}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void dm_page_back() { g_page_back = true; }
#endif

struct Backend::Impl {
    rt::Engine& engine;
    BackendOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // How a frame reaches the window (probe_window): a window that keeps what was presented (a
    // software GL's, SDL's own surface) is drawn into straight, only where a frame changed; a window
    // that swaps its buffers (a phone's GPU) gets the frame from a texture of our own kept between
    // frames, copied whole.
    enum class Window { Keeps, Swaps };
    Window window_kind = Window::Keeps;
    SDL_Texture* frame = nullptr;   // Swaps: the frame as the game drew it; read for pictures
    int frame_w = 0, frame_h = 0;   // the window's size in pixels
    bool software = false;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Renderer> painter;
    std::unique_ptr<Mixer> mixer;              // the sound device; none headless
    std::unique_ptr<media::SilentAudio> silent;  // headless: sources play in frame time, unheard
    media::PngDecoder decoder{options.decode_threads};
    ui::InputFeed feed;
    std::function<void(rt::Engine&, ui::InputFeed&)> source;
    ui::PointerDispatcher dispatcher;
    bool drawing = false;
    Renderer::Painted painted;  // by the last drawn frame
    bool force = true;
    bool need_present = true;
    int frames_since_start_unwanted = 0;
    bool trim_pending = false;  // textures were made; decode memory to hand back once decoding is done
    std::uint64_t drawn = 0;

    Impl(rt::Engine& e, BackendOptions o) : engine(e), options(for_this_platform(std::move(o))) {}

    // Decoding on this thread, where there are no decoding threads, in what is left of the frame's
    // period (a part of it, so the frame's own work and the wait keep theirs).
    void decode_between_frames() {
        using namespace std::chrono;
        const double period = 1.0 / std::max(1, engine.target_fps());
        const double used = duration<double>(steady_clock::now().time_since_epoch()).count() - engine.step_started();
        const double left = 0.6 * period - used;
        decoder.work_between_frames(duration_cast<steady_clock::duration>(duration<double>(std::max(left, 0.002))));
    }

    bool direct() const { return window_kind != Window::Swaps; }
    // Where a frame is drawn: the window itself, or the frame's texture.
    SDL_Texture* target() const { return direct() ? nullptr : frame; }
    bool can_draw() const { return frame_w > 0 && frame_h > 0 && (direct() || frame); }

    void update_size() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w <= 0 || h <= 0) return;
        if (w == frame_w && h == frame_h && (direct() || frame)) return;
        frame_w = w;
        frame_h = h;
        if (!direct()) make_frame_texture();
        engine.screen() = rt::Screen{w, h};
        float scale = engine.screen().scale();
        decoder.set_scale(scale);
        painter->set_scale(scale);
        force = true;
        engine.mark_dirty();
    }

    void make_frame_texture() {
        if (frame) SDL_DestroyTexture(frame);
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame_w, frame_h);
        if (!frame) {
            kRenderLog.warn(std::string("cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);  // it covers the window: a plain copy,
        set_scale_mode(frame, SDL_ScaleModeNearest);         // pixel for pixel
    }

    // The platform's own views (adverts) over the current target inside `where` (screen pixels, y
    // up), as a phone shows them over the game and its immediate drawing pass.
    void draw_views(rt::Engine& e, rt::Rect where) {
        where = media::intersect(where, canvas());
        if (where.w <= 0 || where.h <= 0) return;
        bool was_drawing = painter->drawing();
        painter->draw_over(true);
        painter->push_clip(where);
        media::draw_platform_views(e, *painter);
        painter->pop_clip();
        painter->draw_over(was_drawing);
    }

    // Drawn straight into the window, a picture of the game's screen leaves the views out: the last
    // frame is painted again where they are, to be read (and the views drawn over it again after).
    // True when there were views to lift.
    bool lift_views() {
        if (!media::platform_views_shown(engine)) return false;
        painter->paint_last_again(painter->views_bounds(), canvas(), canvas_colour());
        return true;
    }

    // Swaps: the frame copied to the current target with the views over it when `views` (some show).
    void compose(rt::Engine& e, bool views) {
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);  // it covers the target: over nothing cleared
        if (views) draw_views(e, canvas());
    }

    // Whether the window keeps what was presented in it, to be drawn over at the next present: found
    // before the first frame, by a pixel of two shades in turn in the corner, each presented and read
    // back. The window shows the letterbox's colour until the first frame.
    void probe_window() {
#ifdef __EMSCRIPTEN__
        // In play the page draws with WebGL, whose canvas the browser clears once it has shown it, after
        // this frame's code has run: a read-back here still finds the pixel, so the probe cannot tell.
        // The page swaps (a script's software canvas would keep its pixels; the copy costs it little).
        window_kind = Window::Swaps;
        return;
#endif
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
        SDL_RenderClear(renderer);
        for (Uint8 shade : {Uint8(100), Uint8(160)}) {
            SDL_SetRenderDrawColor(renderer, shade, 255 - shade, shade, 255);
            SDL_RenderDrawPoint(renderer, 0, 0);
            SDL_RenderPresent(renderer);
            Uint32 px = 0;
            SDL_Rect one{0, 0, 1, 1};
            if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0 ||
                px != (0xff000000u | Uint32(shade) << 16 | Uint32(255 - shade) << 8 | shade)) {
                window_kind = Window::Swaps;
                return;
            }
        }
        window_kind = Window::Keeps;
    }

    rt::Rect canvas() const { return engine.screen().canvas_to_screen(rt::Rect{0, 0, rt::kCanvasWidth, rt::kCanvasHeight}); }
    static rt::Color canvas_colour() { return {kCanvas.r / 255.0f, kCanvas.g / 255.0f, kCanvas.b / 255.0f, 1}; }
    static rt::Color letterbox_colour() { return {kLetterbox.r / 255.0f, kLetterbox.g / 255.0f, kLetterbox.b / 255.0f, 1}; }

    rt::Vec2 to_screen(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        float kx = ww > 0 ? float(frame_w) / ww : 1, ky = wh > 0 ? float(frame_h) / wh : 1;
        return {(x + 0.5f) * kx, frame_h - (y + 0.5f) * ky};
    }
};

Backend::Backend(rt::Engine& engine, BackendOptions options) : impl_(std::make_unique<Impl>(engine, std::move(options))) {
    Impl& m = *impl_;
    if (m.options.headless) {
#ifndef __EMSCRIPTEN__  // the page has only its canvas: headless there is the software renderer drawing into it
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#endif
        // The software renderer writes straight into the window's pixels; no GL in between.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");   // a finger moves the one pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    static std::once_flag routed;
    std::call_once(routed, [] { SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free); });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    map_large_blocks_apart();
    if (TTF_Init() != 0) kFontsLog.warn(std::string("cannot start SDL_ttf: ") + TTF_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, m.options.width), std::max(1, m.options.height), flags);
    if (!m.window) {
        std::string why = SDL_GetError();
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error("SDL cannot open a window: " + why);
    }
    if (!m.options.headless)
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m.renderer) {
        if (!m.options.headless) kRenderLog.info(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        m.software = true;
    }
    if (!m.renderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(m.window);
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error("SDL cannot make a renderer: " + why);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) m.software = true;

    rt::Resources& res = engine.resources();
    m.fonts = std::make_unique<Fonts>(font_file(res, "Fonts/Andika-Regular", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"),
                                      font_file(res, "Fonts/Andika-Bold", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"));
    auto refetch = [&res](const rt::Sprite& s, media::DecodeSize size) -> media::SpriteImagePtr {
        auto file = res.file(s.path, ".png");
        return file ? media::PngDecoder::decode_now(*file, s.path, size) : nullptr;
    };
    Renderer::RefetchLater later;
#ifdef __EMSCRIPTEN__
    const bool sized_later = m.options.hold_for_art && !m.options.scripted;
#else
    const bool sized_later = m.options.hold_for_art;
#endif
    if (sized_later)
        later = [&res, &m](const rt::Sprite& s, media::DecodeSize size) {
            auto file = res.file(s.path, ".png");
            if (file) return m.decoder.decode_later(*file, s.path, size);
            std::promise<media::SpriteImagePtr> none;
            none.set_value(nullptr);
            return none.get_future().share();
        };
    m.painter = std::make_unique<Renderer>(m.renderer, *m.fonts, refetch, std::move(later));
    m.probe_window();
    m.update_size();
    res.set_decoder(m.decoder.decoder());  // drops sprites decoded by the header-only reader

    media::set_graphics(m.painter.get());
    if (m.options.headless) {
        m.silent = std::make_unique<media::SilentAudio>();
        media::set_audio(m.silent.get());
    } else {
        m.mixer = std::make_unique<Mixer>();
        media::set_audio(m.mixer.get());
    }
    engine.set_backend(this);
}

Backend::~Backend() {
    Impl& m = *impl_;
    if (m.engine.backend() == this) m.engine.set_backend(nullptr);
    if (media::graphics() == m.painter.get()) media::set_graphics(nullptr);
    if (media::audio() == m.mixer.get() || media::audio() == m.silent.get()) media::set_audio(nullptr);
    m.engine.resources().set_decoder(rt::read_png_header);
    m.decoder.stop();
    m.mixer.reset();
    m.silent.reset();
    m.painter.reset();
    m.fonts.reset();
    if (m.frame) SDL_DestroyTexture(m.frame);
    SDL_DestroyRenderer(m.renderer);
    SDL_DestroyWindow(m.window);
    TTF_Quit();
    SDL_Quit();
    media::release_spare_pictures();
}

ui::InputFeed& Backend::feed() { return impl_->feed; }
ui::PointerDispatcher& Backend::dispatcher() { return impl_->dispatcher; }
void Backend::set_input_source(std::function<void(rt::Engine&, ui::InputFeed&)> source) { impl_->source = std::move(source); }
bool Backend::software_renderer() const { return impl_->software; }
bool Backend::audio_open() const { return impl_->mixer && impl_->mixer->open(); }
std::uint64_t Backend::frames_drawn() const { return impl_->drawn; }
bool Backend::painted_whole() const { return impl_->painted.full; }
bool Backend::window_keeps() const { return impl_->window_kind == Impl::Window::Keeps; }
rt::Rect Backend::painted_region() const { return impl_->painted.region; }
void Backend::force_redraw() { impl_->force = true; }
bool Backend::decoding() const { return !impl_->decoder.idle() || impl_->decoder.any_unwanted(); }
std::size_t Backend::texture_bytes() const { return impl_->painter->texture_bytes(); }

std::string Backend::renderer_name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
    return info.name;
}

void Backend::resize(int width, int height) {
    SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
    impl_->update_size();
}

void Backend::draw_plain(const std::vector<std::pair<rt::SpritePtr, rt::Rect>>& items, bool to_window) {
    Impl& m = *impl_;
    SDL_SetRenderTarget(m.renderer, to_window ? nullptr : m.target());
    m.painter->draw_over(true);
    for (auto& [sprite, r] : items)
        if (sprite) m.painter->copy_plain(*sprite, r);
    m.painter->draw_over(false);
    if (to_window) SDL_RenderPresent(m.renderer);
    else SDL_RenderFlush(m.renderer);
    m.force = true;  // the frame holds these copies now: the next one is drawn whole
}

std::vector<std::pair<int, int>> Backend::texture_sizes(const rt::Sprite& sprite) const { return impl_->painter->texture_sizes(sprite); }

void Backend::poll_input(rt::Engine& engine, rt::Input& in) {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            engine.quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) m.update_size();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) m.need_present = true;
            // Out of sight (a hidden page, a minimised window) the sound waits; it comes back with the window.
            if (m.mixer && (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)) m.mixer->pause_all(true);
            if (m.mixer && (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)) m.mixer->pause_all(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            m.painter->forget_letterbox();
            m.force = true;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) in.back_down = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                in.pointer = in.press_position = m.to_screen(e.button.x, e.button.y);
                in.pointer_pressed = in.pointer_held = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && in.pointer_held) {
                in.pointer = m.to_screen(e.button.x, e.button.y);
                in.pointer_released = true;
                in.pointer_held = false;
            }
            break;
        case SDL_MOUSEMOTION:
            in.pointer = m.to_screen(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            in.wheel += e.wheel.preciseY;
            break;
        default:
            break;
        }
    }
    if (take_page_back()) in.back_down = true;
    if (m.source) m.source(engine, m.feed);
    m.feed.apply(in);
}

void Backend::dispatch_ui(rt::Engine& engine) { impl_->dispatcher.dispatch(engine); }

bool Backend::ready_to_draw(rt::Engine& engine) {
    Impl& m = *impl_;
    if (!m.options.hold_for_art || !m.can_draw() || !(engine.dirty() || m.force)) return true;
    // Textures are made for what is decoded in a part of the frame's period.
    return m.painter->sprites_ready(engine, std::chrono::milliseconds(1000 / std::max(1, engine.target_fps()) / 3));
}

void Backend::hold(rt::Engine& engine) {
    Impl& m = *impl_;
    // The window stays alive: it can be closed, exposed or resized; taps on the held picture go.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine.quit();
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            m.update_size();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) m.need_present = true;
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            m.painter->forget_letterbox();
            m.force = true;
        }
    }
    if (m.need_present && m.can_draw()) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        if (!m.direct()) m.compose(engine, media::platform_views_shown(engine));
        SDL_RenderPresent(m.renderer);
        m.need_present = false;
    }
    m.decode_between_frames();
}

void Backend::draw(rt::Engine& engine) {
    Impl& m = *impl_;
    m.drawing = (engine.dirty() || m.force) && m.can_draw();
    m.painter->begin_frame(false, m.frame_h, engine.frame_count());
    if (!m.drawing) return;
    engine.clear_dirty();
    // Drawn straight into the window, the views over it are the frame's to draw: where they drew
    // otherwise than in the last frame, everything is drawn again.
    const bool views_changed = m.painter->views_changed(engine);
    const bool full = m.force || (m.direct() && views_changed);
    m.force = false;
    ++m.drawn;
    m.painter->record_scene(engine);  // every sprite of the frame decodes at once, on the decoding threads
    SDL_SetRenderTarget(m.renderer, m.target());
    m.painter->begin_frame(true, m.frame_h, engine.frame_count());
    // Only what changed since the last frame is drawn again, over what the last frame left.
    m.painted = m.painter->paint_recorded(m.canvas(), m.canvas_colour(), full);
    // Everything outside the canvas is the letterbox's, drawn in this one place after the scene (which
    // names the background the bars show); nothing else of the window is cleared.
    if (m.painted.full) m.painter->draw_letterbox(m.canvas(), m.frame_w, m.letterbox_colour());
    SDL_RenderFlush(m.renderer);
    // The immediate drawing pass follows on the same frame, over the whole window (over the region
    // drawn again, when only a region was).
}

void Backend::end_draw(rt::Engine& engine) {
    Impl& m = *impl_;
    if (!m.drawing) return;
    // The immediate pass drew otherwise than in the last frame, outside the region drawn again too:
    // the frame is drawn whole.
    if (m.painter->immediate_changed()) {
        m.painter->repaint_all(m.canvas(), m.canvas_colour());
        m.painter->draw_letterbox(m.canvas(), m.frame_w, m.letterbox_colour());
        m.painter->replay_immediate();
        m.painted = {.full = true};
    }
    m.painter->end_frame();
    // In the window, the views go over what was drawn again, so that it is whole when read.
    if (m.direct() && media::platform_views_shown(engine)) m.draw_views(engine, m.painted.full ? m.canvas() : m.painted.region);
    SDL_RenderFlush(m.renderer);
}

void Backend::present(rt::Engine& engine) {
    Impl& m = *impl_;
    bool drew = m.drawing;
    if ((m.drawing || m.need_present) && m.can_draw()) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        if (!m.direct()) {
            // Pictures of the game's screen (the frame) leave the adverts out; only the window has them.
            m.compose(engine, media::platform_views_shown(engine));
            SDL_RenderPresent(m.renderer);
        } else if (m.need_present || m.painted.full || (m.painted.region.w > 0 && m.painted.region.h > 0)) {
            SDL_RenderPresent(m.renderer);  // the window has the frame already, the views over it
        }
        m.need_present = false;
    }
    m.drawing = false;
    // Art that no frame has drawn yet (hidden until later) decodes off the main thread once the
    // screen is still (a frame with nothing to redraw) or a quarter of a second after it was loaded,
    // so it never competes with a scene's first frames. Once a scene's sprites are all textures, the
    // memory their decoding took goes back to the system.
    bool still = !drew;
    if (++m.frames_since_start_unwanted >= 6 || still) {
        m.frames_since_start_unwanted = 0;
        m.decoder.start_unwanted();
    }
    if (m.mixer) m.mixer->poll();
    if (drew) m.painter->let_go_of_unseen();
    m.decode_between_frames();
    if (m.painter->take_textures_made() > 0) m.trim_pending = true;
    if (m.trim_pending && m.decoder.idle()) {
        m.trim_pending = false;
        media::release_spare_pictures();
        give_back_free_memory();
    }
}

bool Backend::read_screen_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) {
    return read_frame(false, rgb, width, height);
}

bool Backend::read_display_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) {
    return read_frame(true, rgb, width, height);
}

bool Backend::read_window_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) {
    Impl& m = *impl_;
    SDL_Texture* before = SDL_GetRenderTarget(m.renderer);
    SDL_SetRenderTarget(m.renderer, nullptr);
    rgb.resize(static_cast<std::size_t>(m.frame_w) * m.frame_h * 3);
    int rc = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), m.frame_w * 3);
    SDL_SetRenderTarget(m.renderer, before);
    width = m.frame_w;
    height = m.frame_h;
    return rc == 0;
}

bool Backend::read_frame(bool display, std::vector<std::uint8_t>& rgb, int& width, int& height) {
    Impl& m = *impl_;
    if (!m.can_draw()) return false;
    SDL_Texture* before = SDL_GetRenderTarget(m.renderer);
    // What the window shows is composed again for the picture, rather than kept in a second texture
    // in every frame for a picture seldom taken.
    SDL_Texture* composed = nullptr;
    if (!m.direct() && display && media::platform_views_shown(m.engine)) {
        composed = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m.frame_w, m.frame_h);
        if (!composed) {
            kRenderLog.warn(std::string("cannot compose the display to read it: ") + SDL_GetError());
            return false;
        }
        SDL_SetRenderTarget(m.renderer, composed);
        m.compose(m.engine, true);
    }
    SDL_SetRenderTarget(m.renderer, composed ? composed : m.target());
    const bool views_under = m.direct() && !display && m.lift_views();
    rgb.resize(static_cast<std::size_t>(m.frame_w) * m.frame_h * 3);
    int rc = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), m.frame_w * 3);
    if (views_under) m.draw_views(m.engine, m.canvas());
    SDL_SetRenderTarget(m.renderer, before);
    if (composed) SDL_DestroyTexture(composed);
    if (rc != 0) {
        kRenderLog.warn(std::string("cannot read the screen: ") + SDL_GetError());
        return false;
    }
    width = m.frame_w;
    height = m.frame_h;
    return true;
}

bool Backend::read_canvas_argb(const std::function<std::uint32_t*(int width, int height)>& room) {
    Impl& m = *impl_;
    if (!m.can_draw()) return false;
    rt::Rect c = m.canvas();
    int x0 = std::max(0, static_cast<int>(std::lround(c.x))), y0 = std::max(0, static_cast<int>(std::lround(m.frame_h - (c.y + c.h))));
    SDL_Rect area{x0, y0, std::min(m.frame_w - x0, static_cast<int>(std::lround(c.w))), std::min(m.frame_h - y0, static_cast<int>(std::lround(c.h)))};
    if (area.w <= 0 || area.h <= 0) return false;
    // Read as the frame stores it: no conversion and no scaling while the frame waits.
    std::uint32_t* into = room(area.w, area.h);
    if (!into) return false;
    SDL_Texture* before = SDL_GetRenderTarget(m.renderer);
    SDL_SetRenderTarget(m.renderer, m.target());
    const bool views_under = m.direct() && m.lift_views();
    int rc = SDL_RenderReadPixels(m.renderer, &area, SDL_PIXELFORMAT_ARGB8888, into, area.w * 4);
    if (views_under) m.draw_views(m.engine, m.canvas());
    SDL_SetRenderTarget(m.renderer, before);
    if (rc != 0) {
        kRenderLog.warn(std::string("cannot read the game's picture: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
