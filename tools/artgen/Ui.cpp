// Screen art: backgrounds, logo, buttons, level cards, panels, controls, particles and test adverts.

#include <cmath>

#include "Art.h"
#include "Doll.h"
#include "Paint.h"
#include "doll/ResourcePaths.h"
#include "scenes/ArtPaths.h"

namespace artgen {

namespace {

// Builds the drawing half of the interface pictures as cairo code and queues it as jobs.
// add_ui_jobs pairs a path, a pixel size and a family with a drawing function or a small lambda,
// and the drawing itself waits until a job's function is called with a context. The functions
// paint back to front in pixel coordinates, so the order of their calls is the stacking order.
// They have the current path and the graphics state of one cairo_t in common: fill and outline
// helpers are chained on a path, which is then cleared with cairo_new_path, and clips or
// transforms are bracketed by save and restore. Coordinates are mostly fixed numbers, so a size
// given to add_ui_jobs has to agree with those in its drawing function.
constexpr double SW = 1080, SH = 1920;

// Stores the drawing function without running it. The path is copied into a string of the job's
// own, so the view passed in need not outlive the call, but whatever `draw` captures must still be
// valid when the job runs.
void add(Jobs& jobs, std::string_view path, int w, int h, const char* family, std::function<void(cairo_t*)> draw) {
    Job j;
    j.path = std::string(path);
    j.w = w;
    j.h = h;
    j.family = family;
    j.draw = std::move(draw);
    jobs.push_back(std::move(j));
}

// `s` scales the offsets and radii together, so the shape stays the same at any size; x, y is the
// middle of the main puff. The four ellipses go into one path and are filled once: with a separate
// fill for each, a translucent cloud would show denser patches where they overlap.
void soft_cloud(cairo_t* cr, double x, double y, double s, double a) {
    cairo_new_path(cr);
    ellipse(cr, x, y, 110 * s, 60 * s);
    ellipse(cr, x - 90 * s, y + 18 * s, 74 * s, 46 * s);
    ellipse(cr, x + 95 * s, y + 14 * s, 80 * s, 50 * s);
    ellipse(cr, x + 20 * s, y - 40 * s, 74 * s, 56 * s);
    set(cr, hex(0xFFFFFF), a);
    cairo_fill(cr);
}

// Scatters stars without a random generator, so the same arguments give the same picture on each
// run. `seed` shifts the positions along the sequence but leaves the sizes alone.
void sparkles(cairo_t* cr, int count, double w, double h, Rgb c, double alpha, int seed) {
    for (int i = 0; i < count; ++i) {
        // The products wrap at the edges of the area. With seed 5 on 1080 x 1920, star 0 gets x =
        // 1388.5 - 1080 = 308.5 and y = 2096.5 - 1920 = 176.5.
        double x = std::fmod((i + seed) * 277.7, w), y = std::fmod((i + seed) * 419.3, h);
        // The outer radius runs from 10 to just under 28. Only the centre is kept inside w x h, so
        // a star near the edge can stick out by its radius.
        double r = 10 + std::fmod(i * 7.3, 18);
        cairo_new_path(cr);
        star(cr, x, y, r, r * 0.32, 4);
        set(cr, c, alpha);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------------------------------------
// Backgrounds, 1080 x 1920.

void bg_cover(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, hex(0xFFC6E2), hex(0xFFE9D6));
    cairo_new_path(cr);
    const uint32_t bands[] = {0xFF9AA8, 0xFFCB8A, 0xFFF09A, 0xA8EC9A, 0x9AD2FF, 0xCDA8FF};
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        // Half circles from the left over the top to the right, since y grows downwards. The
        // radius falls from 760 to 530 in steps of 46 while the stroke is 48 wide, so neighbouring
        // bands overlap by 2 pixels and no background shows between them.
        cairo_arc(cr, SW / 2, 1500, 760 - k * 46, M_PI, 2 * M_PI);
        outline(cr, hex(bands[k]), 48, 0.75);
    }
    // These two large clouds are painted after the rainbow so that they cover the area where its
    // bands come down at the sides.
    soft_cloud(cr, 140, 1480, 1.6, 0.95);
    soft_cloud(cr, 940, 1480, 1.6, 0.95);
    soft_cloud(cr, 250, 260, 1.0, 0.8);
    soft_cloud(cr, 860, 420, 0.8, 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        // x wraps within the screen width and y stays between 700 and 1800, which keeps the hearts
        // out of the upper part of the cover.
        double x = std::fmod(i * 233.0 + 60, SW), y = 700 + std::fmod(i * 377.0, 1100);
        heart(cr, x, y, 30 + (i % 4) * 12);
        set(cr, i % 2 ? hex(0xFFFFFF) : hex(0xFF8CC0), 0.5);
        cairo_fill(cr);
    }
    // The floor is painted after the hearts, so it covers what they have below 1700.
    cairo_rectangle(cr, 0, 1700, SW, 220);
    fill_vgrad(cr, 1700, SH, hex(0xFFD6EA), hex(0xFFB8D8));
    cairo_new_path(cr);
    sparkles(cr, 26, SW, SH, hex(0xFFFFFF), 0.9, 3);
}

void bg_levels(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, hex(0xD9C8FF), hex(0xFFD9EC));
    cairo_new_path(cr);
    pattern(cr, Pattern::Stars, hex(0xFFFFFF), 0, 0, SW, SH, 2.2);
    soft_cloud(cr, 180, 300, 1.1, 0.7);
    soft_cloud(cr, 900, 560, 0.9, 0.7);
    soft_cloud(cr, 200, 1650, 1.3, 0.8);
    soft_cloud(cr, 880, 1760, 1.3, 0.8);
    // a dotted path that winds behind the level cards
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 1500);
    cairo_curve_to(cr, 600, 1400, 900, 1200, 600, 1000);
    cairo_curve_to(cr, 300, 800, 200, 600, 540, 450);
    // A 2 pixel dash and a 40 pixel gap repeat every 42 pixels along the curve. cairo reads the
    // dash lengths when it strokes, so the setting has to come before outline.
    static const double kDots[] = {2, 40};
    cairo_set_dash(cr, kDots, 2, 0);
    outline(cr, hex(0xFFFFFF), 22, 0.8);
    // Dashes belong to the context and not to the path, so they are switched off by hand.
    // Otherwise a later stroke on this context would be broken up too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
}

// The shared scene of both make-up rooms, which differ only in the three colours and in what is
// added on top. Wall, stripes, light and table are painted in that order, so the light washes over
// the stripes and the table cuts off the bottom of the light.
void vanity(cairo_t* cr, Rgb wall, Rgb stripe, Rgb table) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, lighten(wall, 0.2), wall);
    pattern(cr, Pattern::VStripes, stripe, 0, 0, SW, SH, 3.4);
    cairo_new_path(cr);
    // soft spotlight behind the face
    ellipse(cr, SW / 2, 760, 640, 640);
    // The white fades from 0.75 to fully clear at radius 640, the edge of the ellipse, so the
    // circle has no visible rim. It reaches down to y = 1400 and the table, painted next, hides
    // the last 50 pixels.
    fill_rgrad(cr, SW / 2, 760, 640, hex(0xFFFFFF), hex(0xFFFFFF), 0.75, 0.0);
    cairo_new_path(cr);
    // No row of lights along the top: between Back and Next they read as progress dots that never fill.
    cairo_rectangle(cr, 0, 1350, SW, 570);
    fill_vgrad(cr, 1350, SH, table, darken(table, 0.12));
    cairo_new_path(cr);
    // The light edge spans 1340 to 1362 and so covers the seam between wall and table at 1350.
    cairo_rectangle(cr, 0, 1340, SW, 22);
    fill(cr, lighten(table, 0.4));
    cairo_new_path(cr);
}

