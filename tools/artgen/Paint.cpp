/*
 * Cairo drawing helpers, plus the code that writes finished surfaces to PNG files. The shape
 * functions only append to the context's current path, and the fill and outline functions paint
 * that path and keep it, so one shape can take several coats; callers start a new path before an
 * unrelated shape. Patterns, text, shadows and bows paint by themselves and leave the path empty.
 * For output, premultiplied cairo rows are turned into straight-alpha words, passed one by one to
 * the PNG writer and, for sprites, also to a shrinker whose result becomes a second, marked file.
 */
#include "Paint.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/media/HalfArt.h"
#include "platform/media/Pixels.h"

namespace artgen {

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb grey(Rgb c, double t) {
    // The weights add up to 1, so a neutral colour keeps its value and t = 1 gives a grey of the
    // same luma: pure red (1, 0, 0) becomes 0.3 in all channels.
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, {l, l, l}, t);
}

// Darkens c just until white text on it reaches the contrast `ratio`, by the WCAG formula (white's
// luminance 1 + 0.05, over the colour's + 0.05). A colour that already reaches it comes back
// unchanged; white on white gives 1.05 / 1.05 = 1.
Rgb deep_for_white(Rgb c, double ratio) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    auto white_on = [&](Rgb k) { return 1.05 / (0.2126 * lin(k.r) + 0.7152 * lin(k.g) + 0.0722 * lin(k.b) + 0.05); };
    Rgb out = c;
    // Darkening starts from c and not from the last result, so the steps of 0.02 do not compound.
    // The bound on t ends the loop even for a ratio that no colour can reach, such as one above
    // 21.
    for (double t = 0.02; white_on(out) < ratio && t <= 1; t += 0.02) out = darken(c, t);
    return out;
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius larger than half a side would make the corner arcs overlap. A 100 x 16 bar with r =
    // 18 gets r = 8 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, the first arc would be joined by a line to the point where the
    // previous shape ended. The straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Scaling by zero gives a matrix that cannot be inverted, which would put the whole context
    // into a lasting error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path is not part of the saved state, so it survives the restore. Undoing the scale
    // before the caller strokes keeps the line width even all round.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double rot) {
    // Rounded star: corners softened with short curves so it looks friendly.
    std::vector<Pt> p;
    // Corners alternate between r_out (even i) and r_in (odd i), half a point's angle apart,
    // beginning with a tip at angle rot.
    for (int i = 0; i < points * 2; ++i) {
        double a = rot + i * M_PI / points;
        double r = (i % 2 == 0) ? r_out : r_in;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    cairo_new_sub_path(cr);
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        // Share of the edge given up to the rounding at this corner: tips (even i) are cut back by
        // 12 percent, inner corners by 5. The curve runs from b0 to b1 with both control points on
        // the corner itself.
        double k = (i % 2 == 0) ? 0.12 : 0.05;
        Pt b0{b.x + (a.x - b.x) * k, b.y + (a.y - b.y) * k};
        Pt b1{b.x + (c.x - b.x) * k, b.y + (c.y - b.y) * k};
        if (i == 0)
            cairo_move_to(cr, b0.x, b0.y);
        else
            cairo_line_to(cr, b0.x, b0.y);
        cairo_curve_to(cr, b.x, b.y, b.x, b.y, b1.x, b1.y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    // The sides touch cx - s and cx + s, so the heart is exactly `size` wide. It is not centred by
    // height: the tip lies 0.95 s below cy, the notch 0.45 s above it.
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 1.0, cy + s * 0.25, cx - s * 1.0, cy - s * 0.25);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.75, cx - s * 0.3, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.95, cx + s * 1.0, cy - s * 0.75, cx + s * 1.0, cy - s * 0.25);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Adds the petals only; a caller that wants a centre paints it afterwards. Petals of radius 0.45 r
// sit 0.55 r from the middle, so the flower reaches out to r.
void flower(cairo_t* cr, double cx, double cy, double r, int petals, double rot) {
    for (int i = 0; i < petals; ++i) {
        double a = rot + i * 2 * M_PI / petals;
        ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45, r * 0.45);
    }
}

