/*
 * Reads the drawn frame back from the engine's backend and scales it to 8-bit RGB. The screen and
 * display come back as finished RGB, while the canvas is kept as ARGB pixels with a row scaler
 * over them, so rows can be made later, on another thread if need be. Failed reads are logged and
 * give empty pictures.
 */
#include "platform/media/Picture.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
const rt::Logger kLog{"media"};
}  // namespace

namespace media {

namespace {

using Readback = bool (rt::FrameBackend::*)(std::vector<std::uint8_t>&, int&, int&);

// One readback of the frame just drawn; an empty picture, logged, when the backend cannot give it.
Picture read_back(rt::Engine& engine, Readback read, const char* failure) {
    Picture p;
    auto* backend = engine.backend();
    if (!backend || !(backend->*read)(p.rgb, p.width, p.height)) {
        kLog.warn(failure);
        return {};
    }
    return p;
}

}  // namespace

Picture read_screen(rt::Engine& engine) {
    return read_back(engine, &rt::FrameBackend::read_screen_rgb, "the screen cannot be read");
}

Picture read_display(rt::Engine& engine) {
    return read_back(engine, &rt::FrameBackend::read_display_rgb, "the display cannot be read");
}

ScaledPicture read_canvas(rt::Engine& engine) {
    Pixels read;
    auto* backend = engine.backend();
    // Into picture memory: a fresh 8 MiB buffer from the ordinary allocator would cost the frame
    // thousands of page faults.
    auto room = [&read](int w, int h) {
        // The backend calls this with the size it will deliver and writes into the returned
        // buffer, so `read` must stay in place until the call returns.
        read = Pixels::unfilled(w, h);
        return read.argb.data();
    };
    ScaledPicture photo;
    // The result has the canvas size whatever size was read; the difference is made up when rows
    // are produced.
    if (backend && backend->read_canvas_argb(room))
        photo = ScaledPicture(std::move(read), static_cast<int>(rt::kCanvasWidth), static_cast<int>(rt::kCanvasHeight));
    if (photo.empty()) kLog.warn("the game's picture cannot be read");
    return photo;
}

// --- scaling, one row at a time

ScaledRows::ScaledRows(const std::uint32_t* argb, int w, int h, int out_w, int out_h) {
    // Unusable input leaves the scaler empty, which rgb_picture() checks before asking for rows.
    // The pixels are borrowed and must outlive this object.
    if (!argb || w <= 0 || h <= 0 || out_w <= 0 || out_h <= 0) return;
    argb_ = argb;
    w_ = w;
    h_ = h;
    out_w_ = out_w;
    out_h_ = out_h;
    // Equal sizes leave the tap tables empty, which row() takes as the sign to copy pixels without
    // blending.
    if (w == out_w && h == out_h) return;
    // Bilinear in 8-bit fixed point: each output column's and row's two source columns and rows and
    // the weight of the second, computed once for all rows.
    tx_ = taps(w, out_w);
    ty_ = taps(h, out_h);
}

std::vector<ScaledRows::Tap> ScaledRows::taps(int src, int out) {
    std::vector<Tap> t(out);
    double ratio = double(src) / out;
    for (int o = 0; o < out; ++o) {
        // Maps pixel centres and clamps at the edges. From 4 pixels to 2, output 0 lands on 0.5
        // and blends pixels 0 and 1 with weight 128 of 256; output 1 lands on 2.5 and blends 2 and
        // 3.
        double c = std::clamp((o + 0.5) * ratio - 0.5, 0.0, double(src - 1));
        int a = static_cast<int>(c);
        t[o] = {a, std::min(a + 1, src - 1), static_cast<std::uint32_t>((c - a) * 256 + 0.5)};
    }
    return t;
}

// Writes out_w_ * 3 bytes in red, green, blue order and drops alpha; y must lie within the output
// height. It changes no member, so rows can be asked for in any order.
void ScaledRows::row(int y, std::uint8_t* out) const {
    if (tx_.empty()) {
        const std::uint32_t* in = argb_ + static_cast<std::size_t>(y) * w_;
        for (int x = 0; x < out_w_; ++x) {
            std::uint32_t v = in[x];
            out[x * 3] = static_cast<std::uint8_t>(v >> 16);
            out[x * 3 + 1] = static_cast<std::uint8_t>(v >> 8);
            out[x * 3 + 2] = static_cast<std::uint8_t>(v);
        }
        return;
    }
    auto ch = [](std::uint32_t v, int shift) { return (v >> shift) & 0xff; };
    const std::uint32_t* r0 = argb_ + static_cast<std::size_t>(ty_[y].a) * w_;
    const std::uint32_t* r1 = argb_ + static_cast<std::size_t>(ty_[y].b) * w_;
    std::uint32_t fy = ty_[y].f;
    for (int x = 0; x < out_w_; ++x) {
        const Tap& t = tx_[x];
        std::uint32_t p00 = r0[t.a], p01 = r0[t.b], p10 = r1[t.a], p11 = r1[t.b];
        for (int k = 0; k < 3; ++k) {
            int shift = 16 - 8 * k;
            std::uint32_t top = ch(p00, shift) * (256 - t.f) + ch(p01, shift) * t.f;
            std::uint32_t bottom = ch(p10, shift) * (256 - t.f) + ch(p11, shift) * t.f;
            // Both weights are out of 256, so the sum is scaled by 65536; adding 32768 rounds to
            // nearest. Full white gives 255 * 65536 + 32768, which fits 32 bits and shifts back to
            // 255.
            out[x * 3 + k] = static_cast<std::uint8_t>((top * (256 - fy) + bottom * fy + 32768) >> 16);
        }
    }
}

Picture rgb_picture(const std::uint32_t* argb, int w, int h, int out_w, int out_h) {
    ScaledRows rows(argb, w, h, out_w, out_h);
    Picture p;
    if (rows.empty()) return p;
    p.width = out_w;
    p.height = out_h;
    p.rgb.resize(static_cast<std::size_t>(out_w) * out_h * 3);
    for (int y = 0; y < out_h; ++y) rows.row(y, &p.rgb[static_cast<std::size_t>(y) * out_w * 3]);
    return p;
}

// --- the photo

ScaledPicture::ScaledPicture(Pixels read, int out_w, int out_h) : read_(std::move(read)) {
    // A buffer shorter than its stated size leaves rows_ empty, so no row can read past its end.
    if (read_.empty() || read_.argb.size() < static_cast<std::size_t>(read_.width) * read_.height) return;
    rows_ = ScaledRows(read_.argb.data(), read_.width, read_.height, out_w, out_h);
}

// rows_ points into the pixels read_ owns, so both move together and the source is left with
// neither. This relies on a moved Pixels keeping its buffer at the same address.
ScaledPicture::ScaledPicture(ScaledPicture&& other) noexcept
    : read_(std::exchange(other.read_, {})), rows_(std::exchange(other.rows_, {})) {}

ScaledPicture& ScaledPicture::operator=(ScaledPicture&& other) noexcept {
    if (this != &other) {
        read_ = std::exchange(other.read_, {});
        rows_ = std::exchange(other.rows_, {});
    }
    return *this;
}

// Scales every row into one new buffer and keeps the pixels read, so it can be called again.
Picture ScaledPicture::whole() const {
    return rgb_picture(read_.argb.data(), read_.width, read_.height, width(), height());
}

}  // namespace media
