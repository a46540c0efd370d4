#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/Visual.h"

namespace {
const rt::Logger kRenderLog{"render"};
}  // namespace

namespace sdl {
namespace {
// The trimmed part of a sprite drawn into `dst`, placed where it sits in the full sprite.
rt::Rect trimmed_part(const rt::Sprite& sprite, rt::Rect dst, const media::Box& trim) {
    float sx = dst.w / sprite.width, sy = dst.h / sprite.height;
    float top = dst.y + dst.h - trim.y * sy;
    return {dst.x + trim.x * sx, top - trim.h * sy, trim.w * sx, trim.h * sy};
}
constexpr float kLetterboxVeil = 0.25f;  // how much of the plain bar colour lies over the mirrored backdrop
}  // namespace

// What a sprite's `texture` holds.
struct Renderer::Texture {
    SDL_Texture* tex = nullptr;  // none: nothing to draw (fully transparent, or undecodable)
    std::weak_ptr<int> owner;
    const void* owner_id = nullptr;
    int generation = 0;
    int w = 0, h = 0;
    media::Box trim;
    bool opaque = false;
    bool reduced = false;  // made smaller than the window's scale, for the size it was first drawn at
    std::vector<media::RowRun> runs;  // when not empty, `tex` holds one row of each run of equal rows
    SDL_Texture* unfolded = nullptr;  // the picture with its rows unfolded, made once it is drawn scaled
    // A sprite drawn again and again at another size than its texture (an icon in a smaller cell)
    // gets a second texture decoded once at that size, so no frame scales it while drawing.
    SDL_Texture* sized = nullptr;
    int sized_w = 0, sized_h = 0;
    int asked_w = 0, asked_h = 0, asked_times = 0;
    std::shared_future<media::SpriteImagePtr> sized_coming;  // decoding at asked_w x asked_h (in a window)
    std::uint64_t drawn = 0;          // the drawn frame that last drew it
    bool let_go = false;              // its pictures were freed (not drawn for long); made again when drawn
    std::weak_ptr<void> data;         // the sprite's decoding data, to decode it again
    std::shared_ptr<std::size_t> bytes_in_use;  // the renderer's count, less this texture's when it goes
    std::size_t bytes = 0;
    ~Texture() {
        if (bytes_in_use) *bytes_in_use -= bytes;
        if (owner.expired()) return;
        if (tex) SDL_DestroyTexture(tex);
        if (sized) SDL_DestroyTexture(sized);
        if (unfolded) SDL_DestroyTexture(unfolded);
    }
};

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Hands every sprite a scene draw would draw, with its size, to `each`, and draws nothing.
class Wanting : public media::Graphics {
public:
    using Each = std::function<void(const rt::Sprite&, media::DecodeSize)>;
    Wanting(media::Graphics& real, Each each) : real_(real), each_(std::move(each)) {}
    bool drawing() const override { return true; }
    void draw_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) override {
        if (tint.a > 0 && dst.w > 0 && dst.h > 0)
            each_(sprite, {0, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))});
    }
    void fill_rect(rt::Rect, rt::Color) override {}
    void push_clip(rt::Rect) override {}
    void pop_clip() override {}
    media::FontMetrics font_metrics(int px, bool bold) override { return real_.font_metrics(px, bold); }
    float text_width(std::string_view utf8, int px, bool bold) override { return real_.text_width(utf8, px, bold); }
    void draw_text(std::string_view, int, bool, rt::Vec2, rt::Color) override {}

private:
    media::Graphics& real_;
    Each each_;
};
}  // namespace

Renderer::Renderer(SDL_Renderer* r, Fonts& fonts, Refetch refetch, RefetchLater later)
    : r_(r), fonts_(fonts), refetch_(std::move(refetch)), later_(std::move(later)) {}
Renderer::~Renderer() { forget_letterbox(); }

void Renderer::begin_frame(bool drawing, int screen_height, std::uint64_t frame) {
    screen_h_ = screen_height;
    frame_ = frame;
    draw_over(drawing);
    if (drawing) {
        ++drawn_frames_;
        fonts_.trim(frame);
        backdrop_.reset();
    }
}