// Catmull-Rom spline through all the points, added as one cubic Bezier per segment. Fewer than two
// points add nothing.
static void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
    const size_t n = p.size();
    if (n < 2) return;
    // Neighbour lookup past the ends: a closed curve wraps round, an open one repeats its end
    // point. With 5 points, index -1 gives 4 when closed and 0 when open. The index is signed
    // because -1 as a size_t would be a huge number.
    auto at = [&](long i) -> Pt {
        if (closed) return p[(i % (long)n + (long)n) % (long)n];
        return p[std::clamp<long>(i, 0, (long)n - 1)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Pt p0 = at((long)i - 1), p1 = at((long)i), p2 = at((long)i + 1), p3 = at((long)i + 2);
        // The spline's tangent at a point is half the distance between its neighbours, and a
        // Bezier control point lies a third of the tangent away, hence the division by 6.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}
void smooth_closed(cairo_t* cr, const std::vector<Pt>& p) { catmull(cr, p, true); }
void smooth_open(cairo_t* cr, const std::vector<Pt>& p) { catmull(cr, p, false); }

// Adds the outline of a brush stroke along p, to be filled: w0 is the full width at the first
// point, w1 at the last. At the middle one of 5 points, widths 10 and 2 give 6, so 3 to either
// side.
void tapered(cairo_t* cr, const std::vector<Pt>& p, double w0, double w1) {
    const size_t n = p.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[i == 0 ? 0 : i - 1], b = p[i == n - 1 ? n - 1 : i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Neighbours on the same spot give no direction. Dividing by 1 makes the offset zero there
        // instead of producing NaN.
        if (l < 1e-9) l = 1;
        double t = double(i) / double(n - 1);
        double w = (w0 + (w1 - w0) * t) / 2;
        double nx = -dy / l * w, ny = dx / l * w;
        left.push_back({p[i].x + nx, p[i].y + ny});
        right.push_back({p[i].x - nx, p[i].y - ny});
    }
    std::vector<Pt> all = left;
    // The right side is added backwards so that the outline runs up one side and down the other
    // without crossing itself.
    all.insert(all.end(), right.rbegin(), right.rend());
    smooth_closed(cr, all);
}

// y0 and y1 are in user space and need not match the shape; beyond them the end colours continue.
// The path is kept, so an outline can follow.
void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own for as long as the gradient
    // is its source.
    cairo_pattern_destroy(g);
}

void fill_rgrad(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double a_in, double a_out) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, a_in);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, a_out);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// The stroke is centred on the path, so half of w lies outside the shape and half covers the fill,
// which is why it goes on after the fill. Width, join and cap stay set on the context.
void outline(cairo_t* cr, Rgb c, double w, double alpha) {
    set(cr, c, alpha);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void fill(cairo_t* cr, Rgb c, double alpha) {
    set(cr, c, alpha);
    cairo_fill_preserve(cr);
}

// Tiles the box with a motif in `accent`, scaled by s, which must be above zero or the loops would
// not advance. Motifs run over the edges so that no gap shows there, so the caller clips to the
// shape first. The caller's current path is lost.
void pattern(cairo_t* cr, Pattern p, Rgb accent, double x, double y, double w, double h, double s) {
    cairo_save(cr);
    set(cr, accent);
    cairo_new_path(cr);
    switch (p) {
        case Pattern::Plain:
            break;
        case Pattern::Dots: {
            // Odd rows shift by half a step and rows are 0.87 of a step apart, close to the height
            // of an equilateral triangle, so neighbouring dots are about equally far apart.
            double step = 26 * s;
            int row = 0;
            for (double yy = y; yy < y + h + step; yy += step * 0.87, ++row)
                for (double xx = x + (row % 2) * step / 2; xx < x + w + step; xx += step) ellipse(cr, xx, yy, 5 * s, 5 * s);
            cairo_fill(cr);
            break;
        }
        case Pattern::Stripes:
            for (double yy = y; yy < y + h; yy += 28 * s) cairo_rectangle(cr, x, yy, w, 11 * s);
            cairo_fill(cr);
            break;
        case Pattern::VStripes:
            for (double xx = x; xx < x + w; xx += 26 * s) cairo_rectangle(cr, xx, y, 10 * s, h);
            cairo_fill(cr);
            break;
        case Pattern::Diagonal:
            cairo_set_line_width(cr, 9 * s);
            // A line moves left by h on its way down, so d must run to w + h before the bottom
            // right corner is covered.
            for (double d = -h; d < w + h; d += 28 * s) {
                cairo_move_to(cr, x + d, y);
                cairo_line_to(cr, x + d - h, y + h);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Checks: {
            double step = 24 * s;
            // The two sets of bands are filled separately so that they add up where they cross:
            // 0.45 + 0.55 * 0.45 is about 0.70. In a single fill the crossings would look like the
            // rest.
            cairo_set_source_rgba(cr, accent.r, accent.g, accent.b, 0.45);
            for (double yy = y; yy < y + h; yy += step * 2) cairo_rectangle(cr, x, yy, w, step);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, accent.r, accent.g, accent.b, 0.45);
            for (double xx = x; xx < x + w; xx += step * 2) cairo_rectangle(cr, xx, y, step, h);
            cairo_fill(cr);
            break;
        }
        case Pattern::Flowers: {
            double step = 48 * s;
            int row = 0;
            for (double yy = y + 10 * s; yy < y + h + step; yy += step * 0.8, ++row)
                for (double xx = x + (row % 2) * step / 2; xx < x + w + step; xx += step) {
                    set(cr, accent);
                    // Petals and centre differ in colour, so a flower is painted at once instead
                    // of being gathered into one big path like the dots.
                    flower(cr, xx, yy, 12 * s, 5, row * 0.4);
                    cairo_fill(cr);
                    set(cr, hex(0xffe066));
                    ellipse(cr, xx, yy, 4 * s, 4 * s);
                    cairo_fill(cr);
                }
            break;
        }
        case Pattern::Hearts: {
            double step = 42 * s;
            int row = 0;
            for (double yy = y + 10 * s; yy < y + h + step; yy += step * 0.8, ++row)
                for (double xx = x + (row % 2) * step / 2; xx < x + w + step; xx += step) heart(cr, xx, yy, 16 * s);
            cairo_fill(cr);
            break;
        }
        case Pattern::Stars: {
            double step = 46 * s;
            int row = 0;
            for (double yy = y + 10 * s; yy < y + h + step; yy += step * 0.8, ++row)
                for (double xx = x + (row % 2) * step / 2; xx < x + w + step; xx += step)
                    star(cr, xx, yy, 10 * s, 4.5 * s, 5);
            cairo_fill(cr);
            break;
        }
        case Pattern::Zigzag:
            cairo_set_line_width(cr, 7 * s);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            for (double yy = y; yy < y + h; yy += 34 * s) {
                cairo_move_to(cr, x, yy);
                int i = 0;
                for (double xx = x; xx < x + w + 20 * s; xx += 14 * s, ++i) cairo_line_to(cr, xx, yy + ((i % 2) ? 9 : -9) * s);
                cairo_stroke(cr);
            }
            break;
    }
    cairo_restore(cr);
}

// Measuring and drawing both choose the font here, so text_width matches what text draws.
static void select_font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double text_width(cairo_t* cr, std::string_view s, double size, bool bold) {
    cairo_save(cr);
    select_font(cr, size, bold);
    cairo_text_extents_t e;
    // Cairo needs a terminated string, which a string_view does not promise.
    std::string str(s);
    cairo_text_extents(cr, str.c_str(), &e);
    cairo_restore(cr);
    // The advance includes the space around the glyphs, so it is the width text centres by, not
    // that of the visible ink.
    return e.x_advance;
}

void text(cairo_t* cr, std::string_view s, double cx, double cy, double size, Rgb fillc, bool bold, Rgb oc, double ow) {
    cairo_save(cr);
    select_font(cr, size, bold);
    std::string str(s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double x = cx - e.x_advance / 2;
    // Centres by the font's own ascent and descent, not by the letters present, so labels with and
    // without descenders share a baseline. With ascent 30, descent 10 and size 32, the baseline
    // lies 10 - 1.28 = 8.72 below cy.
    double y = cy + (fe.ascent - fe.descent) / 2 - size * 0.04;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, str.c_str());
    // The outline goes first and the fill then covers its inner half, so letters keep their full
    // weight and ow / 2 shows around them.
    if (ow > 0) {
        set(cr, oc);
        cairo_set_line_width(cr, ow);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(cr, fillc);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Lays three translucent copies over each other, widest first, to fake a blur. `path` runs three
// times and must add the same shape to this same context each time.
void soft_shadow(cairo_t* cr, const std::function<void()>& path, double dy, double alpha) {
    cairo_save(cr);
    for (int i = 3; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0, dy);
        cairo_new_path(cr);
        path();
        cairo_set_source_rgba(cr, 0.25, 0.1, 0.3, alpha / 3);
        // Widths 15, 10 and 5 reach 7.5, 5 and 2.5 beyond the shape, so the outer rim gets one
        // coat and the part next to the shape three.
        cairo_set_line_width(cr, i * 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

namespace {

// Row y of a cairo surface as straight-alpha 0xAARRGGBB words, as the game reads them back from the
// PNG file (cairo stores premultiplied colour).
void straight_row(cairo_surface_t* s, int y, uint32_t* out) {
    const int w = cairo_image_surface_get_width(s);
    const uint32_t* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s));
    for (int x = 0; x < w; ++x) {
        uint32_t p = src[x];
        unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a != 0 && a != 255) {
            // Undoes the premultiplication, rounding to nearest: red 64 at alpha 128 gives (16320
            // + 64) / 128 = 128. The cap stops a channel above its alpha from spilling into the
            // next byte.
            r = std::min((r * 255 + a / 2) / a, 255u);
            g = std::min((g * 255 + a / 2) / a, 255u);
            b = std::min((b * 255 + a / 2) / a, 255u);
        } else if (a == 0) {
            r = g = b = 0;
        }
        out[x] = a << 24 | r << 16 | g << 8 | b;
    }
}

// Writes a w x h picture as an 8-bit RGBA PNG, whole or not at all (through FILE.tmp). row(y) hands
// row y as straight-alpha 0xAARRGGBB words; a `mark` goes into a text chunk ahead of the pixels.
bool write_rgba(const std::string& file, int w, int h, const std::function<const uint32_t*(int)>& row, const std::string* mark = nullptr) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string tmp = file + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> bytes(size_t(w) * 4);
    // libpng reports errors by jumping back here, so the half-written temporary file is closed and
    // removed at this one place.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::filesystem::remove(tmp);
        return false;
    }
    png_init_io(png, f);
    // Both settings are lossless: they affect file size and writing time, not the pixels.
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_text text{};
    if (mark) {
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = const_cast<char*>(media::kHalfMarkKeyword);
        text.text = const_cast<char*>(mark->c_str());
        text.text_length = mark->size();
        // Has to come before png_write_info, which writes the chunks that precede the image data.
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // Rows are requested once each, from top to bottom, and used up before the next request,
        // so callers may reuse one buffer.
        const uint32_t* src = row(y);
        for (int x = 0; x < w; ++x) {
            unsigned char* d = &bytes[size_t(x) * 4];
            // PNG wants the bytes as R, G, B, A: 0x80FF4020 is stored as FF 40 20 80.
            d[0] = (unsigned char)(src[x] >> 16);
            d[1] = (unsigned char)(src[x] >> 8);
            d[2] = (unsigned char)src[x];
            d[3] = (unsigned char)(src[x] >> 24);
        }
        png_write_row(png, bytes.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show up only here; the rename
    // therefore waits for it.
    bool ok = std::fclose(f) == 0;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) std::filesystem::remove(tmp, ec);
    return ok && !ec;
}

}  // namespace

bool write_png(cairo_surface_t* s, const std::string& file) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    std::vector<uint32_t> row(size_t(cairo_image_surface_get_width(s)));
    return write_rgba(file, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), [&](int y) {
        straight_row(s, y, row.data());
        return row.data();
    });
}