void bg_makeup(cairo_t* cr) { vanity(cr, hex(0xFFD3E6), hex(0xFFE4EF), hex(0xF7A8CB)); }

void bg_makeup2(cairo_t* cr) {
    vanity(cr, hex(0xE4D4FF), hex(0xEFE5FF), hex(0xC6A6F5));
    // The height of 1300 keeps the stars on the wall: a centre is above 1300 and a radius below
    // 28, so none gets to the table edge at 1340.
    sparkles(cr, 20, SW, 1300, hex(0xFFFFFF), 0.9, 11);
}

void bg_dressup(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, hex(0xCDEFFF), hex(0xE6F7FF));
    // The flowers stop at 1400, where the floor begins.
    pattern(cr, Pattern::Flowers, hex(0xFFFFFF), 0, 0, SW, 1400, 2.0);
    cairo_new_path(cr);
    // wardrobe curtains at the sides
    for (int side : {0, 1}) {
        // Side 0 starts at x = 0 and side 1 at 930, so both curtains are 150 wide and flush with
        // the screen edges.
        double x = side ? SW - 150 : 0;
        cairo_rectangle(cr, x, 0, 150, 1400);
        fill_vgrad(cr, 0, 1400, hex(0xFFB3D1), hex(0xFF8CC0));
        cairo_new_path(cr);
        // The fold lines sit 20, 56, 92 and 128 pixels into the curtain. They are gathered in one
        // path and stroked together after the loop.
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, x + 20 + k * 36, 0);
            cairo_line_to(cr, x + 20 + k * 36, 1400);
        }
        outline(cr, hex(0xF06EA6), 5, 0.6);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 0, 1400, SW, 520);
    fill_vgrad(cr, 1400, SH, hex(0xF5D3A8), hex(0xE3B27E));
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        // Six board lines, 80 pixels apart, from 1460 down to 1860. They come before the rug so
        // that it lies on top of them.
        cairo_move_to(cr, 0, 1460 + k * 80);
        cairo_line_to(cr, SW, 1460 + k * 80);
    }
    outline(cr, hex(0xD09A64), 3, 0.6);
    cairo_new_path(cr);
    ellipse(cr, SW / 2, 1560, 420, 90);
    fill(cr, hex(0xFFC2DA));
    outline(cr, hex(0xFF8CC0), 8);
    cairo_new_path(cr);
}

void bg_cutie(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, hex(0xC8F5E4), hex(0xFFF0F7));
    cairo_new_path(cr);
    for (int i = 0; i < 90; ++i) {
        double x = std::fmod(i * 157.3, SW), y = std::fmod(i * 263.9, SH);
        const uint32_t cols[] = {0xFF6FA8, 0xFFD43B, 0x4FB8FF, 0xA66CFF, 0xFFFFFF};
        // Position and angle apply to one piece of confetti only. Without the save and restore
        // pair the moves and turns would add up from piece to piece.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        // The rectangle is centred on the origin, -9 to 9 by -4 to 4, so the rotation turns the
        // piece about its own middle and not about a corner.
        round_rect(cr, -9, -4, 18, 8, 4);
        set(cr, hex(cols[i % 5]), 0.7);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    sparkles(cr, 18, SW, SH, hex(0xFFFFFF), 0.9, 5);
}

// ---------------------------------------------------------------------------------------------
// Logo, 900 x 420.