void Renderer::draw_over(bool on) {
    drawing_ = on;
    clips_.clear();
    canvas_.reset();
    SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::set_scale(float scale) {
    if (std::fabs(scale - scale_) < 1e-4f) return;
    scale_ = scale;
    ++generation_;
}

void Renderer::want_sprites(const rt::Engine& engine) {
    Wanting wanting(*this, [](const rt::Sprite& sprite, media::DecodeSize size) { media::want(sprite, size); });
    media::draw_scene(engine, wanting);
}

bool Renderer::sprites_ready(const rt::Engine& engine, std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    bool ready = true;
    Wanting wanting(*this, [&](const rt::Sprite& sprite, media::DecodeSize size) {
        media::want(sprite, size);
        if (!ready_to_draw(sprite)) {
            ready = false;
            return;
        }
        // Decoded: its texture is made now, while the frame waits anyway, so that the frame itself
        // only draws (a scene's first frame would otherwise make every texture of the scene).
        auto* t = static_cast<const Texture*>(sprite.texture.get());
        bool made = t && t->owner_id == life_.get() && !t->owner.expired() && !t->let_go && t->generation == generation_;
        if (made) return;
        if (std::chrono::steady_clock::now() >= until) {
            ready = false;
        } else {
            texture_for(sprite, {0, 0, float(size.draw_w), float(size.draw_h)});
            made_ahead_.push_back(&sprite);
        }
    });
    media::draw_scene(engine, wanting);
    media::draw_platform_views(engine, wanting);  // an advert's picture too
    return ready;
}

bool Renderer::ready_to_draw(const rt::Sprite& sprite) const {
    auto* t = static_cast<const Texture*>(sprite.texture.get());
    auto* data = static_cast<const media::SpriteData*>(sprite.pixels.get());
    // Made in code (at once), or read before this backend (read again at once, a rare case).
    if (!data || !data->from_file) return true;
    bool mine = t && t->owner_id == life_.get() && !t->owner.expired();
    if (mine && !t->let_go && t->generation == generation_) return true;
    // Its decode under way: ready once done. (Released for another window size: decoded again at once.)
    if (!data->image.valid()) return data->released || !data->start;
    return data->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Records every drawing call of a scene draw (and starts decoding what it draws), drawing nothing.
class Renderer::Recorder : public media::Graphics {
public:
    Recorder(Renderer& real, std::vector<Op>& ops) : real_(real), ops_(ops) {}
    bool drawing() const override { return true; }
    void draw_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) override {
        if (tint.a > 0 && dst.w > 0 && dst.h > 0)
            media::want(sprite, {0, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))});
        ops_.push_back({.kind = Op::Kind::Sprite, .sprite = &sprite, .key = sprite.path, .w = sprite.width, .h = sprite.height,
                        .rect = dst, .color = tint, .clip = clip()});
    }
    void fill_rect(rt::Rect dst, rt::Color c) override {
        ops_.push_back({.kind = Op::Kind::Fill, .rect = dst, .color = c, .clip = clip()});
    }
    void push_clip(rt::Rect r) override {
        clips_.push_back(clips_.empty() ? r : media::intersect(clips_.back(), r));
        ops_.push_back({.kind = Op::Kind::PushClip, .rect = r});
    }
    void pop_clip() override {
        if (!clips_.empty()) clips_.pop_back();
        ops_.push_back({.kind = Op::Kind::PopClip});
    }
    void set_backdrop(const rt::SpritePtr& sprite) override { ops_.push_back({.kind = Op::Kind::Backdrop, .backdrop = sprite}); }
    media::FontMetrics font_metrics(int px, bool bold) override { return real_.font_metrics(px, bold); }
    float text_width(std::string_view utf8, int px, bool bold) override { return real_.text_width(utf8, px, bold); }
    void draw_text(std::string_view utf8, int px, bool bold, rt::Vec2 top_left, rt::Color c) override {
        ops_.push_back({.kind = Op::Kind::Text, .key = std::string(utf8), .w = px, .h = bold ? 1 : 0,
                        .rect = {top_left.x, top_left.y, 0, 0}, .color = c, .clip = clip()});
    }

private:
    std::optional<rt::Rect> clip() const { return clips_.empty() ? std::nullopt : std::optional<rt::Rect>(clips_.back()); }
    Renderer& real_;
    std::vector<Op>& ops_;
    std::vector<rt::Rect> clips_;
};