// Writes the full picture and then a smaller copy carrying a mark taken from the full file. A
// false result can still leave the full file in place, when only the second step failed.
bool write_sprite_png(cairo_surface_t* s, const std::string& file, const std::string& half_file) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    // The game's own shrinker, fed the very rows the full file holds.
    media::RowShrinker shrink(w, h, 2);
    // The shrinker gets its rows while the full file is being written, so the picture is converted
    // only once.
    bool ok = write_rgba(file, w, h, [&](int y) {
        straight_row(s, y, row.data());
        shrink.add_row(row.data());
        return row.data();
    });
    if (!ok) return false;
    // Marked with the full file as it now lies on disk.
    auto mark = media::full_file_mark(std::filesystem::path(file));
    media::Pixels half = shrink.take();
    return mark && write_rgba(half_file, half.width, half.height, [&](int y) { return &half.argb[size_t(y) * half.width]; }, &*mark);
}

// Finds the box around pixels with alpha above 8 of 255, so the faintest edge haze does not count.
// Bounds are inclusive: the width is x1 - x0 + 1. With nothing visible it returns false and leaves
// x1 and y1 at -1.
bool alpha_bbox(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    x0 = w;
    y0 = h;
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((src[x] >> 24) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    return x1 >= 0;
}

// Draws src centred in the box at its own proportions, enlarged at most max_scale times; with
// `crop`, its transparent margins are ignored. A 100 x 50 picture in a 200 x 200 box with a limit
// of 3 gets k = 2 and starts 50 below the top. The current path should be empty, as the last fill
// would include it.
void paint_fitted(cairo_t* cr, cairo_surface_t* src, double bx, double by, double bw, double bh, bool crop, double max_scale) {
    int x0 = 0, y0 = 0, x1 = cairo_image_surface_get_width(src) - 1, y1 = cairo_image_surface_get_height(src) - 1;
    if (crop && !alpha_bbox(src, x0, y0, x1, y1)) return;
    double sw = x1 - x0 + 1, sh = y1 - y0 + 1;
    double k = std::min({bw / sw, bh / sh, max_scale});
    cairo_save(cr);
    cairo_translate(cr, bx + (bw - sw * k) / 2, by + (bh - sh * k) / 2);
    cairo_scale(cr, k, k);
    // A source is tied to the transform in force when it is set, so this follows the scaling. The
    // shift brings the visible part's corner to the origin, where the rectangle cuts it out.
    cairo_set_source_surface(cr, src, -x0, -y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Both loops start and end at (x, y) in one path, and the knot is painted last to cover the point
// where they meet. s scales the bow but not `line`, the outline's width.
void bow(cairo_t* cr, double x, double y, double s, Rgb c, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.7, x - s * 1.2, y - s * 0.5, x - s * 1.1, y);
    cairo_curve_to(cr, x - s * 1.2, y + s * 0.5, x - s * 0.6, y + s * 0.7, x, y);
    cairo_curve_to(cr, x + s * 0.6, y - s * 0.7, x + s * 1.2, y - s * 0.5, x + s * 1.1, y);
    cairo_curve_to(cr, x + s * 1.2, y + s * 0.5, x + s * 0.6, y + s * 0.7, x, y);
    cairo_close_path(cr);
    fill(cr, c);
    outline(cr, darken(c, 0.4), line);
    cairo_new_path(cr);
    ellipse(cr, x, y, s * 0.28, s * 0.3);
    fill(cr, lighten(c, 0.3));
    outline(cr, darken(c, 0.4), line);
    cairo_new_path(cr);
}

}  // namespace artgen