void word(cairo_t* cr, const char* s, double cx, double cy, double size, Rgb top, Rgb bottom) {
    cairo_save(cr);
    // Face and size must be set before the text is measured, because the extents depend on both.
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    cairo_new_path(cr);
    // Centres the word on cx, cy. Across, half the advance is taken off. Down, cairo wants the
    // baseline, so the ink's depth below it is subtracted: with a height of 100 and a y_bearing of
    // -90 the ink goes 10 below the baseline, the baseline lands at cy + 40, and the ink covers cy
    // - 50 to cy + 50.
    cairo_move_to(cr, cx - e.x_advance / 2, cy + e.height / 2 - (e.height + e.y_bearing));
    cairo_text_path(cr, s);
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    set(cr, hex(0x8A2A6A), 0.35);
    cairo_set_line_width(cr, 34);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    set(cr, hex(0xC2307A));
    // The strokes go from wide to narrow over the same path, since a later one covers the middle
    // of the one before. 30 pixels reach 15 beyond the letter's edge and 16 reach 8, which leaves
    // a 7 pixel pink ring around an 8 pixel white one.
    cairo_set_line_width(cr, 30);
    cairo_stroke_preserve(cr);
    set(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    // The fill comes last to cover the inner halves of the strokes, which would otherwise thin the
    // letters. The gradient is tied to the font size, so both words get their colour change at the
    // same relative height.
    fill_vgrad(cr, cy - size * 0.5, cy + size * 0.3, top, bottom);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void logo(cairo_t* cr) {
    word(cr, "Doll", 450, 120, 170, hex(0xFFB8DA), hex(0xFF4F9A));
    word(cr, "Makeover", 450, 300, 150, hex(0xE0B8FF), hex(0xA64FF0));
    // The first entry spells out std::tuple so that the list's element type can be deduced; the
    // remaining ones are converted to it. The values are x, y and the outer radius.
    for (auto [x, y, s] : {std::tuple{110.0, 70.0, 34.0}, {800.0, 90.0, 42.0}, {70.0, 330.0, 28.0}, {845.0, 350.0, 32.0}}) {
        cairo_new_path(cr);
        star(cr, x, y, s, s * 0.35, 4);
        fill(cr, hex(0xFFE066));
        outline(cr, hex(0xE8A93A), 4);
    }
    cairo_new_path(cr);
    // Painted after the words, so the heart lies over the lettering where they meet.
    heart(cr, 655, 52, 52);
    fill(cr, hex(0xFF6FA8));
    outline(cr, hex(0xC2307A), 5);
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Round buttons.

enum class Glyph { Play, Next, Back, Home, Settings, Album, Camera, Delete, Left, Right, Up, Down, Close, Yes, No, Ok, Cancel, Finish, Wand };

// Appends an arrow head that points right at `rot` 0; positive angles turn it clockwise on screen.
// cairo transforms points as they are added and a restore leaves the path alone, so the turned
// arrow is still there for the caller to stroke.
void chevron(cairo_t* cr, double rot) {
    cairo_save(cr);
    cairo_rotate(cr, rot);
    cairo_move_to(cr, -0.22, -0.42);
    cairo_line_to(cr, 0.24, 0.0);
    cairo_line_to(cr, -0.22, 0.42);
    cairo_restore(cr);
}

// The pictogram in a unit box (the button's radius is 1); fills or strokes in the current colour.
void glyph_path(cairo_t* cr, Glyph g, double& stroke) {
    // Only the path is built here; painting is left to draw_glyph. What `stroke` means depends on
    // the glyph: for open ones it is the thickness of the line itself, for closed ones a thin
    // outline that fattens the filled shape and rounds its corners. It is in glyph units, so it
    // grows with the button.
    stroke = 0;
    switch (g) {
        case Glyph::Play:
            cairo_move_to(cr, -0.3, -0.5);
            cairo_line_to(cr, 0.55, 0.0);
            cairo_line_to(cr, -0.3, 0.5);
            cairo_close_path(cr);
            stroke = 0.14;  // rounds the corners
            break;
        case Glyph::Next:
            cairo_move_to(cr, -0.5, 0);
            // The shaft stops 0.1 short of the tip. Its round cap, half of the 0.2 stroke, makes
            // up the difference, so it ends level with the point at 0.45 and does not poke
            // through.
            cairo_line_to(cr, 0.35, 0);
            cairo_move_to(cr, 0.05, -0.35);
            cairo_line_to(cr, 0.45, 0);
            cairo_line_to(cr, 0.05, 0.35);
            stroke = 0.2;
            break;
        case Glyph::Back:
            cairo_arc(cr, 0.05, 0.08, 0.36, -M_PI * 0.5, M_PI * 0.55);
            // The arc starts at its topmost point, y = 0.08 - 0.36 = -0.28, and the shaft is laid
            // at the same height so that the two join into one bent arrow.
            cairo_move_to(cr, 0.05, -0.28);
            cairo_line_to(cr, -0.42, -0.28);
            cairo_move_to(cr, -0.2, -0.52);
            cairo_line_to(cr, -0.45, -0.28);
            cairo_line_to(cr, -0.2, -0.04);
            stroke = 0.18;
            break;
        case Glyph::Home:
            cairo_move_to(cr, 0, -0.55);
            cairo_line_to(cr, 0.55, -0.04);
            cairo_line_to(cr, 0.38, -0.04);
            cairo_line_to(cr, 0.38, 0.5);
            cairo_line_to(cr, 0.1, 0.5);
            cairo_line_to(cr, 0.1, 0.18);
            cairo_line_to(cr, -0.1, 0.18);
            cairo_line_to(cr, -0.1, 0.5);
            cairo_line_to(cr, -0.38, 0.5);
            cairo_line_to(cr, -0.38, -0.04);
            cairo_line_to(cr, -0.55, -0.04);
            cairo_close_path(cr);
            stroke = 0.08;
            break;
        case Glyph::Settings: {
            const int teeth = 8;
            for (int i = 0; i < teeth * 2; ++i) {
                // Sixteen slices of 22.5 degrees alternate between radius 0.55 for a tooth and
                // 0.42 for a gap. cairo_arc draws a straight line from the current point to its
                // start, and those lines form the flanks of the teeth.
                double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
                double r = (i % 2 == 0) ? 0.55 : 0.42;
                if (i == 0) cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
                cairo_arc(cr, 0, 0, r, a0, a1);
            }
            cairo_close_path(cr);
            // After a close the current point is back at the start of the gear, so without a new
            // subpath the hole would be tied to the rim by a line.
            cairo_new_sub_path(cr);
            // The hole runs against the direction of the gear. Under the winding rule the two
            // cancel out, which leaves the middle open without a change of fill rule.
            cairo_arc_negative(cr, 0, 0, 0.18, 2 * M_PI, 0);
            cairo_close_path(cr);
            stroke = 0.06;
            break;
        }
        case Glyph::Album:
            round_rect(cr, -0.45, -0.5, 0.9, 1.0, 0.12);
            cairo_new_sub_path(cr);
            heart(cr, 0.04, 0.02, 0.5);
            // Even-odd makes the heart inside the cover a hole whichever way its outline runs. The
            // setting lasts until draw_glyph restores the context.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            stroke = 0.05;
            break;
        case Glyph::Camera:
            round_rect(cr, -0.58, -0.3, 1.16, 0.8, 0.16);
            cairo_new_sub_path(cr);
            // The bump on top overlaps the body between -0.3 and -0.22. That is why this glyph
            // keeps the winding rule, which merges them; even-odd would cut the shared strip out.
            // The lens is opened by its reversed arc instead.
            round_rect(cr, -0.22, -0.46, 0.44, 0.24, 0.08);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 0, 0.1, 0.22, 2 * M_PI, 0);
            cairo_close_path(cr);
            stroke = 0.04;
            break;
        case Glyph::Delete:
            round_rect(cr, -0.34, -0.26, 0.68, 0.8, 0.1);
            cairo_new_sub_path(cr);
            round_rect(cr, -0.46, -0.44, 0.92, 0.13, 0.06);
            cairo_new_sub_path(cr);
            round_rect(cr, -0.13, -0.56, 0.26, 0.16, 0.06);
            // Three slots inside the can, cut out by the even-odd rule set below.
            for (double x : {-0.16, 0.0, 0.16}) {
                cairo_new_sub_path(cr);
                round_rect(cr, x - 0.035, -0.14, 0.07, 0.55, 0.035);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            stroke = 0.03;
            break;
        // The four directions are one shape turned in quarter steps. Up is a negative quarter
        // because positive angles go clockwise here.
        case Glyph::Left: chevron(cr, M_PI); stroke = 0.22; break;
        case Glyph::Right: chevron(cr, 0); stroke = 0.22; break;
        case Glyph::Up: chevron(cr, -M_PI / 2); stroke = 0.22; break;
        case Glyph::Down: chevron(cr, M_PI / 2); stroke = 0.22; break;
        case Glyph::Close:
        case Glyph::No:
            cairo_move_to(cr, -0.35, -0.35);
            cairo_line_to(cr, 0.35, 0.35);
            cairo_move_to(cr, 0.35, -0.35);
            cairo_line_to(cr, -0.35, 0.35);
            stroke = 0.22;
            break;
        case Glyph::Yes:
            cairo_move_to(cr, -0.42, 0.02);
            cairo_line_to(cr, -0.12, 0.32);
            cairo_line_to(cr, 0.45, -0.3);
            stroke = 0.22;
            break;
        case Glyph::Ok:
        case Glyph::Cancel:
        case Glyph::Finish:
        case Glyph::Wand:
            break;  // drawn as words / rosette / wand
    }
}

// Paints a square button of `size` pixels from the shadow up: disc, white rim, dark ring, gloss,
// then the glyph. Apart from a few fixed pixel offsets the measures are fractions of `size`, so
// the larger Play button keeps the proportions of the rest.
void round_button(cairo_t* cr, double size, Rgb c, Glyph g) {
    // The disc sits 3 pixels above the middle to leave space for its shadow. The shadow's lowest
    // point is size / 2 - 3 + 7 + size / 2 - 8 = size - 4, just inside the picture.
    const double r = size / 2 - 8, cx = size / 2, cy = size / 2 - 3;
    cairo_new_path(cr);
    ellipse(cr, cx, cy + 7, r, r);
    set(cr, darken(c, 0.5), 0.45);
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fill_vgrad(cr, cy - r, cy + r, lighten(c, 0.35), darken(c, 0.08));
    outline(cr, hex(0xFFFFFF), size * 0.045);
    cairo_new_path(cr);
    // The radius is increased by about half the width of the white rim, so the dark ring runs
    // along the rim's outer edge.
    ellipse(cr, cx, cy, r + size * 0.022, r + size * 0.022);
    outline(cr, darken(c, 0.4), size * 0.018);
    cairo_new_path(cr);
    // glossy highlight
    ellipse(cr, cx - r * 0.12, cy - r * 0.55, r * 0.62, r * 0.28);
    set(cr, hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
    // Pixels per glyph unit. At a size of 200, r is 92 and k is 87.4, so a stroke of 0.2 comes out
    // about 17.5 pixels wide.
    const double k = r * 0.95;
    // Paints the glyph once in one colour, moved down by `dy`. Words, wand and rosette need more
    // than one path or colour, so they are handled first and return early; such a branch has to
    // restore the context itself.
    auto draw_glyph = [&](Rgb col, double dy) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + dy);
        cairo_scale(cr, k, k);
        cairo_new_path(cr);
        // The answers of a question carry their words, ringed in the button's dark ink so they read on it.
        if (g == Glyph::Ok || g == Glyph::Cancel) {
            // The words are placed in pixels, so the glyph scale has to be undone before text is
            // called.
            cairo_restore(cr);
            const bool ok = g == Glyph::Ok;
            // The longer word gets the smaller letters, 0.23 of the size against 0.36, to fit the
            // same disc.
            text(cr, ok ? "OK" : "Cancel", cx, cy + dy, size * (ok ? 0.36 : 0.23), col, true, darken(c, 0.55),
                 size * 0.035);
            return;
        }
        if (g == Glyph::Wand) {  // a wand slanting up to the right, its star at the tip, two twinkles
            cairo_move_to(cr, -0.42, 0.46);
            cairo_line_to(cr, 0.08, -0.04);
            cairo_set_line_width(cr, 0.14);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            set(cr, col);
            // The stick is stroked by itself, which also empties the path, so the stars that
            // follow can be filled without turning it into an area.
            cairo_stroke(cr);
            star(cr, 0.2, -0.18, 0.34, 0.15, 5, -1.2);
            cairo_fill(cr);
            star(cr, -0.36, -0.34, 0.13, 0.05, 4);
            star(cr, 0.44, 0.28, 0.1, 0.04, 4);
            cairo_fill(cr);
            cairo_restore(cr);
            return;
        }
        if (g == Glyph::Finish) {
            std::vector<Pt> p;
            for (int i = 0; i < 24; ++i) {
                // 24 points at 15 degree steps alternate between radius 0.44 and 0.5. Smoothed
                // into a closed curve they give a rim with 12 soft bumps.
                double a = i * 2 * M_PI / 24, rr = (i % 2) ? 0.5 : 0.44;
                p.push_back({std::cos(a) * rr, -0.08 + std::sin(a) * rr});
            }
            // ribbons
            for (int s : {-1, 1}) {
                cairo_move_to(cr, s * 0.12, 0.2);
                cairo_line_to(cr, s * 0.34, 0.72);
                cairo_line_to(cr, s * 0.2, 0.62);
                cairo_line_to(cr, s * 0.06, 0.72);
                cairo_close_path(cr);
            }
            set(cr, col);
            cairo_fill(cr);
            smooth_closed(cr, p);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, cy + dy);
            cairo_scale(cr, k, k);
            // The tick is drawn over the filled rosette and needs a colour that stands out from
            // it. The red part of `col` tells the passes apart: white has 1.0, above the limit of
            // 0.9, and gets a tick in a darker button colour, while a darker `col` gets a white
            // one.
            cairo_move_to(cr, -0.22, -0.08);
            cairo_line_to(cr, -0.05, 0.1);
            cairo_line_to(cr, 0.25, -0.24);
            cairo_set_line_width(cr, 0.12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            set(cr, col.r > 0.9 ? darken(c, 0.2) : hex(0xFFFFFF));
            cairo_stroke(cr);
            cairo_restore(cr);
            return;
        }
        double stroke = 0;
        glyph_path(cr, g, stroke);
        set(cr, col);
        bool open = g == Glyph::Next || g == Glyph::Back || g == Glyph::Left || g == Glyph::Right || g == Glyph::Up ||
                    g == Glyph::Down || g == Glyph::Close || g == Glyph::No || g == Glyph::Yes;
        // Round caps and joins give the strokes soft ends; some glyphs count on the extra length
        // of the caps.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, stroke);
        // Open glyphs are lines and are only stroked. Filling would close them, and a chevron
        // would become a triangle. A new line glyph has to be added to `open`.
        if (open) {
            cairo_stroke(cr);
        } else {
            // The path is kept for the stroke, which goes over the same edge to round it.
            cairo_fill_preserve(cr);
            if (stroke > 0) cairo_stroke(cr);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
        cairo_new_path(cr);
    };
    // Two passes: a dark one shifted down by 2.5 percent of the size, then the white one in place.
    // What still shows of the first forms a lower edge that lifts the glyph off the disc.
    draw_glyph(darken(c, 0.45), size * 0.025);
    draw_glyph(hex(0xFFFFFF), 0);
}

// ---------------------------------------------------------------------------------------------
// Level cards 300 x 380, padlock, pointing hand.

void level_card(cairo_t* cr, int level) {
    // Matches the 300 x 380 that add_ui_jobs asks for. `level` has to be 1 to 5, as it picks the
    // colour at level - 1 with no check.
    const double w = 300, h = 380;
    static const uint32_t kCol[5] = {0xFF6FA8, 0xB072F0, 0x4FA8F0, 0x2EC4A0, 0xFFB020};
    Rgb c = hex(kCol[level - 1]);
    cairo_new_path(cr);
    round_rect(cr, 10, 16, w - 20, h - 22, 44);
    set(cr, darken(c, 0.4), 0.35);
    cairo_fill(cr);
    round_rect(cr, 8, 6, w - 16, h - 20, 44);
    fill_vgrad(cr, 6, h - 14, lighten(c, 0.45), c);
    outline(cr, hex(0xFFFFFF), 10);
    cairo_new_path(cr);
    round_rect(cr, 30, 30, w - 60, 250, 30);
    fill_vgrad(cr, 30, 280, hex(0xFFFFFF), lighten(c, 0.85));
    // the picture stays inside its frame
    cairo_save(cr);
    // Clips to the frame's rounded rectangle, which is still the current path after fill_vgrad.
    // Clearing the path before this point would leave nothing to clip to and the picture would
    // vanish.
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (level) {
        case 1:  // the doll a new game starts with
            face_view(cr, 40, 40, 220, 230, 0, -30, 380, 390, [](cairo_t* k) { blank_face(k, 0, 0); });
            break;
        case 2:
            face_view(cr, 40, 40, 220, 230, 0, -30, 380, 390, [](cairo_t* k) {
                // Paint order is layer order here: the head goes first, the make-up over it, and
                // the hair last so that it falls over the face.
                draw_head_base(k, 4);
                draw_eyeshadow(k, 0, 2);
                draw_lenses(k, 5, 0);
                draw_lashes(k, 0);
                draw_brows(k, 0, 1);
                draw_lips(k, 1, 2);
                draw_blush(k, 1);
                draw_hair(k, 13);
            });
            break;
        case 3:
            job_view(cr, paths::body::dress(4), 50, 45, 200, 225, 2.0);
            break;
        case 4: {  // a gift box
            cairo_new_path(cr);
            round_rect(cr, 75, 130, 150, 130, 14);
            fill_vgrad(cr, 130, 260, hex(0x7FE8C8), hex(0x2EC4A0));
            outline(cr, hex(0x1E8A70), 5);
            cairo_new_path(cr);
            // The lid is 176 wide against 150 for the box and overlaps its top by 14 pixels. The
            // parts are centred on x = 150, the middle of the card, so the ribbon from 138 to 162
            // runs down the centre of both.
            round_rect(cr, 62, 100, 176, 44, 12);
            fill(cr, hex(0x5FDDB8));
            outline(cr, hex(0x1E8A70), 5);
            cairo_new_path(cr);
            cairo_rectangle(cr, 138, 100, 24, 160);
            fill(cr, hex(0xFF6FA8));
            cairo_new_path(cr);
            bow(cr, 150, 96, 46, hex(0xFF6FA8));
            break;
        }
        case 5: {  // photo album with a heart
            cairo_new_path(cr);
            round_rect(cr, 70, 70, 160, 190, 18);
            fill_vgrad(cr, 70, 260, hex(0xFFD98A), hex(0xFFB020));
            outline(cr, hex(0xB07A1E), 5);
            cairo_new_path(cr);
            // The spine is laid over the left 30 pixels of the cover and shares its edge and
            // height.
            round_rect(cr, 70, 70, 30, 190, 12);
            fill(cr, hex(0xE8961A));
            cairo_new_path(cr);
            heart(cr, 160, 162, 90);
            fill(cr, hex(0xFF6FA8));
            outline(cr, hex(0xC2307A), 5);
            cairo_new_path(cr);
            break;
        }
    }
    // Ends the clip. The badge reaches from about 10 to 106 across, past the frame that starts at
    // 30, and would be cut off otherwise.
    cairo_restore(cr);
    cairo_new_path(cr);
    // number badge, and the album card's title (the level cards' stars are sprites of their own,
    // placed at kCardStarX.., so they can fill as the levels are done)
    cairo_new_path(cr);
    star(cr, 58, 56, 48, 28, 5);
    fill(cr, hex(0xFFE066));
    outline(cr, hex(0xE0A020), 5);
    cairo_new_path(cr);
    text(cr, std::to_string(level), 58, 60, 40, hex(0xB06A10), true);
    if (level == 5) text(cr, "My Dolls", w / 2, 320, 46, hex(0xFFFFFF), true, darken(c, 0.4), 8);
}

// A level card's star, empty (a slot) or earned (golden).
void card_star(cairo_t* cr, bool on) {
    // Both states use the same centre and radii, so one sprite can replace the other without the
    // star moving. The 2.0 keeps the half pixel if the size is odd.
    const double c = art::kStarSize / 2.0;
    cairo_new_path(cr);
    star(cr, c, c + 2, c - 4, (c - 4) * 0.45, 5);
    if (on) {
        // soft_shadow is given the shape as a callback, so the star is put on the path again below
        // for the golden fill.
        soft_shadow(cr, [&] { star(cr, c, c + 2, c - 4, (c - 4) * 0.45, 5); }, 3, 0.35);
        star(cr, c, c + 2, c - 4, (c - 4) * 0.45, 5);
        fill_vgrad(cr, 4, art::kStarSize - 4, hex(0xFFF3A6), hex(0xFFB81C));
        outline(cr, hex(0xB86E0A), 4.5);
        cairo_new_path(cr);
        ellipse(cr, c - 8, c - 6, 7, 5);
        fill(cr, hex(0xFFFFFF), 0.8);
    } else {
        fill(cr, hex(0x3A2A5A), 0.28);
        outline(cr, hex(0xFFFFFF), 5);
    }
    cairo_new_path(cr);
}

// A translucent veil with the same outline as a card's face in level_card, with a padlock on top.
// A change to the card's rectangle or corner radius has to be made here as well, or the edges will
// not line up.
void locked(cairo_t* cr) {
    const double w = 300, h = 380;
    cairo_new_path(cr);
    round_rect(cr, 8, 6, w - 16, h - 20, 44);
    set(cr, hex(0x3A2A5A), 0.55);
    cairo_fill(cr);
    const double cx = w / 2, cy = 190;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 20, 46, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 46, cy + 10);
    // The arc already carries on into the right leg, so the left one needs a move back to the
    // arc's starting point.
    cairo_move_to(cr, cx - 46, cy - 20);
    cairo_line_to(cr, cx - 46, cy + 10);
    // The dark 26 pixel stroke under the silver 16 pixel one leaves a 5 pixel border on either
    // side of the metal.
    outline(cr, hex(0x8A6A2A), 26);
    outline(cr, hex(0xD8DEE8), 16);
    cairo_new_path(cr);
    // The body starts at y = 190, above the ends of the shackle's legs at 200, and is painted
    // later, so it hides them.
    round_rect(cr, cx - 74, cy, 148, 120, 26);
    fill_vgrad(cr, cy, cy + 120, hex(0xFFE27A), hex(0xF2A93A));
    outline(cr, hex(0x9A6A1A), 6);
    cairo_new_path(cr);
    // The round top and the tapered slot are two parts of one path, filled together as a keyhole.
    ellipse(cr, cx, cy + 48, 16, 16);
    cairo_move_to(cr, cx - 8, cy + 52);
    cairo_line_to(cr, cx + 8, cy + 52);
    cairo_line_to(cr, cx + 5, cy + 90);
    cairo_line_to(cr, cx - 5, cy + 90);
    cairo_close_path(cr);
    fill(cr, hex(0x7A4A1A));
    cairo_new_path(cr);
}

// Pieces are filled and outlined one at a time, from back to front, so that each new one covers
// the outlines it overlaps. add_ui_jobs also uses this function for the hand that points down.
void pointing_hand(cairo_t* cr) {
    // a white cartoon glove pointing up, fingertip at (56, 8)
    Rgb glove = hex(0xFFFFFF), line = hex(0x5A3A6A);
    cairo_new_path(cr);
    round_rect(cr, 36, 4, 40, 110, 20);  // index finger
    fill(cr, glove);
    outline(cr, line, 6);
    cairo_new_path(cr);
    // The outline is smoothed through these points. The palm starts high enough to hide the lower
    // end of the index finger.
    std::vector<Pt> palm = {{30, 80}, {80, 70}, {130, 84}, {146, 120}, {136, 160}, {96, 176}, {50, 168}, {22, 130}};
    smooth_closed(cr, palm);
    fill(cr, glove);
    outline(cr, line, 6);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        // Folded fingers 30 wide but only 22 apart, so each overlaps the previous one by 8 pixels.
        // They drop 4 pixels per finger to follow the slope of the palm.
        round_rect(cr, 76 + k * 22, 78 + k * 4, 30, 44, 15);
        fill(cr, glove);
        outline(cr, line, 5);
        cairo_new_path(cr);
    }
    ellipse(cr, 30, 118, 18, 26);  // thumb
    fill(cr, glove);
    outline(cr, line, 5);
    cairo_new_path(cr);
    // The cuff is painted last to cover the bottom of the palm.
    round_rect(cr, 50, 160, 80, 18, 8);
    fill(cr, hex(0xFF6FA8));
    outline(cr, line, 4);
    cairo_new_path(cr);
}

void curtain(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill(cr, hex(0xE8407A));
    cairo_new_path(cr);
    // folds
    const int folds = 12;
    for (int i = 0; i < folds; ++i) {
        // SW is a double, so the division is not cut to whole numbers. Twelve folds of 90 pixels
        // cover the width.
        double x0 = i * SW / folds, w = SW / folds;
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 + w, 0);
        // A fold begins and ends in the same dark pink, so neighbours meet without a step in
        // colour, and the bright stop near the middle makes it look rounded.
        cairo_pattern_add_color_stop_rgb(g, 0.0, 0.78, 0.18, 0.42);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.45, 0.66);
        cairo_pattern_add_color_stop_rgb(g, 1.0, 0.78, 0.18, 0.42);
        // The extra pixel guards against a hairline between folds. The next fold paints over it,
        // and the last one loses it off screen.
        cairo_rectangle(cr, x0, 0, w + 1, SH);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this only gives up the one from
        // the create call. Leaving it out would leak a pattern per fold.
        cairo_pattern_destroy(g);
    }
    // valance with scallops and a golden fringe
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, SW, 0);
    cairo_line_to(cr, SW, 160);
    for (int i = 0; i < 8; ++i) {
        // The lower edge is drawn from right to left, in line with the path so far: the first
        // scallop goes from 1080 to 945. With both control points at 250, a scallop hangs down to
        // 160 + 0.75 * 90 = 227.5.
        double x0 = SW - i * SW / 8, x1 = SW - (i + 1) * SW / 8;
        cairo_curve_to(cr, x0, 250, x1, 250, x1, 160);
    }
    cairo_close_path(cr);
    fill_vgrad(cr, 0, 240, hex(0xFF8CC0), hex(0xD02A66));
    outline(cr, hex(0xFFD24A), 12);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // The half step puts a heart in the middle of each 135 pixel scallop, the first one at x =
        // 67.5.
        heart(cr, (i + 0.5) * SW / 8, 150, 56);
        fill(cr, hex(0xFFD24A));
        cairo_new_path(cr);
    }
    // tie-backs low on the sides
    for (double x : {60.0, SW - 60}) {
        // The bands reach 10 pixels past the screen edge, so they seem to go around the curtain.
        round_rect(cr, x - 70, 1300, 140, 44, 20);
        fill(cr, hex(0xFFD24A));
        outline(cr, hex(0xB8861A), 5);
        cairo_new_path(cr);
    }
}