namespace {
rt::Rect unite(rt::Rect a, rt::Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
bool empty(rt::Rect r) { return r.w <= 0 || r.h <= 0; }
// Pixels beyond a drawing's rectangle that it may touch: rounding to whole pixels, and the blur of a
// picture scaled while drawn.
constexpr float kBleed = 2;
}  // namespace

void Renderer::record_scene(const rt::Engine& engine) {
    ops_.clear();
    Recorder recorder(*this, ops_);
    media::draw_scene(engine, recorder);
}

void Renderer::replay(const std::vector<Op>& ops) {
    for (const Op& op : ops) switch (op.kind) {
            case Op::Kind::Sprite: draw_sprite(*op.sprite, op.rect, op.color); break;
            case Op::Kind::Fill: fill_rect(op.rect, op.color); break;
            case Op::Kind::Text: draw_text(op.key, op.w, op.h != 0, {op.rect.x, op.rect.y}, op.color); break;
            case Op::Kind::PushClip: push_clip(op.rect); break;
            case Op::Kind::PopClip: pop_clip(); break;
            case Op::Kind::Backdrop: set_backdrop(op.backdrop); break;
        }
}

std::optional<rt::Rect> Renderer::bounds(const Op& op) {
    rt::Rect r{};
    switch (op.kind) {
        case Op::Kind::Sprite:
        case Op::Kind::Fill: r = op.rect; break;
        case Op::Kind::Text: {
            // The line's height, and across the whole screen: measuring its width would set the
            // font's size, which empties its glyph cache.
            const float h = float(fonts_.height(op.w, op.h != 0));
            r = {-1e6f, op.rect.y - h, 2e6f, h};
            break;
        }
        default: return std::nullopt;
    }
    r = {r.x - kBleed, r.y - kBleed, r.w + 2 * kBleed, r.h + 2 * kBleed};
    if (op.clip) r = media::intersect(r, *op.clip);
    if (empty(r)) return std::nullopt;
    return r;
}

// Where this frame's calls differ from the last frame's: the calls between their longest common
// beginning and end, in both lists. nullopt when the letterbox's picture changed (all is drawn).
std::optional<rt::Rect> Renderer::changed_region() {
    const std::vector<Op>&a = last_ops_, &b = ops_;
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t head = 0, tail = 0;
    while (head < n && a[head] == b[head]) ++head;
    while (tail < n - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    std::optional<rt::Rect> box;
    for (const std::vector<Op>* list : {&a, &b})
        for (std::size_t i = head; i + tail < list->size(); ++i) {
            const Op& op = (*list)[i];
            if (op.kind == Op::Kind::Backdrop) return std::nullopt;
            if (auto r = bounds(op)) box = box ? unite(*box, *r) : *r;
        }
    return box.value_or(rt::Rect{0, 0, 0, 0});
}

// A picture scaled while drawn, cut by the region's edge, would be sampled from other places than
// when drawn whole: the region grows to hold each such picture it meets whole.
rt::Rect Renderer::whole_scaled_copies(const std::vector<Op>& ops, rt::Rect region) {
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (const Op& op : ops) {
            if (op.kind != Op::Kind::Sprite || !drawn_scaled(*op.sprite, op.rect)) continue;
            std::optional<rt::Rect> b = bounds(op);
            if (!b || empty(media::intersect(*b, region))) continue;
            rt::Rect grown_region = unite(region, *b);
            if (grown_region == region) continue;
            region = grown_region;
            grown = true;
        }
        if (!grown) break;
    }
    return region;
}

bool Renderer::drawn_scaled(const rt::Sprite& sprite, rt::Rect dst) const {
    auto* t = static_cast<const Texture*>(sprite.texture.get());
    if (!t || t->owner_id != life_.get() || !t->tex || sprite.width <= 0 || sprite.height <= 0) return false;
    SDL_FRect f = to_sdl(trimmed_part(sprite, dst, t->trim));
    if (std::fabs(f.w - t->w) < 1.5f && std::fabs(f.h - t->h) < 1.5f) return false;
    return !(t->sized && std::lround(f.w) == t->sized_w && std::lround(f.h) == t->sized_h);
}

void Renderer::paint_all(const std::vector<Op>& ops, rt::Rect canvas, rt::Color under) {
    begin_canvas(canvas, under);
    push_clip(canvas);
    replay(ops);
    settle_canvas();
    pop_clip();
}

Renderer::Painted Renderer::paint_recorded(rt::Rect canvas, rt::Color under, bool full) {
    partial_ = false;
    std::optional<rt::Rect> region = full ? std::nullopt : changed_region();
    Painted painted;
    // Every call first makes or counts its textures, so that all the calls of a frame draw the same
    // picture of a sprite (a sparkle's picture made again for its larger size serves all the sparkles).
    pass_ = Pass::Settle;
    remade_.clear();
    push_clip(canvas);
    replay(ops_);
    pop_clip();
    if (!region) {
        pass_ = Pass::Blit;
        paint_all(ops_, canvas, under);
        painted.full = true;
    } else {
        // A picture made anew adds every place it shows to the region.
        // Every place a remade picture shows changes (one picture serves all the sparkles).
        for (const Op& op : ops_)
            if (op.kind == Op::Kind::Sprite && std::find(remade_.begin(), remade_.end(), op.sprite) != remade_.end())
                if (auto b = bounds(op)) region = empty(*region) ? *b : unite(*region, *b);
        remade_.clear();
        painted.region = empty(*region) ? rt::Rect{0, 0, 0, 0} : media::intersect(*region, canvas);
        if (!empty(painted.region)) painted.region = media::intersect(whole_scaled_copies(ops_, painted.region), canvas);
        // Then only the region is drawn, with everything under it, over what the last frame left.
        partial_ = true;
        pass_ = Pass::Blit;
        push_clip(painted.region);  // kept for the immediate pass, until end_frame
        if (!empty(painted.region)) paint_all(ops_, canvas, under);
        else canvas_.reset();
    }
    pass_ = Pass::All;
    phase_ = Phase::Immediate;
    return painted;
}

bool Renderer::immediate_changed() const { return partial_ && immediate_ != last_immediate_; }

void Renderer::repaint_all(rt::Rect canvas, rt::Color under) {
    clips_.clear();
    apply_clip();
    const Phase phase = phase_;
    phase_ = Phase::Scene;  // what is drawn again is recorded already
    pass_ = Pass::Blit;     // its textures were made this frame
    paint_all(ops_, canvas, under);
    pass_ = Pass::All;
    phase_ = phase;
    partial_ = false;
}

void Renderer::replay_immediate() {
    const Phase phase = phase_;
    phase_ = Phase::Scene;
    pass_ = Pass::Blit;
    replay(immediate_);
    pass_ = Pass::All;
    phase_ = phase;
}

rt::Rect Renderer::paint_last_again(rt::Rect region, rt::Rect canvas, rt::Color under) {
    region = media::intersect(region, canvas);
    if (empty(region)) return region;
    region = media::intersect(whole_scaled_copies(last_ops_, region), canvas);
    const bool was_drawing = drawing_;
    draw_over(true);
    pass_ = Pass::Blit;  // with the textures the frame was drawn with
    push_clip(region);
    paint_all(last_ops_, canvas, under);
    replay(last_immediate_);
    pop_clip();
    pass_ = Pass::All;
    draw_over(was_drawing);
    return region;
}

rt::Rect Renderer::views_bounds() {
    std::optional<rt::Rect> box;
    for (const Op& op : views_)
        if (auto b = bounds(op)) box = box ? unite(*box, *b) : *b;
    return box.value_or(rt::Rect{0, 0, 0, 0});
}

bool Renderer::views_changed(const rt::Engine& engine) {
    std::vector<Op> now;
    Recorder recorder(*this, now);
    media::draw_platform_views(engine, recorder);
    if (now == views_) return false;
    views_ = std::move(now);
    return true;
}

void Renderer::end_frame() {
    made_ahead_.clear();
    clips_.clear();
    apply_clip();
    last_ops_ = std::move(ops_);
    ops_.clear();
    last_immediate_ = std::move(immediate_);
    immediate_.clear();
    partial_ = false;
    phase_ = Phase::Scene;
}

void Renderer::begin_canvas(rt::Rect canvas, rt::Color under) {
    canvas_ = canvas;
    canvas_colour_ = under;
}

void Renderer::settle_canvas() { settle_canvas_for(nullptr); }

void Renderer::settle_canvas_for(const SDL_FRect* opaque_cover) {
    if (!canvas_) return;
    SDL_FRect c = to_sdl(*canvas_);
    canvas_.reset();
    if (opaque_cover && opaque_cover->x <= c.x + 0.5f && opaque_cover->y <= c.y + 0.5f &&
        opaque_cover->x + opaque_cover->w >= c.x + c.w - 0.5f && opaque_cover->y + opaque_cover->h >= c.y + c.h - 0.5f)
        return;  // the background hides it whole
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, channel(canvas_colour_.r), channel(canvas_colour_.g), channel(canvas_colour_.b), 255);
    SDL_RenderFillRectF(r_, &c);
}

