#pragma once
// Drawing helpers shared by every sprite family: colours, friendly shapes, gradients, patterns, text,
// and the PNG writer.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(Rgb c, double t) { return mix(c, hex(0x2a1630), t); }
Rgb grey(Rgb c, double t);  // towards its own luminance (desaturate)
// The colour darkened just enough that white words on it reach `ratio` of WCAG's contrast.
Rgb deep_for_white(Rgb c, double ratio);

void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths (they only build the path; fill or stroke afterwards).
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double rot = -1.5707963);
void heart(cairo_t* cr, double cx, double cy, double size);  // size = width
void flower(cairo_t* cr, double cx, double cy, double r, int petals, double rot = 0);
// A ribbon bow centred on (x, y), s = half its width, filled and outlined with `line` width.
void bow(cairo_t* cr, double x, double y, double s, Rgb c, double line = 5);
struct Pt {
    double x, y;
};
// A closed smooth path through the points (Catmull-Rom turned into Bezier curves).
void smooth_closed(cairo_t* cr, const std::vector<Pt>& p);
void smooth_open(cairo_t* cr, const std::vector<Pt>& p);
// A filled stroke along a polyline whose width goes from w0 to w1 (tapered brows, lashes, strands).
void tapered(cairo_t* cr, const std::vector<Pt>& p, double w0, double w1);

// Fill the current path with a top-to-bottom gradient, keep the path.
void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void fill_rgrad(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double a_in = 1, double a_out = 1);
// Outline the current path (keeps it).
void outline(cairo_t* cr, Rgb c, double w, double alpha = 1.0);
// Fill a flat colour, keep the path.
void fill(cairo_t* cr, Rgb c, double alpha = 1.0);

// Patterns painted over a clip that the caller has set: a region (x, y, w, h) is covered.
enum class Pattern { Plain, Dots, Stripes, VStripes, Diagonal, Checks, Flowers, Hearts, Stars, Zigzag };
void pattern(cairo_t* cr, Pattern p, Rgb accent, double x, double y, double w, double h, double scale = 1.0);

// Centred text in Andika.
void text(cairo_t* cr, std::string_view s, double cx, double cy, double size, Rgb fill, bool bold = true,
          Rgb outline_col = {}, double outline_w = 0);
double text_width(cairo_t* cr, std::string_view s, double size, bool bold = true);

// Drop shadow under whatever `draw` paints (offset and softened by a few stacked copies).
void soft_shadow(cairo_t* cr, const std::function<void()>& path, double dy, double alpha);

// PNG out: straight-alpha RGBA, fast zlib settings.
bool write_png(cairo_surface_t* s, const std::string& file);
// A sprite's PNG, and its half-size copy at `half_file`: shrunk by two exactly as the game shrinks the
// full file when it draws at half the art's size, and marked with the full file it was made from.
bool write_sprite_png(cairo_surface_t* s, const std::string& file, const std::string& half_file);

// Bounding box of the pixels with alpha above a threshold; false when empty.
bool alpha_bbox(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1);

// Paint `src` scaled to fit (keeping its aspect) into the box, centred.
void paint_fitted(cairo_t* cr, cairo_surface_t* src, double bx, double by, double bw, double bh, bool crop_to_content,
                  double max_scale = 8.0);

}  // namespace artgen