// ---------------------------------------------------------------------------------------------
// Panels.

// A panel with a title band of `band` pixels (none for 0). A band for a white title is deepened so
// the words read on it (4.5:1); one for a title in dark ink keeps the panel's own light colour.
void panel(cairo_t* cr, double w, double h, double band, Rgb c, bool white_title = true) {
    cairo_new_path(cr);
    round_rect(cr, 14, 22, w - 28, h - 30, 60);
    set(cr, darken(c, 0.5), 0.3);
    cairo_fill(cr);
    round_rect(cr, 10, 10, w - 20, h - 26, 60);
    fill_vgrad(cr, 10, h - 16, hex(0xFFFFFF), lighten(c, 0.86));
    outline(cr, c, 12);
    cairo_new_path(cr);
    if (band > 0) {
        // The band is a plain rectangle; this clip gives it the panel's rounded top corners.
        cairo_save(cr);
        round_rect(cr, 10, 10, w - 20, h - 26, 60);
        cairo_clip(cr);
        cairo_new_path(cr);
        const Rgb top = white_title ? deep_for_white(c, 4.5) : lighten(c, 0.3);
        const Rgb edge = white_title ? darken(top, 0.12) : c;
        cairo_rectangle(cr, 0, 0, w, band);
        fill_vgrad(cr, 0, band, top, edge);
        cairo_new_path(cr);
        // Ellipses 90 wide at steps of 90, so they touch and form a scalloped lower edge; a width
        // of 860 takes ten of them. They are filled with `edge`, the colour the band's gradient
        // ends in, so they merge with it.
        for (double x = 40; x < w; x += 90) ellipse(cr, x, band, 45, art::kPanelScallop);
        fill(cr, edge);
        cairo_new_path(cr);
        round_rect(cr, 50, 18, w - 100, 14, 7);  // the gloss, above the title's words
        set(cr, hex(0xFFFFFF), white_title ? 0.22 : 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
        // The band has covered the inner half of the border, so the border is drawn again. This
        // has to wait for the restore, because the clip would cut off its outer half.
        round_rect(cr, 10, 10, w - 20, h - 26, 60);
        outline(cr, c, 12);
        cairo_new_path(cr);
    }
    // The fine inner line goes on last so that it also runs across the band.
    round_rect(cr, 24, 24, w - 48, h - 54, 48);
    outline(cr, hex(0xFFFFFF), 4, 0.8);
    cairo_new_path(cr);
}

void rate_panel(cairo_t* cr) {
    panel(cr, 860, 720, 130, hex(0xFF8CC0));
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        // Centres from 190 to 670 in steps of 120, so the third star is at 430, the middle of the
        // 860 wide panel.
        star(cr, 190 + k * 120, 210, 52, 24, 5);
        fill_vgrad(cr, 160, 260, hex(0xFFF0A0), hex(0xFFC020));
        outline(cr, hex(0xD08A10), 5);
    }
    cairo_new_path(cr);
}