SDL_Texture* Renderer::upload(const media::Pixels& px, const std::string& path) {
    SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!tex) {
        kRenderLog.warn("cannot make a texture for " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, px.argb.data(), px.width * 4);
    ++textures_made_;
    *bytes_in_use_ += px.argb.size() * 4;
    return tex;
}

Renderer::Texture* Renderer::texture_for(const rt::Sprite& sprite, rt::Rect dst) {
    auto* t = static_cast<Texture*>(sprite.texture.get());
    auto* data = static_cast<media::SpriteData*>(sprite.pixels.get());
    bool redecodable = !data || data->from_file;
    bool mine = t && t->owner_id == life_.get() && !t->owner.expired();
    if (mine && !t->let_go && (t->generation == generation_ || !redecodable)) {
        t->drawn = drawn_frames_;
        return t;
    }
    media::DecodeSize size{scale_, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    if (data && data->released && !data->from_file) media::decode_again(*data);  // made again by its code
    if (data) media::want(sprite, size);
    media::SpriteImagePtr img = data && !data->released ? media::resolve_sprite(sprite) : nullptr;
    // Loaded before this backend, released after upload, or made for another window size: decode
    // again. A picture that failed to decode is not tried again.
    if (redecodable && (!data || data->released || (img && std::fabs(img->scale - scale_) > 0.006f)))
        img = picture_again(sprite, size);
    auto fresh = std::make_shared<Texture>();
    fresh->owner = life_;
    fresh->owner_id = life_.get();
    fresh->generation = generation_;
    fresh->bytes_in_use = bytes_in_use_;
    fresh->drawn = drawn_frames_;
    take_picture(*fresh, img, sprite);
    if (data && data->restart) {
        fresh->data = sprite.pixels;
        remakeable_.push_back(fresh);
    }
    sprite.texture = fresh;
    media::release_pixels(sprite);
    return fresh.get();
}

media::SpriteImagePtr Renderer::picture_again(const rt::Sprite& sprite, media::DecodeSize size) {
    auto* data = static_cast<media::SpriteData*>(sprite.pixels.get());
    if (!data || data->from_file) return refetch_(sprite, size);
    if (data->released) media::decode_again(*data);
    media::SpriteImagePtr img = media::resolve_sprite(sprite);
    media::release_pixels(sprite);
    return img;
}

void Renderer::take_picture(Texture& t, const media::SpriteImagePtr& img, const rt::Sprite& sprite) {
    drop_unfolded(t);
    if (t.tex) SDL_DestroyTexture(t.tex);
    *bytes_in_use_ -= t.tex ? static_cast<std::size_t>(t.w) * t.h * 4 : 0;
    t.bytes -= t.tex ? static_cast<std::size_t>(t.w) * t.h * 4 : 0;
    t.tex = nullptr;
    if (!img || img->pixels.empty()) return;
    t.w = img->pixels.width;
    t.runs = img->runs;
    t.h = t.runs.empty() ? img->pixels.height : t.runs.back().first + t.runs.back().count;
    t.trim = img->trim;
    t.opaque = img->opaque;
    // A picture made in code has its one size: nothing sharper can be made of it for a larger window.
    auto* data = static_cast<const media::SpriteData*>(sprite.pixels.get());
    const bool from_file = !data || data->from_file;
    t.reduced = from_file && (t.w + 1.5f < img->trim.w * scale_ || t.h + 1.5f < img->trim.h * scale_);
    t.tex = upload(img->pixels, sprite.path);
    if (t.tex) t.bytes += img->pixels.argb.size() * 4;
}

std::size_t Renderer::large_texture_bytes() const {
    const double canvas_pixels = double(rt::kCanvasWidth) * scale_ * rt::kCanvasHeight * scale_;
    return static_cast<std::size_t>(canvas_pixels * 4 / 8);
}

void Renderer::let_go_of_unseen() {
    if (drawn_frames_ % 6 != 0) return;  // looked at four times a second of drawing
    const std::size_t large = large_texture_bytes();
    std::erase_if(remakeable_, [&](const std::weak_ptr<Texture>& w) {
        auto t = w.lock();
        if (!t) return true;
        const std::uint64_t kept = t->bytes >= large ? kUnseenLargeFrames : kUnseenFrames;
        if (t->let_go || drawn_frames_ - t->drawn <= kept) return false;
        auto data = t->data.lock();
        if (!data || !media::decode_again(*static_cast<media::SpriteData*>(data.get()))) return true;
        drop_unfolded(*t);
        for (SDL_Texture** tex : {&t->tex, &t->sized})
            if (*tex) SDL_DestroyTexture(*tex);
        *bytes_in_use_ -= t->bytes;
        t->bytes = 0;
        t->tex = t->sized = nullptr;
        t->sized_w = t->sized_h = 0;
        t->let_go = true;
        return true;
    });
}

void Renderer::draw_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) {
    if (!drawing_ || tint.a <= 0 || dst.w <= 0 || dst.h <= 0 || sprite.width <= 0 || sprite.height <= 0) return;
    if (phase_ == Phase::Immediate) immediate_.push_back({.kind = Op::Kind::Sprite, .sprite = &sprite, .key = sprite.path,
                                                         .w = sprite.width, .h = sprite.height, .rect = dst, .color = tint});
    if (pass_ != Pass::Blit && settle_sprite(sprite, dst) && pass_ == Pass::Settle) remade_.push_back(&sprite);
    if (pass_ != Pass::Settle) blit_sprite(sprite, dst, tint);
}

bool Renderer::settle_sprite(const rt::Sprite& sprite, rt::Rect dst) {
    const void* before = sprite.texture.get();
    Texture* t = texture_for(sprite, dst);
    // A texture made anew (decoded again after it was let go, perhaps at another size) may differ.
    bool changed = t != before || std::find(made_ahead_.begin(), made_ahead_.end(), &sprite) != made_ahead_.end();
    if (!t || !t->tex) return changed;
    SDL_FRect f = to_sdl(trimmed_part(sprite, dst, t->trim));
    // Made small for its first draw and now drawn larger (a sparkle that grows): made again at the
    // window's scale, once, rather than blurred up from the small one.
    if (t->reduced && (f.w > t->w + 1.5f || f.h > t->h + 1.5f)) {
        t->reduced = false;
        // Kept as it is, drawn larger, when the file cannot be read again.
        if (media::SpriteImagePtr img = picture_again(sprite, {scale_}); img && !img->pixels.empty()) take_picture(*t, img, sprite);
        if (!t->tex) return true;
        changed = true;
        f = to_sdl(trimmed_part(sprite, dst, t->trim));
    }
    if (std::fabs(f.w - t->w) < 1.5f && std::fabs(f.h - t->h) < 1.5f) return changed;
    int w = static_cast<int>(std::lround(f.w)), h = static_cast<int>(std::lround(f.h));
    if (t->sized && w == t->sized_w && h == t->sized_h) return changed;
    return settle_sized(*t, sprite, dst, w, h) || changed;
}

// The third draw in a row at one size decodes the picture again at that size; sizes that keep
// changing (an animation) are scaled while drawing.
bool Renderer::settle_sized(Texture& t, const rt::Sprite& sprite, rt::Rect dst, int w, int h) {
    if (w == t.asked_w && h == t.asked_h) ++t.asked_times;
    else t.asked_w = w, t.asked_h = h, t.asked_times = 1, t.sized_coming = {};
    auto* data = static_cast<const media::SpriteData*>(sprite.pixels.get());
    const bool from_file = !data || data->from_file;
    if (t.sized_coming.valid()) {
        if (t.sized_coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        media::SpriteImagePtr img;
        try {
            img = t.sized_coming.get();
        } catch (const std::exception&) {  // the decoding threads went away first
        }
        t.sized_coming = {};
        if (!img || img->pixels.width != w || img->pixels.height != h) return false;
        SDL_Texture* tex = upload(img->pixels, sprite.path);
        if (tex) take_sized(t, tex, w, h);
        return tex != nullptr;
    }
    if (t.asked_times != 3) return false;
    if (later_ && from_file && w <= 4096 && h <= 4096) {
        t.sized_coming = later_(sprite, {scale_, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))});
        return false;
    }
    SDL_Texture* tex = sized_texture(sprite, dst, w, h);
    if (!tex) return false;
    take_sized(t, tex, w, h);
    return true;
}