void album_panel(cairo_t* cr) {
    const double w = 860, h = 1500;
    cairo_new_path(cr);
    round_rect(cr, 6, 14, w - 12, h - 16, 70);
    set(cr, hex(0x6A2A5A), 0.3);
    cairo_fill(cr);
    round_rect(cr, 4, 4, w - 8, h - 16, 70);
    // The gradient runs from corner to corner, so the colour shifts across and down at once.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 1.0, 0.84, 0.93);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.93, 0.55, 0.78);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0.76, 0.55, 0.98);
    cairo_set_source(cr, g);
    // The path is preserved because the white outline below still needs it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outline(cr, hex(0xFFFFFF), 8);
    cairo_new_path(cr);
    // The page leaves a 44 pixel frame around it. These are plain numbers taken from 860 x 1500
    // and do not follow w and h.
    round_rect(cr, 44, 44, 772, 1412, 58);
    fill(cr, hex(0xFFF4FA));
    outline(cr, hex(0xD85A9A), 5);
    cairo_new_path(cr);
    // gloss sweep across the top left
    cairo_move_to(cr, 20, 300);
    cairo_curve_to(cr, 120, 120, 300, 40, 560, 20);
    cairo_line_to(cr, 420, 20);
    cairo_curve_to(cr, 240, 40, 80, 140, 20, 200);
    cairo_close_path(cr);
    set(cr, hex(0xFFFFFF), 0.55);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        // The odd `k` go right and the first two go on top. The bottom pair is 34 from the edge
        // and not 24, because the cover ends 12 pixels above the bottom to leave space for its
        // shadow.
        star(cr, k % 2 ? w - 24 : 24, k < 2 ? 24 : h - 34, 18, 7, 4);
        fill(cr, hex(0xFFFFFF));
    }
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Controls.