void Renderer::take_sized(Texture& t, SDL_Texture* tex, int w, int h) {
    if (t.sized) {
        SDL_DestroyTexture(t.sized);
        std::size_t old = static_cast<std::size_t>(t.sized_w) * t.sized_h * 4;
        *bytes_in_use_ -= old;
        t.bytes -= old;
    }
    t.bytes += static_cast<std::size_t>(w) * h * 4;
    t.sized = tex;
    t.sized_w = w;
    t.sized_h = h;
}

void Renderer::blit_sprite(const rt::Sprite& sprite, rt::Rect dst, rt::Color tint) {
    auto* t = static_cast<Texture*>(sprite.texture.get());
    if (!t || t->owner_id != life_.get() || !t->tex) return;
    SDL_FRect f = to_sdl(trimmed_part(sprite, dst, t->trim));
    // An opaque picture drawn untinted is a plain copy: no blending, and it hides what is under it.
    bool plain = t->opaque && channel(tint.a) == 255;
    auto prepare = [&](SDL_Texture* tex, SDL_ScaleMode mode) {
        SDL_SetTextureColorMod(tex, channel(tint.r), channel(tint.g), channel(tint.b));
        SDL_SetTextureAlphaMod(tex, channel(tint.a));
        SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        set_scale_mode(tex, mode);
    };
    auto copy = [&](SDL_Texture* tex, int w, int h, const std::vector<media::RowRun>& runs) {
        SDL_Rect d{static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)), w, h};
        SDL_FRect cover{float(d.x), float(d.y), float(w), float(h)};
        settle_canvas_for(plain && clips_.size() <= 1 ? &cover : nullptr);
        prepare(tex, SDL_ScaleModeNearest);  // pixel for pixel: the same picture, a quarter of the sampling
        copy_rows(tex, d, runs);
    };
    static const std::vector<media::RowRun> kWhole;
    if (std::fabs(f.w - t->w) < 1.5f && std::fabs(f.h - t->h) < 1.5f) return copy(t->tex, t->w, t->h, t->runs);
    int w = static_cast<int>(std::lround(f.w)), h = static_cast<int>(std::lround(f.h));
    if (t->sized && w == t->sized_w && h == t->sized_h) return copy(t->sized, w, h, kWhole);
    // Scaled while drawn: from the whole picture (its rows unfolded once, for a picture held as its runs).
    SDL_Texture* whole = t->runs.empty() ? t->tex : unfolded(*t);
    if (!whole) return;
    settle_canvas_for(nullptr);
    prepare(whole, SDL_ScaleModeLinear);
    SDL_RenderCopyF(r_, whole, nullptr, &f);
}

SDL_Texture* Renderer::unfolded(Texture& t) {
    if (t.unfolded || !t.tex) return t.unfolded;
    t.unfolded = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
    if (!t.unfolded) {
        kRenderLog.warn(std::string("cannot unfold a picture's rows: ") + SDL_GetError());
        return nullptr;
    }
    // Drawing into another texture forgets the frame's clip: it is set again after.
    SDL_Texture* target = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, t.unfolded);
    SDL_SetTextureColorMod(t.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.tex, 255);
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
    set_scale_mode(t.tex, SDL_ScaleModeNearest);
    copy_rows(t.tex, {0, 0, t.w, t.h}, t.runs);
    SDL_SetRenderTarget(r_, target);
    apply_clip();
    const std::size_t bytes = static_cast<std::size_t>(t.w) * t.h * 4;
    t.bytes += bytes;
    *bytes_in_use_ += bytes;
    return t.unfolded;
}

void Renderer::drop_unfolded(Texture& t) {
    if (!t.unfolded) return;
    SDL_DestroyTexture(t.unfolded);
    t.unfolded = nullptr;
    const std::size_t bytes = static_cast<std::size_t>(t.w) * t.h * 4;
    t.bytes -= bytes;
    *bytes_in_use_ -= bytes;
}

void Renderer::copy_rows(SDL_Texture* tex, SDL_Rect d, const std::vector<media::RowRun>& runs) {
    if (runs.empty()) return void(SDL_RenderCopy(r_, tex, nullptr, &d));
    // Each stored row stretched over its run: with the nearest texel, exactly the rows it stands for.
    // Cut to what shows here first: a stretch cut by the clip or the target's edge would be sampled
    // again from a source rectangle scaled to match, a row off.
    SDL_Rect shows{};
    SDL_RenderGetViewport(r_, &shows);
    shows.x = shows.y = 0;
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(r_, &clip);
        if (!SDL_IntersectRect(&shows, &clip, &shows)) return;
    }
    for (const media::RowRun& run : runs) {
        const SDL_Rect whole{d.x, d.y + run.first, d.w, run.count};
        SDL_Rect dst{};
        if (!SDL_IntersectRect(&whole, &shows, &dst)) continue;
        SDL_Rect src{dst.x - d.x, run.row, dst.w, 1};
        SDL_RenderCopy(r_, tex, &src, &dst);
    }
}

void set_scale_mode(SDL_Texture* tex, SDL_ScaleMode mode) {
    SDL_ScaleMode now{};
    if (SDL_GetTextureScaleMode(tex, &now) != 0 || now != mode) SDL_SetTextureScaleMode(tex, mode);
}

SDL_Texture* Renderer::sized_texture(const rt::Sprite& sprite, rt::Rect dst, int w, int h) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    media::SpriteImagePtr img =
        picture_again(sprite, {scale_, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))});
    if (!img || img->pixels.empty()) return nullptr;
    const media::Pixels& px = img->pixels;
    if (px.width == w && px.height == h) return upload(px, sprite.path);
    // Made in code, at its one size: scaled from its pixels.
    auto* data = static_cast<const media::SpriteData*>(sprite.pixels.get());
    if (data && !data->from_file) return upload(media::resample(px, {0, 0, px.width, px.height}, w, h), sprite.path);
    return nullptr;
}

void Renderer::copy_plain(const rt::Sprite& sprite, rt::Rect dst) {
    Texture* t = texture_for(sprite, dst);
    if (!t || !t->tex) return;
    SDL_FRect f = to_sdl(dst);
    SDL_Rect d{static_cast<int>(f.x), static_cast<int>(f.y), t->w, t->h};
    SDL_SetTextureBlendMode(t->tex, t->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    set_scale_mode(t->tex, SDL_ScaleModeNearest);  // as a bare program's textures (SDL's default)
    copy_rows(t->tex, d, t->runs);
}

std::vector<std::pair<int, int>> Renderer::texture_sizes(const rt::Sprite& sprite) const {
    auto* t = static_cast<const Texture*>(sprite.texture.get());
    std::vector<std::pair<int, int>> sizes;
    if (!t || t->owner_id != life_.get()) return sizes;
    if (t->tex) sizes.emplace_back(t->w, t->h);
    if (t->sized) sizes.emplace_back(t->sized_w, t->sized_h);
    return sizes;
}

void Renderer::fill_rect(rt::Rect dst, rt::Color c) {
    if (!drawing_ || c.a <= 0) return;
    if (phase_ == Phase::Immediate) immediate_.push_back({.kind = Op::Kind::Fill, .rect = dst, .color = c});
    if (pass_ == Pass::Settle) return;
    bool opaque = channel(c.a) == 255;
    SDL_FRect f = to_sdl(dst);
    settle_canvas_for(opaque && clips_.size() <= 1 ? &f : nullptr);
    SDL_SetRenderDrawBlendMode(r_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderFillRectF(r_, &f);
}

void Renderer::apply_clip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    rt::Rect c = clips_.back();
    SDL_FRect f = to_sdl(c);
    int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // nothing shows (an empty clip would mean no clip)
    SDL_RenderSetClipRect(r_, &r);
}

void Renderer::push_clip(rt::Rect r) {
    clips_.push_back(clips_.empty() ? r : media::intersect(clips_.back(), r));
    apply_clip();
}

void Renderer::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
    apply_clip();
}

void Renderer::set_backdrop(const rt::SpritePtr& sprite) {
    if (drawing_ && !backdrop_) backdrop_ = sprite;  // the first one drawn: the scene's, under any panel's
}

void Renderer::forget_letterbox() {
    if (bars_.tex) SDL_DestroyTexture(bars_.tex);
    bars_ = {};
}

void Renderer::draw_letterbox(rt::Rect canvas, int screen_w, rt::Color flat) {
    if (!drawing_) return;
    // Whole pixels up to the canvas's edge pixels, which the scene covers.
    int x0 = static_cast<int>(std::floor(canvas.x)), x1 = static_cast<int>(std::ceil(canvas.x + canvas.w));
    int y0 = static_cast<int>(std::floor(canvas.y)), y1 = static_cast<int>(std::ceil(canvas.y + canvas.h));
    std::vector<SDL_Rect> bars;  // SDL's y down
    if (x0 > 0) bars.push_back({0, 0, x0, screen_h_});
    if (x1 < screen_w) bars.push_back({x1, 0, screen_w - x1, screen_h_});
    if (y0 > 0) bars.push_back({0, screen_h_ - y0, screen_w, y0});
    if (y1 < screen_h_) bars.push_back({0, 0, screen_w, screen_h_ - y1});
    if (bars.empty()) return;
    // Made again for another backdrop, window or picture of the backdrop (decoded anew at another size).
    Texture* t = backdrop_ ? texture_for(*backdrop_, canvas) : nullptr;
    SDL_Texture* source = t ? t->tex : nullptr;
    bool same = bars_.tex && bars_.backdrop == backdrop_ && bars_.source == source && bars_.generation == generation_ &&
                bars_.w == screen_w && bars_.h == screen_h_ && bars_.canvas == canvas;
    if (!same) make_letterbox(canvas, screen_w, flat, t);
    SDL_RenderSetClipRect(r_, nullptr);
    for (const SDL_Rect& b : bars) {
        if (bars_.tex) {
            set_scale_mode(bars_.tex, SDL_ScaleModeNearest);
            SDL_RenderCopy(r_, bars_.tex, &b, &b);
        } else {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, channel(flat.r), channel(flat.g), channel(flat.b), 255);
            SDL_RenderFillRect(r_, &b);
        }
    }
    apply_clip();
}