void slider_track(cairo_t* cr) {
    cairo_new_path(cr);
    round_rect(cr, 2, 4, 556, 36, 18);
    fill_vgrad(cr, 4, 40, hex(0xD9CDEB), hex(0xF1ECF8));
    outline(cr, hex(0xB8A6D8), 4);
    cairo_new_path(cr);
}

void slider_fill(cairo_t* cr) {
    cairo_new_path(cr);
    // The same rectangle as in slider_track, so the two pictures line up when laid on top of each
    // other. Change them together.
    round_rect(cr, 2, 4, 556, 36, 18);
    fill_vgrad(cr, 4, 40, hex(0xFFA8D0), hex(0xFF4F9A));
    outline(cr, hex(0xC2307A), 4);
    cairo_new_path(cr);
    round_rect(cr, 16, 9, 528, 9, 4.5);
    set(cr, hex(0xFFFFFF), 0.45);
    cairo_fill(cr);
}

void slider_handle(cairo_t* cr) {
    cairo_new_path(cr);
    // The shadow is the knob's circle 5 pixels lower. It ends at y = 81, inside the 84 pixel
    // picture.
    ellipse(cr, 42, 45, 36, 36);
    set(cr, hex(0x8A2A6A), 0.3);
    cairo_fill(cr);
    ellipse(cr, 42, 40, 36, 36);
    fill_vgrad(cr, 4, 76, hex(0xFFFFFF), hex(0xFFE0EE));
    outline(cr, hex(0xFF4F9A), 6);
    cairo_new_path(cr);
    heart(cr, 42, 41, 30);
    fill(cr, hex(0xFF4F9A));
    cairo_new_path(cr);
}