// The backdrop is laid edge to edge away from the canvas, every other copy mirrored, so the picture
// runs on across each edge of the canvas as in a mirror; the veil keeps the bars quieter than the game.
void Renderer::make_letterbox(rt::Rect canvas, int screen_w, rt::Color flat, Texture* t) {
    forget_letterbox();
    bars_.backdrop = backdrop_;
    bars_.source = t ? t->tex : nullptr;
    bars_.generation = generation_;
    bars_.w = screen_w;
    bars_.h = screen_h_;
    bars_.canvas = canvas;
    bars_.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen_w, screen_h_);
    if (!bars_.tex) {
        kRenderLog.warn(std::string("cannot make the letterbox picture, the bars stay plain: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(bars_.tex, SDL_BLENDMODE_NONE);  // opaque: copied plainly into the bars
    // A backdrop held as its runs of rows is mirrored from its rows unfolded (made before the bars'
    // texture becomes the target).
    SDL_Texture* whole = !t ? nullptr : t->runs.empty() ? t->tex : unfolded(*t);
    SDL_Texture* target = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, bars_.tex);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, channel(flat.r), channel(flat.g), channel(flat.b), 255);
    SDL_RenderClear(r_);
    if (whole && canvas.w > 0 && canvas.h > 0) {
        const rt::Sprite& s = *backdrop_;
        SDL_SetTextureColorMod(whole, 255, 255, 255);
        SDL_SetTextureAlphaMod(whole, 255);
        set_scale_mode(whole, SDL_ScaleModeLinear);
        // One copy of the backdrop over `full`, mirrored or not, its trimmed part where it belongs.
        auto copy = [&](rt::Rect full, bool flip_x, bool flip_y) {
            float sx = full.w / s.width, sy = full.h / s.height;
            float left = flip_x ? s.width - t->trim.x - t->trim.w : t->trim.x;
            float top = flip_y ? s.height - t->trim.y - t->trim.h : t->trim.y;
            rt::Rect part{full.x + left * sx, full.y + full.h - (top + t->trim.h) * sy, t->trim.w * sx, t->trim.h * sy};
            // Whole-pixel edges, so neighbouring copies meet without a seam.
            SDL_FRect f = to_sdl(part);
            float l = std::round(f.x), r = std::round(f.x + f.w), u = std::round(f.y), d = std::round(f.y + f.h);
            f = {l, u, r - l, d - u};
            int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(r_, whole, nullptr, &f, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        };
        for (int k = 1; canvas.x - (k - 1) * canvas.w > 0; ++k)
            copy({canvas.x - k * canvas.w, canvas.y, canvas.w, canvas.h}, k % 2 == 1, false);
        for (int k = 1; canvas.x + k * canvas.w < screen_w; ++k)
            copy({canvas.x + k * canvas.w, canvas.y, canvas.w, canvas.h}, k % 2 == 1, false);
        for (int k = 1; canvas.y - (k - 1) * canvas.h > 0; ++k)
            copy({canvas.x, canvas.y - k * canvas.h, canvas.w, canvas.h}, false, k % 2 == 1);
        for (int k = 1; canvas.y + k * canvas.h < screen_h_; ++k)
            copy({canvas.x, canvas.y + k * canvas.h, canvas.w, canvas.h}, false, k % 2 == 1);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, channel(flat.r), channel(flat.g), channel(flat.b), channel(kLetterboxVeil));
        SDL_RenderFillRect(r_, nullptr);
    }
    SDL_SetRenderTarget(r_, target);
}

media::FontMetrics Renderer::font_metrics(int px, bool bold) {
    TTF_Font* f = fonts_.font(px, bold);
    if (!f) return {px * 0.8f, px * 0.2f, float(px)};
    return {float(TTF_FontAscent(f)), float(-TTF_FontDescent(f)), float(TTF_FontLineSkip(f))};
}

float Renderer::text_width(std::string_view utf8, int px, bool bold) {
    TTF_Font* f = fonts_.font(px, bold);
    if (!f || utf8.empty()) return 0;
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

void Renderer::draw_text(std::string_view utf8, int px, bool bold, rt::Vec2 top_left, rt::Color c) {
    if (!drawing_ || utf8.empty() || c.a <= 0) return;
    if (phase_ == Phase::Immediate)
        immediate_.push_back({.kind = Op::Kind::Text, .key = std::string(utf8), .w = px, .h = bold ? 1 : 0,
                              .rect = {top_left.x, top_left.y, 0, 0}, .color = c});
    if (!clips_.empty()) {
        // A line scrolled out of its view makes no picture (a long text has one for every line).
        const float h = float(fonts_.height(px, bold));
        const rt::Rect& clip = clips_.back();
        if (top_left.y - h >= clip.y + clip.h + 1 || top_left.y <= clip.y - 1) return;
    }
    const Fonts::Text* t = fonts_.text(r_, utf8, px, bold, frame_);
    if (!t || !t->texture || pass_ == Pass::Settle) return;
    settle_canvas_for(nullptr);
    SDL_SetTextureColorMod(t->texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t->texture, channel(c.a));
    SDL_Rect d{static_cast<int>(std::lround(top_left.x)), static_cast<int>(std::lround(screen_h_ - top_left.y)), t->w, t->h};
    set_scale_mode(t->texture, SDL_ScaleModeNearest);
    SDL_RenderCopy(r_, t->texture, nullptr, &d);
}

}  // namespace sdl