void toggle(cairo_t* cr, bool on) {
    Rgb track = on ? hex(0x4CD980) : hex(0xC9C2D6);
    cairo_new_path(cr);
    round_rect(cr, 4, 8, 142, 70, 35);
    fill_vgrad(cr, 8, 78, darken(track, 0.08), lighten(track, 0.15));
    outline(cr, darken(track, 0.35), 4);
    cairo_new_path(cr);
    // Both positions are 36 pixels from the track's middle at 75, so the knob, 30 in radius, keeps
    // a gap of 5 pixels to the end of the track on either side.
    double kx = on ? 111 : 39;
    ellipse(cr, kx, 46, 30, 30);
    set(cr, hex(0x3A2A5A), 0.25);
    cairo_fill(cr);
    ellipse(cr, kx, 42, 30, 30);
    fill_vgrad(cr, 12, 72, hex(0xFFFFFF), hex(0xEEE8F6));
    outline(cr, darken(track, 0.35), 3);
    cairo_new_path(cr);
    if (on) {
        // The tick spans x = 28 to 60, in the part of the track that the knob leaves free when on:
        // its left edge is then at 81.
        cairo_move_to(cr, 28, 44);
        cairo_line_to(cr, 40, 56);
        cairo_line_to(cr, 60, 32);
        outline(cr, hex(0xFFFFFF), 8);
        cairo_new_path(cr);
    }
}

void dropdown_box(cairo_t* cr) {
    cairo_new_path(cr);
    round_rect(cr, 4, 8, 632, 98, 30);
    set(cr, hex(0x8A2A6A), 0.2);
    cairo_fill(cr);
    round_rect(cr, 4, 4, 632, 98, 30);
    fill_vgrad(cr, 4, 102, hex(0xFFFFFF), hex(0xFFF0F7));
    outline(cr, hex(0xFF8CC0), 6);
    cairo_new_path(cr);
}

void dropdown_arrow(cairo_t* cr) {
    cairo_new_path(cr);
    // The disc has a radius of 29 in a 64 pixel picture, which leaves 1.5 pixels outside the 3
    // pixel outline.
    ellipse(cr, 32, 32, 29, 29);
    fill_vgrad(cr, 3, 61, hex(0xFFA8D0), hex(0xFF4F9A));
    outline(cr, hex(0xC2307A), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 26);
    cairo_line_to(cr, 32, 40);
    cairo_line_to(cr, 45, 26);
    outline(cr, hex(0xFFFFFF), 7);
    cairo_new_path(cr);
}

void dropdown_row(cairo_t* cr) {
    cairo_new_path(cr);
    // Filled to the very edge, with no rounding or shadow, so rows can be stacked without gaps.
    // The dividing line near the bottom is inset by 24 on both sides.
    cairo_rectangle(cr, 0, 0, 640, 96);
    fill(cr, hex(0xFFFFFF));
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 94);
    cairo_line_to(cr, 616, 94);
    outline(cr, hex(0xF4C6DC), 3);
    cairo_new_path(cr);
}

// The corners have a fixed radius of 50 and so take up 100 of the height. The lower of the two
// strips made here is 180 high, which gives its body 162; a much flatter one would need a smaller
// radius.
void strip(cairo_t* cr, double w, double h, Rgb c) {
    cairo_new_path(cr);
    round_rect(cr, 8, 12, w - 16, h - 16, 50);
    set(cr, darken(c, 0.4), 0.25);
    cairo_fill(cr);
    round_rect(cr, 6, 6, w - 12, h - 18, 50);
    fill_vgrad(cr, 6, h - 12, hex(0xFFFFFF), lighten(c, 0.8));
    set(cr, hex(0xFFFFFF), 0.0);
    outline(cr, c, 8);
    cairo_new_path(cr);
    round_rect(cr, 20, 18, w - 40, h - 42, 40);
    static const double kDash[] = {12, 10};
    // Stitching: 12 pixels drawn, 10 left out. The dash is cleared again after the stroke because
    // it would stay on in the context.
    cairo_set_dash(cr, kDash, 2, 0);
    outline(cr, lighten(c, 0.4), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
}

void item_card(cairo_t* cr) {
    const double S = art::kIconSize;
    cairo_new_path(cr);
    // The shadow is inset a little more than the card but sits lower, so it shows mainly along the
    // bottom.
    round_rect(cr, 8, 10, S - 16, S - 16, 40);
    set(cr, hex(0x6A3A8A), 0.2);
    cairo_fill(cr);
    round_rect(cr, 6, 4, S - 12, S - 14, 40);
    fill_vgrad(cr, 4, S - 10, hex(0xFFFFFF), hex(0xFFEAF4));
    outline(cr, hex(0xFFB3D1), 5);
    cairo_new_path(cr);
}

void highlight(cairo_t* cr) {
    const double S = art::kHighlightSize;
    cairo_new_path(cr);
    round_rect(cr, 6, 6, S - 12, S - 12, 56);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, S, S);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.88, 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.44, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.7, 0.45, 1.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context keeps the gradient alive as its source, so our reference can go before the
    // outline is drawn.
    cairo_pattern_destroy(g);
    outline(cr, hex(0xFFFFFF), 5);
    cairo_new_path(cr);
    // A white layer at 0.7 over the gradient, inset by 22: the full colours stay visible as a
    // frame and only a pale tint is left in the middle.
    round_rect(cr, 22, 22, S - 44, S - 44, 44);  // where the icon sits
    set(cr, hex(0xFFFFFF), 0.7);
    cairo_fill(cr);
    for (auto [x, y] : {std::pair{18.0, 18.0}, {S - 18, 18.0}, {18.0, S - 18}, {S - 18, S - 18}}) {
        cairo_new_path(cr);
        star(cr, x, y, 16, 5, 4);
        fill(cr, hex(0xFFFFFF));
    }
    cairo_new_path(cr);
}

void sparkle(cairo_t* cr) {
    cairo_new_path(cr);
    ellipse(cr, 32, 32, 30, 30);
    // The glow fades to nothing at radius 30, the edge of the ellipse, so no disc is visible
    // behind the star.
    fill_rgrad(cr, 32, 32, 30, hex(0xFFFFFF), hex(0xFFFFFF), 0.6, 0.0);
    cairo_new_path(cr);
    star(cr, 32, 32, 28, 7, 4);
    fill(cr, hex(0xFFFFFF));
    cairo_new_path(cr);
}

void test_banner(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 1080, 170);
    fill_vgrad(cr, 0, 170, hex(0x5B6B8A), hex(0x3A4660));
    outline(cr, hex(0xFFFFFF), 4);
    cairo_new_path(cr);
    round_rect(cr, 24, 50, 90, 70, 14);
    fill(cr, hex(0xFFD43B));
    cairo_new_path(cr);
    // (69, 85) is the middle of the badge: 24 + 90 / 2 across and 50 + 70 / 2 down.
    text(cr, "Ad", 69, 85, 40, hex(0x3A4660), true);
    text(cr, "Test advert", 560, 85, 64, hex(0xFFFFFF), true);
}

void test_interstitial(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, SW, SH);
    fill_vgrad(cr, 0, SH, hex(0x5B6B8A), hex(0x2E3850));
    cairo_new_path(cr);
    round_rect(cr, 120, 640, 840, 520, 60);
    fill(cr, hex(0xFFFFFF), 0.12);
    outline(cr, hex(0xFFFFFF), 6, 0.6);
    cairo_new_path(cr);
    text(cr, "Test advert", SW / 2, 830, 110, hex(0xFFFFFF), true);
    text(cr, "This is a test advert.", SW / 2, 980, 56, hex(0xDDE4F0), false);
    round_rect(cr, 60, 60, 130, 80, 16);
    fill(cr, hex(0xFFD43B));
    cairo_new_path(cr);
    text(cr, "Ad", 125, 100, 46, hex(0x2E3850), true);
    // close button region: (920, 40) 120 x 120
    ellipse(cr, 980, 100, 56, 56);
    fill(cr, hex(0xFFFFFF), 0.9);
    outline(cr, hex(0x2E3850), 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 956, 76);
    cairo_line_to(cr, 1004, 124);
    cairo_move_to(cr, 1004, 76);
    cairo_line_to(cr, 956, 124);
    outline(cr, hex(0x2E3850), 12);
    cairo_new_path(cr);
}

}  // namespace

// Appends to `jobs` and leaves what is already there. The lambdas capture by value or use
// constants only, because they run after this function and its local tables are gone.
void add_ui_jobs(Jobs& jobs) {
    using namespace art;
    add(jobs, kBgCover, 1080, 1920, "ui_backgrounds", bg_cover);
    add(jobs, kBgLevels, 1080, 1920, "ui_backgrounds", bg_levels);
    add(jobs, kBgMakeup, 1080, 1920, "ui_backgrounds", bg_makeup);
    add(jobs, kBgMakeup2, 1080, 1920, "ui_backgrounds", bg_makeup2);
    add(jobs, kBgDressup, 1080, 1920, "ui_backgrounds", bg_dressup);
    add(jobs, kBgCutie, 1080, 1920, "ui_backgrounds", bg_cutie);
    add(jobs, kLogo, 900, 420, "ui_misc", logo);
    struct B {
        std::string_view path;
        Glyph g;
        uint32_t colour;
    };
    const B buttons[] = {{kBtnNext, Glyph::Next, 0x4CD964},       {kBtnBack, Glyph::Back, 0xFF9F43},
                         {kBtnHome, Glyph::Home, 0x4FB8FF},       {kBtnSettings, Glyph::Settings, 0xA66CFF},
                         {kBtnAlbum, Glyph::Album, 0xFF6FA8},     {kBtnCamera, Glyph::Camera, 0x22B8AA},
                         {kBtnDelete, Glyph::Delete, 0xFF5A6E},   {kBtnArrowLeft, Glyph::Left, 0x4FB8FF},
                         {kBtnArrowRight, Glyph::Right, 0x4FB8FF}, {kBtnArrowUp, Glyph::Up, 0x4FB8FF},
                         {kBtnArrowDown, Glyph::Down, 0x4FB8FF},  {kBtnClose, Glyph::Close, 0xFF5A8E},
                         {kBtnYes, Glyph::Yes, 0x4CD964},         {kBtnNo, Glyph::No, 0xFF5A6E},
                         {kBtnOk, Glyph::Ok, 0x4CD964},           {kBtnCancel, Glyph::Cancel, 0x8A96AC},
                         {kBtnFinish, Glyph::Finish, 0xFFB020},   {kBtnWand, Glyph::Wand, 0xA66CFF}};
    // Kept out of the table because it has a size of its own.
    add(jobs, kBtnPlay, kPlayButtonSize, kPlayButtonSize, "ui_buttons",
        [](cairo_t* cr) { round_button(cr, kPlayButtonSize, hex(0x4CD964), Glyph::Play); });
    // `g` and `colour` are copied into the lambda. A reference to `b` would dangle, as `buttons`
    // ends with this function.
    for (const B& b : buttons)
        add(jobs, b.path, kButtonSize, kButtonSize, "ui_buttons",
            [g = b.g, c = b.colour](cairo_t* cr) { round_button(cr, kButtonSize, hex(c), g); });
    const std::string_view cards[5] = {kLevelCard1, kLevelCard2, kLevelCard3, kLevelCard4, kLevelCard5};
    // The loop counts from 0 and level_card from 1, hence i + 1; `i` is copied so that each job
    // keeps its own number.
    for (int i = 0; i < 5; ++i) add(jobs, cards[i], 300, 380, "ui_levels", [i](cairo_t* cr) { level_card(cr, i + 1); });
    add(jobs, kLevelLocked, 300, 380, "ui_levels", locked);
    add(jobs, kStarOff, kStarSize, kStarSize, "ui_levels", [](cairo_t* cr) { card_star(cr, false); });
    add(jobs, kStarOn, kStarSize, kStarSize, "ui_levels", [](cairo_t* cr) { card_star(cr, true); });
    add(jobs, kPointingHand, 160, 180, "ui_misc", pointing_hand);
    add(jobs, kPointingHandDown, 160, 180, "ui_misc", [](cairo_t* cr) {
        // The move and the flip together turn y into 180 - y, so the fingertip at 4 ends up at
        // 176. The move has to come first: after the flip it would push the hand out of the
        // picture.
        cairo_translate(cr, 0, 180);  // the same glove, upside down
        cairo_scale(cr, 1, -1);
        pointing_hand(cr);
    });
    add(jobs, kCurtain, 1080, 1920, "ui_backgrounds", curtain);
    add(jobs, kPanelSettings, 920, 1400, "ui_panels", [](cairo_t* cr) { panel(cr, 920, 1400, 150, hex(0xB072F0)); });
    add(jobs, kPanelExit, 860, 640, "ui_panels", [](cairo_t* cr) { panel(cr, 860, 640, 130, hex(0xFF6FA8)); });
    add(jobs, kPanelRate, 860, 720, "ui_panels", rate_panel);
    // The age question's panels carry their titles in dark ink.
    add(jobs, kPanelAgeGate, 940, 1100, "ui_panels", [](cairo_t* cr) { panel(cr, 940, 1100, 150, hex(0x4FA8F0), false); });
    add(jobs, kPanelIncomplete, 820, 480, "ui_panels", [](cairo_t* cr) { panel(cr, 820, 480, 120, hex(0xFF9F43), false); });
    add(jobs, kPanelAlbum, 860, 1500, "ui_panels", album_panel);
    add(jobs, kSliderTrack, 560, 44, "ui_controls", slider_track);
    add(jobs, kSliderFill, 560, 44, "ui_controls", slider_fill);
    add(jobs, kSliderHandle, 84, 84, "ui_controls", slider_handle);
    add(jobs, kToggleOff, 150, 84, "ui_controls", [](cairo_t* cr) { toggle(cr, false); });
    add(jobs, kToggleOn, 150, 84, "ui_controls", [](cairo_t* cr) { toggle(cr, true); });
    add(jobs, kDropdownBox, 640, 110, "ui_controls", dropdown_box);
    add(jobs, kDropdownArrow, 64, 64, "ui_controls", dropdown_arrow);
    add(jobs, kDropdownRow, 640, 96, "ui_controls", dropdown_row);
    add(jobs, kItemStrip, 1080, 300, "ui_controls", [](cairo_t* cr) { strip(cr, 1080, 300, hex(0xFF8CC0)); });
    add(jobs, kTabStrip, 1080, 180, "ui_controls", [](cairo_t* cr) { strip(cr, 1080, 180, hex(0xB59CFF)); });
    add(jobs, kItemCard, kIconSize, kIconSize, "ui_controls", item_card);
    add(jobs, kItemHighlight, kHighlightSize, kHighlightSize, "ui_controls", highlight);
    add(jobs, kSparkle, 64, 64, "ui_misc", sparkle);
    // A plain colour has no detail to lose when stretched, so 4 x 4 pixels are enough.
    add(jobs, kBlack, 4, 4, "ui_misc", [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    });
    add(jobs, kTestBanner, 1080, 170, "ui_ads", test_banner);
    add(jobs, kTestInterstitial, 1080, 1920, "ui_ads", test_interstitial);
}

}  // namespace artgen
