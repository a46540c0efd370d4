/*
 * Draws a dress-up doll with cairo: a full body, a close-up portrait, and the eyes, brows, nose,
 * lips, blush and hair that go over either head. A caller passes small index numbers; each picks a
 * row from a constant table, and the row's sizes and colours become cairo paths that are filled
 * and outlined. Face and hair parts use face units, so the context must first be moved into a head
 * frame with to_head. draw_body and draw_closeup_base paint from back to front and finish with a
 * head that already has default eyes and nose, which draw_eyes and draw_nose cover before drawing
 * other shapes. The context's current path is shared state, so functions clear it around each
 * shape. Table indices are not range checked, so callers must keep them within the tables.
 */
#include "Doll.h"

#include <cmath>
#include <vector>

namespace artgen {

// Indexed by tone, 0 to 5. The order is not a plain light-to-dark ramp: tone 0 lies between tones
// 1 and 2, and from tone 1 onwards each entry is darker than the one before.
const Rgb kSkin[6] = {hex(0xF6CDAE), hex(0xFDE2D2), hex(0xECB88C), hex(0xCC8D5E), hex(0x9C623C), hex(0x6A4029)};
// Tones 4 and 5, the two darkest, are darkened more strongly (0.45 against 0.38), because on a
// dark fill a weaker step would leave the outline hard to tell from the skin.
Rgb skin_line(int tone) { return darken(kSkin[tone], tone >= 4 ? 0.45 : 0.38); }
static Rgb skin_shade(int tone) { return darken(kSkin[tone], 0.16); }

const Rgb kBrowColour[6] = {hex(0x5B3A29), hex(0x2B1E22), hex(0xD6A95E), hex(0xB0522C), hex(0x8C6C56), hex(0xFF7FB8)};
const Rgb kLipstick[6] = {hex(0xC4605F), hex(0xE8334E), hex(0xFF5FA8), hex(0xFF8157), hex(0xA82A68), hex(0xB872F5)};
const Rgb kShadow[6] = {hex(0xE8C0A8), hex(0xFF7DBA), hex(0xA77BFF), hex(0x59B7FF), hex(0xFFB84D), hex(0x4FD6A6)};
const Rgb kBlush[6] = {hex(0xF2A6A0), hex(0xFF7FAE), hex(0xFFA05A), hex(0xFF6F61), hex(0xE0306A), hex(0xC58CFF)};
const Rgb kIris[6] = {hex(0x7A4B2A), hex(0x3E9BFF), hex(0x3DBE6A), hex(0xC98A2E), hex(0x7F96AE), hex(0x9B5CF0)};
static const Rgb kLashColour = hex(0x35202E);

// Translating before scaling keeps cx and cy in the caller's units; the other order would multiply
// them by the scale. The transform is left on the context, so callers wrap this in cairo_save and
// cairo_restore.
void to_head(cairo_t* cr, HeadFrame f) {
    cairo_translate(cr, f.cx, f.cy);
    cairo_scale(cr, f.scale, f.scale);
}

// ---------------------------------------------------------------------------------------------
// Face units: head centre (0, 0), head 544 wide and 600 tall.

void head_path(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -300);
    cairo_curve_to(cr, 168, -300, 272, -190, 272, -30);
    cairo_curve_to(cr, 272, 130, 185, 300, 0, 300);
    cairo_curve_to(cr, -185, 300, -272, 130, -272, -30);
    cairo_curve_to(cr, -272, -190, -168, -300, 0, -300);
    cairo_close_path(cr);
}

// Half the eye's width, the lid heights above and below its centre line, and how far the outer
// corner is raised. A negative tilt lowers that corner: shape 4 has -10, so its outer corner sits
// 10 units below the inner one.
struct EyeShape {
    double a, ht, hb, tilt;
};
static constexpr EyeShape kEye[6] = {{55, 38, 32, 4},  {58, 50, 45, 0},  {66, 32, 26, 6},
                                     {60, 36, 27, 16}, {56, 31, 33, -10}, {50, 52, 50, 2}};
static constexpr double kEyeX = 120, kEyeY = 20;

// Point at t on a cubic Bezier, the same curve cairo_curve_to draws. Lashes and sparkles placed
// with it therefore sit exactly on the lid line built from the same control points.
static Pt bez(Pt p0, Pt p1, Pt p2, Pt p3, double t) {
    double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// Local eye frame: centre of the eye at the origin, +x towards the outer corner.
static void eye_local(cairo_t* cr, int side) {
    cairo_translate(cr, side * kEyeX, kEyeY);
    cairo_scale(cr, side, 1);
}
// The inner corner, two control points of the upper lid, the outer corner, then two control points
// of the lower lid. The upper lid runs from i to o and the lower lid runs back from o to i, which
// makes one closed loop.
struct EyeCurves {
    Pt i, u1, u2, o, l1, l2;
};
static EyeCurves eye_curves(int shape) {
    const EyeShape& e = kEye[shape];
    return {{-e.a, 0},
            {-e.a * 0.55, -e.ht * 1.33},
            {e.a * 0.55, -e.ht * 1.33 - e.tilt * 0.6},
            {e.a, -e.tilt},
            {e.a * 0.6, e.hb * 1.33 - e.tilt * 0.3},
            {-e.a * 0.55, e.hb * 1.33}};
}
static void eye_path_local(cairo_t* cr, int shape) {
    EyeCurves c = eye_curves(shape);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.i.x, c.i.y);
    cairo_curve_to(cr, c.u1.x, c.u1.y, c.u2.x, c.u2.y, c.o.x, c.o.y);
    cairo_curve_to(cr, c.l1.x, c.l1.y, c.l2.x, c.l2.y, c.i.x, c.i.y);
    cairo_close_path(cr);
}
// cairo_restore undoes the mirrored frame but keeps the path, which is not part of the saved
// state. Callers can then fill and outline it in plain face units, which is why draw_eye_whites
// adds kEyeY to its gradient ends.
static void eye_path(cairo_t* cr, int shape, int side) {
    cairo_save(cr);
    eye_local(cr, side);
    eye_path_local(cr, shape);
    cairo_restore(cr);
}

void draw_eye_whites(cairo_t* cr, int shape, int side) {
    cairo_new_path(cr);
    eye_path(cr, shape, side);
    const EyeShape& e = kEye[shape];
    fill_vgrad(cr, kEyeY - e.ht, kEyeY + e.hb * 0.5, hex(0xDCE3F5), hex(0xFFFFFF));
    outline(cr, hex(0x8A6A7A), 2.5, 0.55);
    cairo_new_path(cr);
}

// Paints shape 0 over in skin colour to hide the eyes that draw_head_base put there. The outline
// is 9 wide, so it reaches 4.5 units past the edge and also hides the 2.5-wide line drawn around
// the whites. The patch blends in because the head is filled with one flat tone.
static void cover_default_eyes(cairo_t* cr, int tone) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        eye_path(cr, 0, side);
        fill(cr, kSkin[tone]);
        outline(cr, kSkin[tone], 9);
    }
    cairo_new_path(cr);
}

// Must come before draw_lenses, draw_lashes and the other eye layers when they share a surface,
// since the skin patch and the new whites would paint over them.
void draw_eyes(cairo_t* cr, int tone, int shape) {
    cover_default_eyes(cr, tone);
    for (int side : {-1, 1}) draw_eye_whites(cr, shape, side);
}

// A side_only of 0 runs fn for both sides, while -1 or 1 runs it for that side alone. The eye,
// brow and blush functions pass their own side_only straight through, so they share this meaning.
static void each_side(int side_only, const auto& fn) {
    for (int side : {-1, 1})
        if (side_only == 0 || side_only == side) fn(side);
}

void draw_lenses(cairo_t* cr, int colour, int shape, int side_only) {
    const EyeShape& e = kEye[shape];
    const Rgb iris = kIris[colour];
    // The iris grows with the eye opening: shape 0 gives 0.42 * (38 + 32) = 29.4, and the rounder
    // shape 1 gives 0.42 * (50 + 45) = 39.9.
    double r = 0.42 * (e.ht + e.hb);
    each_side(side_only, [&](int side) {
        cairo_save(cr);
        eye_local(cr, side);
        cairo_new_path(cr);
        eye_path_local(cr, shape);
        // Everything up to the matching restore is cut to the eye opening, so the lids trim the
        // iris where it is taller than the gap between them. The clip also bounds the lid shadow
        // further down.
        cairo_clip(cr);
        // Lifts the iris a little above the centre line, and more for eyes with a raised outer
        // corner. For shape 3 this is -36 * 0.08 - 16 * 0.2, about -6.1.
        double cy = -e.ht * 0.08 - e.tilt * 0.2;
        cairo_new_path(cr);
        ellipse(cr, -2, cy, r, r);
        fill_rgrad(cr, -2, cy + r * 0.35, r * 1.1, lighten(iris, 0.45), darken(iris, 0.25));
        outline(cr, darken(iris, 0.55), 4);
        cairo_new_path(cr);
        ellipse(cr, -2, cy, r * 0.48, r * 0.48);
        fill(cr, hex(0x1E1424));
        cairo_new_path(cr);
        // The large highlight sits up and towards the nose, the small one below it low and towards
        // the outer corner. Because the frame is mirrored, the highlights of the two eyes mirror
        // each other too.
        ellipse(cr, -2 - r * 0.32, cy - r * 0.36, r * 0.27, r * 0.24);
        fill(cr, hex(0xFFFFFF), 0.95);
        cairo_new_path(cr);
        ellipse(cr, -2 + r * 0.34, cy + r * 0.3, r * 0.12, r * 0.12);
        fill(cr, hex(0xFFFFFF), 0.85);
        cairo_new_path(cr);
        // the upper lid's shadow on the eyeball
        eye_path_local(cr, shape);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -e.ht, 0, -e.ht * 0.3);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.25, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.25, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    });
    cairo_new_path(cr);
}

void draw_lashes(cairo_t* cr, int shape, int side_only) {
    EyeCurves c = eye_curves(shape);
    // Between 2 and 4 separate lashes: shapes 0 and 3 get 2, shapes 1 and 4 get 3, shapes 2 and 5
    // get 4.
    const int flicks = 2 + shape % 3;
    each_side(side_only, [&](int side) {
        cairo_save(cr);
        eye_local(cr, side);
        cairo_new_path(cr);
        std::vector<Pt> upper;
        // Thirteen points sampled along the upper lid from the inner to the outer corner. The lash
        // line is drawn through them and widens outwards, from 4 to 9.
        for (int i = 0; i <= 12; ++i) upper.push_back(bez(c.i, c.u1, c.u2, c.o, i / 12.0));
        tapered(cr, upper, 4, 9);
        fill(cr, kLashColour);
        cairo_new_path(cr);
        // a glossy sheen along the lash line, so it shows on the darkest skin too
        std::vector<Pt> sheen(upper.begin() + 2, upper.end() - 1);
        tapered(cr, sheen, 1.5, 4.5);
        fill(cr, lighten(kLashColour, 0.62));
        cairo_new_path(cr);
        for (int k = 0; k < flicks; ++k) {
            // Spreads the lashes over the outer part of the lid, from t = 0.62 to 0.98. With three
            // lashes they stand at 0.62, 0.80 and 0.98. The std::max keeps the divisor at 1 or
            // more should the count ever drop to one.
            double t = 0.62 + 0.36 * k / std::max(1, flicks - 1);
            Pt p = bez(c.i, c.u1, c.u2, c.o, t);
            // Angles are in radians with y pointing down, so negative values point up and
            // outwards. The lash at t = 0.62 leaves at about -0.71 and the one at 0.98 at about
            // -0.51, so lashes lean further outwards and grow longer near the corner.
            double ang = -1.05 + 0.55 * t;
            double len = 14 + 7 * t + (shape == 3 ? 5 : 0);
            std::vector<Pt> l = {p, {p.x + std::cos(ang) * len * 0.5, p.y + std::sin(ang) * len * 0.6},
                                 {p.x + std::cos(ang + 0.25) * len, p.y + std::sin(ang + 0.25) * len}};
            tapered(cr, l, 6, 1);
            fill(cr, kLashColour);
            cairo_new_path(cr);
        }
        // flick at the outer corner, a little wing
        Pt o = c.o;
        std::vector<Pt> wing = {{o.x - 6, o.y}, {o.x + 6, o.y - 5}, {o.x + 13 + shape * 1.5, o.y - 12}};
        tapered(cr, wing, 7, 1.5);
        fill(cr, kLashColour);
        cairo_new_path(cr);
        std::vector<Pt> lower;
        // The lower lid is sampled from the outer corner inwards, with t from 3/12 to 10/12. That
        // leaves the outer quarter and the inner sixth of the curve bare, so the faint lower line
        // does not close a ring around the eye.
        for (int i = 3; i <= 10; ++i) lower.push_back(bez(c.o, c.l1, c.l2, c.i, i / 12.0));
        tapered(cr, lower, 1.5, 3.5);
        fill(cr, kLashColour, 0.45);
        cairo_restore(cr);
    });
    cairo_new_path(cr);
}

// The band follows the upper lid outwards, runs 12 units past the outer corner and comes back
// along a higher arc, fading from 0.9 opacity near the lid to 0.15 at the top. It ends by erasing
// the eye opening on the current target, so it needs a layer of its own: drawn straight onto a
// finished face, it would wipe out the eye beneath.
void draw_eyeshadow(cairo_t* cr, int shape, int shade, int side_only) {
    const EyeShape& e = kEye[shape];
    EyeCurves c = eye_curves(shape);
    Rgb col = kShadow[shade];
    each_side(side_only, [&](int side) {
        cairo_save(cr);
        eye_local(cr, side);
        cairo_new_path(cr);
        cairo_move_to(cr, c.i.x - 4, c.i.y + 2);
        cairo_curve_to(cr, c.u1.x, c.u1.y, c.u2.x, c.u2.y, c.o.x, c.o.y);
        cairo_line_to(cr, c.o.x + 12, c.o.y - 8);
        cairo_curve_to(cr, e.a * 0.6, -e.ht * 1.33 - 44 - e.tilt, -e.a * 0.6, -e.ht * 1.33 - 38, c.i.x - 6, c.i.y - 6);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -e.ht * 0.6, 0, -e.ht - 34);
        cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0.15);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // a few shimmer sparkles
        set(cr, lighten(col, 0.7), 0.9);
        for (int k = 0; k < 3; ++k) {
            // Sparkles sit above the lid at t = 0.3, 0.5 and 0.7, the middle one 16 units up and
            // the other two 12.
            Pt p = bez(c.i, c.u1, c.u2, c.o, 0.3 + 0.2 * k);
            ellipse(cr, p.x, p.y - 12 - 4 * (k % 2), 2.6, 2.6);
        }
        cairo_fill(cr);
        // CLEAR removes colour and opacity alike, so the eye below shows through when the layer is
        // composited. The restore that follows brings back the normal operator.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        eye_path_local(cr, shape);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    cairo_new_path(cr);
}

// Half the brow's length, the height of its arch, how far the crest is shifted outwards from the
// middle, and the thickness at the inner and outer ends.
struct BrowShape {
    double half, arch, peak, w_in, w_out;
};
static constexpr BrowShape kBrow[6] = {{62, 18, 0.15, 18, 10}, {66, 30, 0.3, 14, 8},  {60, 4, 0.0, 22, 16},
                                       {56, 22, 0.0, 13, 10},  {64, 26, 0.35, 20, 9}, {40, 10, 0.0, 21, 14}};

// Rough brightness from 0 to 1: squaring each channel approximates linear light, and the weights
// are the Rec. 709 luminance factors. Below the 0.3 limit in draw_brows fall colours 0, 1, 3 and
// 4; colours 2 and 5, at roughly 0.47 and 0.43, lie above it and get no light strand.
static double perceived(Rgb c) { return 0.2126 * c.r * c.r + 0.7152 * c.g * c.g + 0.0722 * c.b * c.b; }

// Brows must show on every skin tone, from the lightest to the darkest, though one drawing serves
// them all: a near-black outline carries them on light and mid skin, and a dark brow gets a light
// strand along its middle that carries it on the darkest skin (a light brow does that by itself).
void draw_brows(cairo_t* cr, int shape, int colour, int side_only) {
    const BrowShape& b = kBrow[shape];
    Rgb col = kBrowColour[colour];
    each_side(side_only, [&](int side) {
        cairo_save(cr);
        cairo_translate(cr, side * 125, -90);
        cairo_scale(cr, side, 1);
        std::vector<Pt> p;
        for (int i = 0; i <= 10; ++i) {
            double t = i / 10.0, x = -b.half + 2 * b.half * t;
            // Maps t to a parabola parameter that is -1 at the inner end, 0 at the crest and 1 at
            // the outer end. The two halves differ in length once peak shifts the crest, so each
            // side has its own divisor. For shape 1, peak 0.3 puts the crest at t = 0.65, which is
            // x = 19.8.
            double u = (t - 0.5 - b.peak / 2) / (0.5 + b.peak / 2);
            // The tiny addend keeps the divisor above zero even if peak were 1, which would put
            // the crest right at the outer end.
            if (u > 0) u = (t - 0.5 - b.peak / 2) / (0.5 - b.peak / 2 + 1e-9);
            // The arch is centred on the brow's origin: the ends lie half the arch below it and
            // the crest half above, with a slope of 4 units down towards the outer end. Shape 1
            // starts at 15, rises to -12.4 at its crest and ends at 19.
            double y = -b.arch * (1 - u * u) + b.arch * 0.5 + 4 * t;
            p.push_back({x, y});
        }
        cairo_new_path(cr);
        tapered(cr, p, b.w_in, b.w_out);
        fill(cr, col);
        cairo_new_path(cr);
        if (perceived(col) < 0.3) {
            std::vector<Pt> strand(p.begin() + 1, p.end() - 1);
            tapered(cr, strand, b.w_in * 0.5, b.w_out * 0.5);
            fill(cr, lighten(col, 0.62));
            cairo_new_path(cr);
        }
        // The brow's path is built again because the fill step and the strand have cleared or
        // replaced it. Outlining last keeps the edge on top of both.
        tapered(cr, p, b.w_in, b.w_out);
        outline(cr, darken(col, 1.0), 3.5);
        cairo_restore(cr);
    });
    cairo_new_path(cr);
}

// cover matters only for shapes other than 0, when the default nose may already be on the face.
// The skin patch reaches 40 units sideways and 36 up and down, beyond the default nose, and it
// vanishes into the head because that is filled with the same flat colour.
void draw_nose(cairo_t* cr, int tone, int shape, bool cover) {
    Rgb shade = skin_shade(tone), line = skin_line(tone), hi = lighten(kSkin[tone], 0.45);
    cairo_save(cr);
    cairo_translate(cr, 0, 110);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    if (shape != 0 && cover) {  // cover the default nose drawn with the head
        ellipse(cr, 0, 6, 40, 36);
        fill(cr, kSkin[tone]);
        cairo_new_path(cr);
    }
    switch (shape) {
        case 0:
        // Shares the body of case 0, so an unknown shape number still produces the default nose.
        default:
            ellipse(cr, 0, 4, 14, 10);
            fill(cr, shade, 0.7);
            cairo_new_path(cr);
            cairo_move_to(cr, -13, 10);
            cairo_curve_to(cr, -6, 17, 6, 17, 13, 10);
            outline(cr, line, 4, 0.8);
            break;
        case 1:
            ellipse(cr, 0, 2, 19, 16);
            fill_rgrad(cr, -5, -4, 22, lighten(kSkin[tone], 0.2), shade);
            cairo_new_path(cr);
            ellipse(cr, -6, -4, 5, 4);
            fill(cr, hi, 0.9);
            cairo_new_path(cr);
            cairo_move_to(cr, -10, 16);
            cairo_curve_to(cr, -4, 20, 4, 20, 10, 16);
            outline(cr, line, 3.5, 0.7);
            break;
        case 2:
            cairo_move_to(cr, -4, -50);
            cairo_curve_to(cr, -2, -25, 18, -5, 12, 10);
            cairo_curve_to(cr, 8, 18, -2, 17, -8, 12);
            outline(cr, line, 4, 0.85);
            cairo_new_path(cr);
            ellipse(cr, 3, 3, 12, 8);
            fill(cr, shade, 0.45);
            break;
        case 3:
            // One curve for each side, mirrored by multiplying x by s. Each is outlined on its own
            // before the next path starts.
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, s * 8, -2);
                cairo_curve_to(cr, s * 26, 0, s * 26, 16, s * 10, 16);
                outline(cr, line, 4, 0.85);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, -8, 17);
            cairo_curve_to(cr, -3, 20, 3, 20, 8, 17);
            outline(cr, line, 3.5, 0.7);
            cairo_new_path(cr);
            ellipse(cr, 0, -8, 9, 14);
            fill(cr, hi, 0.6);
            break;
        case 4:
            ellipse(cr, 0, 6, 9, 7);
            fill(cr, shade, 0.9);
            cairo_new_path(cr);
            ellipse(cr, -2, 3, 2.5, 2);
            fill(cr, hi, 0.8);
            break;
        case 5:
            cairo_move_to(cr, -15, 0);
            cairo_curve_to(cr, -14, 18, 14, 18, 15, 0);
            outline(cr, line, 4, 0.85);
            cairo_new_path(cr);
            ellipse(cr, -8, 11, 3.5, 2.6);
            ellipse(cr, 8, 11, 3.5, 2.6);
            fill(cr, line, 0.7);
            cairo_new_path(cr);
            ellipse(cr, 0, -4, 6, 5);
            fill(cr, hi, 0.8);
            break;
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

// Half the mouth's width, the heights of the upper and lower lip, how far the corners are raised,
// and the depth of the dip in the middle of the upper lip. An open shape takes a separate drawing
// branch.
struct LipShape {
    double w, up, low, smile, bow;
    bool open;
};
static constexpr LipShape kLip[6] = {{34, 12, 14, 3, 4, false}, {42, 17, 20, 2, 7, false},
                                     {52, 9, 12, 12, 3, false}, {24, 13, 15, 0, 5, false},
                                     {46, 8, 10, 5, 6, false},  {44, 9, 30, 8, 4, true}};

void draw_lips(cairo_t* cr, int shape, int lipstick) {
    const LipShape& l = kLip[shape];
    Rgb col = kLipstick[lipstick];
    // Lipstick 0 is drawn partly transparent with a fainter edge and highlight, so skin shows
    // through it like a natural lip colour; the other colours are opaque.
    const double alpha = lipstick == 0 ? 0.6 : 1.0;
    Rgb edge = darken(col, 0.35);
    const double w = l.w, s = l.smile;
    cairo_save(cr);
    cairo_translate(cr, 0, 200);
    cairo_new_path(cr);
    if (!l.open) {
        // upper lip
        cairo_move_to(cr, -w, -s);
        cairo_curve_to(cr, -w * 0.7, -s - l.up * 0.6, -w * 0.5, -l.up, -w * 0.28, -l.up);
        // The upper lip has two peaks at -up with a dip of bow between them. For shape 1 the peaks
        // are at -17 and the dip at -10.
        cairo_curve_to(cr, -w * 0.12, -l.up, -w * 0.06, -l.up + l.bow, 0, -l.up + l.bow);
        cairo_curve_to(cr, w * 0.06, -l.up + l.bow, w * 0.12, -l.up, w * 0.28, -l.up);
        cairo_curve_to(cr, w * 0.5, -l.up, w * 0.7, -s - l.up * 0.6, w, -s);
        // The line between the lips. It ends at the raised corners and its middle lies at 3 - s /
        // 4, so shape 2 with a smile of 12 runs from -12 at the corners down to 0. The lower lip
        // starts along the same curve in the other direction; change both together, or a gap or
        // overlap opens between the lips.
        cairo_curve_to(cr, w * 0.5, 4, -w * 0.5, 4, -w, -s);
        cairo_close_path(cr);
        // lower lip
        cairo_move_to(cr, -w, -s);
        cairo_curve_to(cr, -w * 0.5, 4, w * 0.5, 4, w, -s);
        cairo_curve_to(cr, w * 0.78, l.low * 0.55 - s * 0.3, w * 0.45, l.low, 0, l.low);
        cairo_curve_to(cr, -w * 0.45, l.low, -w * 0.78, l.low * 0.55 - s * 0.3, -w, -s);
        cairo_close_path(cr);
        // Both lips are in one path here, so a single gradient runs from the top of the upper lip
        // to the bottom of the lower one.
        fill_vgrad(cr, -l.up, l.low, darken(col, 0.08), lighten(col, 0.12), alpha);
        outline(cr, edge, 2.5, lipstick == 0 ? 0.45 : 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, -w - 2, -s - 1);
        cairo_curve_to(cr, -w * 0.5, 5, w * 0.5, 5, w + 2, -s - 1);
        outline(cr, darken(col, 0.5), 3.2, 0.8);
        cairo_new_path(cr);
        ellipse(cr, -w * 0.2, l.low * 0.5, w * 0.22, l.low * 0.18);
        fill(cr, hex(0xFFFFFF), lipstick == 0 ? 0.25 : 0.5);
    } else {
        // open happy smile: a D-shaped mouth with teeth and tongue, lips as a rim
        cairo_move_to(cr, -w, -s);
        cairo_curve_to(cr, -w * 0.5, -2, w * 0.5, -2, w, -s);
        cairo_curve_to(cr, w * 0.8, l.low * 0.9, -w * 0.8, l.low * 0.9, -w, -s);
        cairo_close_path(cr);
        fill(cr, hex(0x8A2B45));
        cairo_save(cr);
        // Trims teeth and tongue to the mouth. In shape 5 the tongue reaches down to 30.6 while
        // the mouth's lower edge is at 18.25 in the middle, so without the clip it would stick out
        // below.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -w, -s - 10, 2 * w, 16);
        fill(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
        ellipse(cr, 0, l.low * 0.72, w * 0.45, l.low * 0.3);
        fill(cr, hex(0xFF8FA8));
        cairo_restore(cr);
        cairo_new_path(cr);
        // The mouth outline is built a second time because drawing the teeth and tongue replaced
        // the path. It is stroked after the restore, as the clip would otherwise cut off the outer
        // half of the rim.
        cairo_move_to(cr, -w, -s);
        cairo_curve_to(cr, -w * 0.5, -2, w * 0.5, -2, w, -s);
        cairo_curve_to(cr, w * 0.8, l.low * 0.9, -w * 0.8, l.low * 0.9, -w, -s);
        cairo_close_path(cr);
        outline(cr, col, 6, alpha);
        cairo_new_path(cr);
        cairo_move_to(cr, -w * 0.8, -s - 4);
        cairo_curve_to(cr, -w * 0.4, -l.up - 6, -w * 0.1, -l.up, 0, -l.up + 2);
        cairo_curve_to(cr, w * 0.1, -l.up, w * 0.4, -l.up - 6, w * 0.8, -s - 4);
        outline(cr, col, 5, alpha * 0.9);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The colour's index also picks the pattern, so each blush has its own look: plain glows for 0 and
// 1, a stroke for 2, then glows with dots, a heart or stars. The glows fade to nothing at their
// radius.
void draw_blush(cairo_t* cr, int n, int side_only) {
    Rgb c = kBlush[n];
    each_side(side_only, [&](int side) {
        double cx = side * 165, cy = 125;
        cairo_new_path(cr);
        switch (n) {
            case 0:
            case 1:
                ellipse(cr, cx, cy, 52, 40);
                fill_rgrad(cr, cx, cy, 52, c, c, n == 0 ? 0.25 : 0.6, 0.0);
                break;
            case 2:  // a swept stroke up towards the temple
                cairo_save(cr);
                cairo_translate(cr, cx, cy - 6);
                // A negative angle turns the stroke's right end upwards, and side flips this for
                // the left cheek, so the outer end rises on both. The scaling after it flattens
                // the circle and its gradient together, which keeps the fade even along the
                // stroke.
                cairo_rotate(cr, side * -0.45);
                cairo_scale(cr, 1.0, 0.42);
                ellipse(cr, 0, 0, 70, 70);
                fill_rgrad(cr, 0, 0, 70, c, c, 0.9, 0.0);
                cairo_restore(cr);
                break;
            case 3:
                ellipse(cr, cx, cy, 50, 42);
                fill_rgrad(cr, cx, cy, 50, c, c, 0.6, 0.0);
                cairo_new_path(cr);
                for (int k = 0; k < 3; ++k) ellipse(cr, cx - 18 + k * 18, cy - 6 + (k % 2) * 10, 4, 4);
                fill(cr, hex(0xFFFFFF), 0.75);
                break;
            case 4:
                ellipse(cr, cx, cy, 54, 42);
                fill_rgrad(cr, cx, cy, 54, c, c, 0.35, 0.0);
                cairo_new_path(cr);
                heart(cr, cx, cy, 46);
                fill(cr, c, 0.55);
                break;
            case 5:
                ellipse(cr, cx, cy, 54, 42);
                fill_rgrad(cr, cx, cy, 54, c, c, 0.45, 0.0);
                cairo_new_path(cr);
                star(cr, cx + 12, cy - 6, 17, 7, 4);
                star(cr, cx - 20, cy + 12, 10, 4, 4);
                fill(cr, hex(0xFFFFFF), 0.8);
                break;
        }
    });
    cairo_new_path(cr);
}

// Ears come first because the head must cover their inner parts: each spans 222 to 302 from the
// centre, and the head's edge lies at about 272, so only the outer strip stays visible. Default
// eyes and nose follow, so the base looks complete before other features are laid over it.
void draw_head_base(cairo_t* cr, int tone) {
    Rgb s = kSkin[tone], line = skin_line(tone);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        ellipse(cr, side * 262, 40, 40, 56);
        fill(cr, s);
        outline(cr, line, 6);
        cairo_new_path(cr);
        ellipse(cr, side * 268, 44, 18, 30);
        fill(cr, skin_shade(tone), 0.8);
    }
    cairo_new_path(cr);
    head_path(cr);
    fill(cr, s);
    outline(cr, line, 6);
    cairo_new_path(cr);
    for (int side : {-1, 1}) draw_eye_whites(cr, 0, side);
    draw_nose(cr, tone, 0);
}

// ---------------------------------------------------------------------------------------------
// Full body, portrait coordinates.

static constexpr double C = kBodyCx;

static void arm_path(cairo_t* cr, int side, double widen) {
    std::vector<Pt> p = {{C + side * 88, 560}, {C + side * 101, 625}, {C + side * 113, 690},
                         {C + side * 121, 745}, {C + side * 127, 805}};
    tapered(cr, p, 38 + widen, 29 + widen);
}

// The centre is fixed at 133 units from the body's middle at y = 828, just past the end of the arm
// in arm_path; moving one means moving the other. The thumb is on the side facing the body.
// Gripping adds three short finger lines, 5 units apart.
void draw_hand(cairo_t* cr, int tone, int side, bool gripping) {
    Rgb s = kSkin[tone], line = skin_line(tone);
    double hx = C + side * 133, hy = 828;
    cairo_new_path(cr);
    ellipse(cr, hx, hy, 19, 22);
    fill(cr, s);
    outline(cr, line, 3);
    cairo_new_path(cr);
    ellipse(cr, hx - side * 15, hy - 6, 7, 11);  // thumb
    fill(cr, s);
    outline(cr, line, 3);
    cairo_new_path(cr);
    if (gripping) {
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, hx - 10 + k * 1.0 * side, hy + 4 + k * 5);
            cairo_line_to(cr, hx + 11 + k * 0.5 * side, hy + 2 + k * 5);
        }
        outline(cr, line, 2, 0.6);
        cairo_new_path(cr);
    }
}

// Later parts hide the joins of earlier ones: the torso covers the tops of arms and legs, the
// shorts cover its lower edge, the vest overlaps the shorts and the head covers the top of the
// neck. Changing this order would expose the open joins and their outlines.
void draw_body(cairo_t* cr, int tone) {
    Rgb s = kSkin[tone], line = skin_line(tone);
    // arms behind the torso
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        arm_path(cr, side, 0);
        // shaded under the shoulder, the skin's own tone at the wrist where the hand joins
        fill_vgrad(cr, 560, 800, mix(s, skin_shade(tone), 0.6), s);
        outline(cr, line, 3.5);
        draw_hand(cr, tone, side, false);
    }
    // legs and feet
    for (int side : {-1, 1}) {
        // The outline runs down the outer side from hip to ankle and back up the inner side. The
        // foot below starts at y = 1258, 14 units above the leg's lowest points, and is drawn
        // afterwards so that it hides the leg's end.
        std::vector<Pt> leg = {{C + side * 88, 780},  {C + side * 80, 920},  {C + side * 69, 1040},
                               {C + side * 58, 1180}, {C + side * 54, 1272}, {C + side * 23, 1272},
                               {C + side * 19, 1180}, {C + side * 12, 1040}, {C + side * 5, 920},
                               {C + side * 2, 830}};
        cairo_new_path(cr);
        smooth_closed(cr, leg);
        // shaded at the hip, the skin's own tone at the ankle where the foot joins
        fill_vgrad(cr, 800, 1250, skin_shade(tone), s);
        outline(cr, line, 3.5);
        std::vector<Pt> foot = {{C + side * 54, 1258}, {C + side * 60, 1298}, {C + side * 56, 1326},
                                {C + side * 39, 1336}, {C + side * 22, 1328}, {C + side * 20, 1298},
                                {C + side * 24, 1258}};
        cairo_new_path(cr);
        smooth_closed(cr, foot);
        fill(cr, s);
        outline(cr, line, 3.5);
        cairo_new_path(cr);
        cairo_move_to(cr, C + side * 30, 1326);
        cairo_line_to(cr, C + side * 30, 1331);
        cairo_move_to(cr, C + side * 40, 1328);
        cairo_line_to(cr, C + side * 40, 1333);
        outline(cr, line, 2, 0.5);
    }
    // neck
    cairo_new_path(cr);
    round_rect(cr, C - 25, 440, 50, 110, 14);
    fill(cr, s);
    outline(cr, line, 3.5);
    cairo_new_path(cr);
    ellipse(cr, C, 482, 26, 14);
    fill(cr, skin_shade(tone), 0.7);
    // torso
    cairo_new_path(cr);
    cairo_move_to(cr, C - 26, 532);
    cairo_curve_to(cr, C - 60, 534, C - 84, 540, C - 90, 556);
    cairo_curve_to(cr, C - 96, 600, C - 76, 650, C - 72, 700);
    cairo_curve_to(cr, C - 72, 740, C - 88, 770, C - 86, 805);
    cairo_line_to(cr, C + 86, 805);
    cairo_curve_to(cr, C + 88, 770, C + 72, 740, C + 72, 700);
    cairo_curve_to(cr, C + 76, 650, C + 96, 600, C + 90, 556);
    cairo_curve_to(cr, C + 84, 540, C + 60, 534, C + 26, 532);
    cairo_close_path(cr);
    fill_vgrad(cr, 530, 800, s, skin_shade(tone));
    outline(cr, line, 3.5);
    cairo_new_path(cr);
    // base outfit: shorts and a vest
    cairo_move_to(cr, C - 73, 690);
    cairo_line_to(cr, C + 73, 690);
    cairo_curve_to(cr, C + 80, 740, C + 90, 780, C + 88, 866);
    cairo_line_to(cr, C + 6, 866);
    cairo_line_to(cr, C, 846);
    cairo_line_to(cr, C - 6, 866);
    cairo_line_to(cr, C - 88, 866);
    cairo_curve_to(cr, C - 90, 780, C - 80, 740, C - 73, 690);
    cairo_close_path(cr);
    fill_vgrad(cr, 690, 866, hex(0xA9D8F7), hex(0x7DBDEB));
    outline(cr, hex(0x4F8FC0), 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, C - 73, 704);
    cairo_line_to(cr, C + 73, 704);
    outline(cr, hex(0x4F8FC0), 2.5, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, C - 96, 716);
    cairo_line_to(cr, C - 96, 610);
    cairo_curve_to(cr, C - 88, 588, C - 78, 572, C - 68, 548);
    cairo_line_to(cr, C - 38, 538);
    cairo_curve_to(cr, C - 32, 566, C - 16, 580, C, 580);
    cairo_curve_to(cr, C + 16, 580, C + 32, 566, C + 38, 538);
    cairo_line_to(cr, C + 68, 548);
    cairo_curve_to(cr, C + 78, 572, C + 88, 588, C + 96, 610);
    cairo_line_to(cr, C + 96, 716);
    cairo_close_path(cr);
    cairo_save(cr);
    // The path just built gives only the neckline, straps and armholes, and is wider than the body
    // at the sides. Clipping to it and then filling the body's own outline leaves the part common
    // to both, so the vest fits the torso without sticking out.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Repeats the torso's upper curves down to y = 700 and then closes at the hem. If the torso's
    // shape changes, these points must change with it.
    cairo_move_to(cr, C - 26, 532);
    cairo_curve_to(cr, C - 60, 534, C - 84, 540, C - 90, 556);
    cairo_curve_to(cr, C - 96, 600, C - 76, 650, C - 72, 700);
    cairo_curve_to(cr, C - 70, 712, C - 72, 716, C - 74, 718);
    cairo_line_to(cr, C + 74, 718);
    cairo_curve_to(cr, C + 72, 716, C + 70, 712, C + 72, 700);
    cairo_curve_to(cr, C + 76, 650, C + 96, 600, C + 90, 556);
    cairo_curve_to(cr, C + 84, 540, C + 60, 534, C + 26, 532);
    cairo_close_path(cr);
    fill_vgrad(cr, 540, 716, hex(0xFFF0F6), hex(0xFFD3E5));
    outline(cr, hex(0xF08DB8), 5);
    cairo_restore(cr);
    cairo_new_path(cr);
    heart(cr, C, 640, 22);
    fill(cr, hex(0xFF8FBF));
    // head
    cairo_save(cr);
    to_head(cr, kBodyHead);
    draw_head_base(cr, tone);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void draw_closeup_base(cairo_t* cr, int tone) {
    Rgb s = kSkin[tone], line = skin_line(tone);
    // The shoulder shape is needed twice, first to fill and outline the skin and later as the clip
    // for the vest. It clears the path first, so each call starts afresh.
    auto bust = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 438, 870);
        cairo_curve_to(cr, 360, 880, 250, 905, 212, 960);
        cairo_curve_to(cr, 180, 1005, 172, 1060, 168, 1110);
        cairo_line_to(cr, 832, 1110);
        cairo_curve_to(cr, 828, 1060, 820, 1005, 788, 960);
        cairo_curve_to(cr, 750, 905, 640, 880, 562, 870);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    // The neck spans x = 438 to 562, exactly where the shoulder curves begin and end. It goes down
    // first, and the bust then covers everything below y = 870.
    round_rect(cr, 500 - 62, 700, 124, 220, 30);
    fill(cr, s);
    outline(cr, line, 6);
    bust();
    fill_vgrad(cr, 870, 1100, s, skin_shade(tone));
    outline(cr, line, 6);
    cairo_new_path(cr);
    cairo_save(cr);
    bust();
    // Keeps the vest within the shoulders, so its loosely drawn lower corners and thick edge do
    // not spill past the skin.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 1110);
    cairo_curve_to(cr, 215, 1040, 270, 1000, 330, 985);
    cairo_line_to(cr, 350, 895);
    cairo_line_to(cr, 405, 884);
    cairo_curve_to(cr, 420, 955, 460, 985, 500, 985);
    cairo_curve_to(cr, 540, 985, 580, 955, 595, 884);
    cairo_line_to(cr, 650, 895);
    cairo_curve_to(cr, 670, 985, 670, 985, 670, 985);
    cairo_curve_to(cr, 730, 1000, 785, 1040, 800, 1110);
    cairo_close_path(cr);
    fill_vgrad(cr, 880, 1100, hex(0xFFF0F6), hex(0xFFD3E5));
    outline(cr, hex(0xF08DB8), 8);
    cairo_restore(cr);
    cairo_new_path(cr);
    heart(cr, 500, 1060, 40);
    fill(cr, hex(0xFF8FBF));
    // chin shadow on the neck
    cairo_save(cr);
    cairo_new_path(cr);
    // Set 3 units inside the neck on each side, which is half the neck's 6-wide outline. The
    // shadow therefore stays off that line.
    round_rect(cr, 500 - 59, 700, 118, 215, 28);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, 500, 785, 70, 34);
    fill(cr, skin_shade(tone), 0.8);
    cairo_restore(cr);
    cairo_save(cr);
    to_head(cr, kCloseHead);
    draw_head_base(cr, tone);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Hair, face units. Each style is a back mass (the face window and the neck are cut out of it)
// and a fringe on top, plus ties, buns, braids and clips.

enum class Back { Bob, Shoulder, Long, Wavy, Curly, Pixie, Pigtails, LowPigtails, Ponytail, TopBun, TwinBuns, Braids, SideBraid, Puffs, HalfUp };
enum class Fringe { Straight, Side, Middle, Curly, Wispy };
struct HairStyle {
    Back back;
    Fringe fringe;
    uint32_t colour;
    // Because 0 stands for none, pure black cannot be used as an accent.
    uint32_t accent;  // ties, clips and bows; 0 = none
};
// The row number is the style number given to draw_hair and hair_colour. Its parity matters too:
// it decides between a bow and a star for some styles, so reordering rows can change more than the
// numbering.
static const HairStyle kHair[21] = {
    {Back::Shoulder, Fringe::Straight, 0x7A4A2A, 0},         // 0 default
    {Back::Long, Fringe::Middle, 0xF2C35B, 0xFF6FA8},       // 1
    {Back::Bob, Fringe::Straight, 0x2E2433, 0xFF4F9A},      // 2
    {Back::Pigtails, Fringe::Straight, 0xE07B39, 0x4FB8FF},  // 3
    {Back::Ponytail, Fringe::Side, 0x8E5A3C, 0xA66CFF},     // 4
    {Back::TopBun, Fringe::Middle, 0x4A2C1E, 0xFFD43B},     // 5
    {Back::Curly, Fringe::Curly, 0x2E2433, 0},              // 6
    {Back::TwinBuns, Fringe::Straight, 0xFF8CC6, 0xFFFFFF},  // 7
    {Back::Braids, Fringe::Middle, 0xB4532A, 0x6EE7B7},     // 8
    {Back::Wavy, Fringe::Side, 0xE8A0A8, 0x4FB8FF},         // 9
    {Back::Pixie, Fringe::Side, 0x7A4A2A, 0xFF6FA8},        // 10
    {Back::Long, Fringe::Straight, 0xB59CFF, 0xFFFFFF},     // 11
    {Back::SideBraid, Fringe::Side, 0xF2C35B, 0xFF4F9A},    // 12
    {Back::Puffs, Fringe::Curly, 0x4A2C1E, 0xFFD43B},       // 13
    {Back::Bob, Fringe::Side, 0xB4532A, 0xFFD43B},          // 14
    {Back::Wavy, Fringe::Wispy, 0x2E2433, 0xFF6FA8},        // 15
    {Back::LowPigtails, Fringe::Middle, 0x6EC6FF, 0xFFFFFF},  // 16
    {Back::Long, Fringe::Wispy, 0x8E5A3C, 0},               // 17
    {Back::HalfUp, Fringe::Straight, 0xEDE3D0, 0xA66CFF},   // 18
    {Back::Ponytail, Fringe::Straight, 0x7EE0C0, 0xFF6FA8},  // 19
    {Back::TopBun, Fringe::Side, 0xE07B39, 0x4FB8FF},       // 20
};

Rgb hair_colour(int style) { return hex(kHair[style].colour); }

static std::vector<Pt> mirrored(const std::vector<Pt>& right) {
    // right half from the top centre downwards; returns the closed symmetric outline
    std::vector<Pt> all = right;
    // Walks the right half backwards and flips x, so the outline runs down the right and up the
    // left. Points within 0.5 of the centre line are their own mirror image and are skipped, since
    // doubling them would put a kink in the smooth curve. Bob's 8 points become 15.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (std::abs(it->x) > 0.5) all.push_back({-it->x, it->y});
    return all;
}

// y0 and y1 are the heights where the gradient goes from lighter to darker. The path is cleared
// afterwards, so a caller that needs the shape again must rebuild it.
static void hair_fill(cairo_t* cr, Rgb c, double y0, double y1) {
    fill_vgrad(cr, y0, y1, lighten(c, 0.12), darken(c, 0.12));
    outline(cr, darken(c, 0.42), 6);
    cairo_new_path(cr);
}

// Seven overlapping links from top to bottom, each drawn over the one before, then a loose tuft,
// then the tie that hides where they meet. `to` must lie below `from`, because the links' height
// comes from the difference in y.
static void braid(cairo_t* cr, Pt from, Pt to, double w, Rgb c, Rgb tie) {
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        double t = (i + 0.5) / n;
        double x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        double ww = w * (1.0 - 0.25 * t);
        cairo_new_path(cr);
        // Each link's half-height is 0.62 of the spacing; anything over 0.5 makes neighbours
        // overlap. A braid 500 units long has a spacing of 71.4 and links 88.6 tall, so they
        // overlap by about 17. The shift of 4 to alternate sides gives the plaited look.
        ellipse(cr, x + ((i % 2) ? 4 : -4), y, ww, (to.y - from.y) / n * 0.62);
        hair_fill(cr, c, y - 30, y + 30);
    }
    cairo_new_path(cr);
    std::vector<Pt> tuft = {{to.x, to.y - 6}, {to.x + w * 0.7, to.y + 40}, {to.x, to.y + 55}, {to.x - w * 0.7, to.y + 40}};
    smooth_closed(cr, tuft);
    hair_fill(cr, c, to.y, to.y + 55);
    cairo_new_path(cr);
    round_rect(cr, to.x - w * 0.55, to.y - 12, w * 1.1, 20, 8);
    fill(cr, tie);
    outline(cr, darken(tie, 0.4), 4);
    cairo_new_path(cr);
}

static void tail(cairo_t* cr, Pt tie, double dir, double len, Rgb c, Rgb tiec) {
    // a tail falling from a tie, curling outwards in the direction `dir` (-1 left, +1 right)
    std::vector<Pt> p = {{tie.x, tie.y - 20},
                         {tie.x + dir * 80, tie.y + 40},
                         {tie.x + dir * 95, tie.y + len * 0.55},
                         {tie.x + dir * 55, tie.y + len},
                         {tie.x + dir * 30, tie.y + len * 0.7},
                         {tie.x + dir * 10, tie.y + len * 0.35},
                         {tie.x - dir * 12, tie.y + 20}};
    cairo_new_path(cr);
    smooth_closed(cr, p);
    hair_fill(cr, c, tie.y, tie.y + len);
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, tie.x + dir * (20 + k * 20), tie.y + 30);
        cairo_curve_to(cr, tie.x + dir * (70 + k * 10), tie.y + len * 0.4, tie.x + dir * (50 + k * 8), tie.y + len * 0.7,
                       tie.x + dir * (40 + k * 6), tie.y + len * 0.85);
    }
    outline(cr, darken(c, 0.3), 3.5, 0.7);
    cairo_new_path(cr);
    ellipse(cr, tie.x, tie.y, 24, 18);
    fill(cr, tiec);
    outline(cr, darken(tiec, 0.4), 4);
    cairo_new_path(cr);
}

static void bun(cairo_t* cr, double x, double y, double r, Rgb c, bool curly) {
    cairo_new_path(cr);
    if (curly) {
        std::vector<Pt> p;
        for (int i = 0; i < 24; ++i) {
            // Radii alternate between r + 10 and r - 4 over 24 points, which gives 12 soft bumps.
            // A puff with r = 112 swings between 122 and 108.
            double a = i * 2 * M_PI / 24, rr = r + ((i % 2) ? 10 : -4);
            p.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
        }
        smooth_closed(cr, p);
    } else {
        ellipse(cr, x, y, r, r * 0.92);
    }
    hair_fill(cr, c, y - r, y + r);
    if (!curly) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * 0.6, 3.6, 5.6);
        // Without a new sub-path cairo would join the end of the first arc to the start of the
        // second with a straight line across the bun.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r * 0.35, 0.5, 2.8);
        outline(cr, darken(c, 0.35), 4, 0.7);
        cairo_new_path(cr);
    }
}

void draw_hair(cairo_t* cr, int style) {
    const HairStyle& h = kHair[style];
    const Rgb c = hex(h.colour);
    // Tails and braids need a tie colour even when a style has no accent, so a fallback is used.
    // Clips and bows test h.accent itself and are left out instead.
    const Rgb acc = h.accent ? hex(h.accent) : hex(0xFF6FA8);
    // All hair is drawn on a transparent layer of its own. The CLEAR steps below then erase only
    // hair, not the head and body already on the target.
    cairo_push_group(cr);

    // Extras that sit behind the head's outline.
    switch (h.back) {
        case Back::TopBun:
            // Drawn before the cap so that the cap covers its lower part. This bun spans about
            // -440 to -270 and the cap begins at -336, leaving roughly the top hundred units
            // visible.
            bun(cr, 0, -355, 92, c, false);
            break;
        case Back::HalfUp:
            bun(cr, 0, -330, 58, c, false);
            break;
        default:
            break;
    }

    // Back mass, always including a cap over the skull.
    std::vector<Pt> right;
    switch (h.back) {
        case Back::Bob:
            right = {{0, -346}, {230, -308}, {332, -165}, {348, 0}, {338, 150}, {305, 222}, {215, 222}, {190, 110}};
            break;
        case Back::Shoulder:
            right = {{0, -346}, {232, -306}, {336, -160}, {352, 40}, {348, 250}, {334, 370}, {252, 392}, {172, 330}, {150, 200}};
            break;
        case Back::Long:
        case Back::HalfUp:
            right = {{0, -346}, {235, -305}, {340, -160}, {356, 60}, {352, 300}, {338, 520}, {300, 682}, {226, 700}, {168, 560}, {140, 350}, {150, 200}};
            break;
        case Back::Wavy: {
            right = {{0, -346}, {235, -305}, {340, -160}};
            // Nine points down the outer edge, 90 units apart, swing up to 22 either side of x =
            // 352. The sine advances 1.6 per point, so a full wave takes about four points. The
            // second loop returns up the inner edge from y = 600 to 200 in the same way.
            for (int i = 0; i <= 8; ++i) {
                double y = -80 + i * 90;
                right.push_back({352 + 22 * std::sin(i * 1.6), y});
            }
            right.push_back({250, 690});
            for (int i = 6; i >= 1; --i) right.push_back({170 + 18 * std::sin(i * 1.6 + 1), 120.0 + i * 80});
            break;
        }
        case Back::Curly: {
            // A half circle of radius 372 around (0, -60), from the top down the right side, with
            // every second point pushed out by 22 for curls. The first point is forced onto the
            // centre line, and the last lands there within rounding, so mirrored does not double
            // either.
            for (int i = 0; i <= 16; ++i) {
                double a = -M_PI / 2 + i * M_PI / 16;
                double rr = 372 + ((i % 2) ? 22 : 0);
                right.push_back({std::cos(a) * rr * (i == 0 ? 0 : 1), -60 + std::sin(a) * rr});
            }
            break;
        }
        case Back::Pixie:
            right = {{0, -338}, {222, -302}, {312, -170}, {300, -40}, {286, 40}, {250, 10}};
            break;
        default:  // tied-up styles: a snug cap only
            right = {{0, -336}, {228, -300}, {316, -170}, {300, -20}, {286, 20}, {255, -30}};
            break;
    }
    cairo_new_path(cr);
    smooth_closed(cr, mirrored(right));
    hair_fill(cr, c, -346, 700);

    // Cut the face window and the neck out of everything drawn so far.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    head_path(cr);
    // The window is the overlap of the head shape and the ellipse. The ellipse's top is at -252,
    // so 48 units of hair stay on the crown below the head's top at -300; its bottom at 332 passes
    // the chin, and the clip stops hair below the chin from being erased here.
    cairo_clip(cr);
    ellipse(cr, 0, 40, 252, 292);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    // A wedge that widens from 128 units at the chin to 200 at y = 820, past the longest hair at
    // 700. It opens the view of neck and chest, so long hair appears to fall behind them although
    // the layer is painted on top.
    cairo_move_to(cr, -64, 250);
    cairo_line_to(cr, 64, 250);
    cairo_line_to(cr, 100, 820);
    cairo_line_to(cr, -100, 820);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // hairline shade where the hair meets the face
    cairo_save(cr);
    cairo_new_path(cr);
    head_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 40, 252, 292);
    // ATOP colours only where the layer already has hair. The half of the stroke that falls inside
    // the cleared window leaves no mark, so the shade stays on the hair's edge and off the face.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    outline(cr, darken(c, 0.42), 8);
    cairo_restore(cr);
    cairo_new_path(cr);

    // Front pieces.
    switch (h.back) {
        case Back::TwinBuns:
            bun(cr, -225, -275, 86, c, false);
            bun(cr, 225, -275, 86, c, false);
            break;
        case Back::Puffs:
            bun(cr, -272, -250, 112, c, true);
            bun(cr, 272, -250, 112, c, true);
            break;
        case Back::Pigtails:
            tail(cr, {-292, -150}, -1, 420, c, acc);
            tail(cr, {292, -150}, 1, 420, c, acc);
            break;
        case Back::LowPigtails:
            tail(cr, {-262, 150}, -1, 380, c, acc);
            tail(cr, {262, 150}, 1, 380, c, acc);
            break;
        case Back::Ponytail:
            tail(cr, {270, -250}, 1, 470, c, acc);
            break;
        case Back::Braids:
            braid(cr, {-250, 60}, {-262, 560}, 46, c, acc);
            braid(cr, {250, 60}, {262, 560}, 46, c, acc);
            break;
        case Back::SideBraid:
            braid(cr, {250, 40}, {300, 540}, 52, c, acc);
            break;
        default:
            break;
    }

    // Fringe.
    cairo_new_path(cr);
    switch (h.fringe) {
        case Fringe::Straight:
        case Fringe::Wispy: {
            std::vector<Pt> p = {{-258, -100}, {-276, -240}, {-150, -330}, {0, -348}, {150, -330}, {276, -240}, {258, -100}};
            const int bumps = 7;
            // The top edge was listed left to right, so the lower edge goes right to left to close
            // the loop without crossing. It arches up by as much as 30 in the middle, and every
            // second point hangs 14 lower: at x = 34 it is at about -155, at x = -34 at about
            // -169.
            for (int i = 0; i <= bumps; ++i) {
                double x = 240 - i * 480.0 / bumps;
                double y = -140 - 30 * (1 - std::pow(x / 250, 2)) + ((i % 2) ? 14 : 0);
                p.push_back({x, y});
            }
            smooth_closed(cr, p);
            hair_fill(cr, c, -348, -120);
            if (h.fringe == Fringe::Wispy) {
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                // Cuts four narrow wedges at x = -150, -50, 50 and 150 up into the fringe, which
                // lets the forehead show between the strands. hair_fill has left the path empty,
                // so nothing else is erased.
                for (int i = 0; i < 4; ++i) {
                    double x = -150 + i * 100;
                    cairo_move_to(cr, x - 14, -132);
                    cairo_line_to(cr, x, -205);
                    cairo_line_to(cr, x + 14, -132);
                    cairo_close_path(cr);
                }
                cairo_fill(cr);
                cairo_restore(cr);
            }
            cairo_new_path(cr);
            for (int i = 0; i < 5; ++i) {
                double x = -180 + i * 90;
                cairo_move_to(cr, x * 0.6, -320);
                cairo_curve_to(cr, x * 0.8, -270, x, -220, x * 1.02, -185);
            }
            outline(cr, darken(c, 0.3), 4, 0.55);
            break;
        }
        case Fringe::Side: {
            std::vector<Pt> p = {{-262, -110}, {-278, -245}, {-130, -340}, {80, -342}, {250, -270}, {282, -120}, {268, -20},
                                 {226, -95},   {120, -165},  {-20, -200}, {-150, -200}, {-226, -150}};
            smooth_closed(cr, p);
            hair_fill(cr, c, -342, -100);
            cairo_new_path(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, -160 + i * 60, -300 + i * 6);
                cairo_curve_to(cr, -60 + i * 70, -260, 60 + i * 50, -210 + i * 20, 140 + i * 40, -150 + i * 28);
            }
            outline(cr, darken(c, 0.3), 4, 0.55);
            break;
        }
        case Fringe::Middle: {
            // Two mirrored curtains that meet at a parting at (0, -340) and sweep down to the
            // temples. Each is filled by itself, so its outline also marks the parting.
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -340);
                cairo_curve_to(cr, s * 60, -300, s * 190, -220, s * 246, -40);
                cairo_curve_to(cr, s * 270, -120, s * 280, -220, s * 200, -300);
                cairo_curve_to(cr, s * 150, -340, s * 60, -350, 0, -340);
                cairo_close_path(cr);
                hair_fill(cr, c, -350, -40);
            }
            cairo_new_path(cr);
            for (int s : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, s * (30 + i * 40), -325 + i * 5);
                    cairo_curve_to(cr, s * (110 + i * 40), -270, s * (190 + i * 20), -180, s * (230 + i * 10), -90);
                }
            outline(cr, darken(c, 0.3), 4, 0.5);
            break;
        }
        case Fringe::Curly: {
            for (int i = 0; i <= 8; ++i) {
                // Nine overlapping puffs over the upper half of an ellipse centred at (0, -120).
                // They run from (-235, -120) on the left over the top at (0, -290) to (235, -120)
                // on the right, each painted over the one before.
                double a = M_PI + i * M_PI / 8;
                double x = std::cos(a) * 235, y = -120 + std::sin(a) * 170;
                cairo_new_path(cr);
                ellipse(cr, x, y, 52, 46);
                hair_fill(cr, c, y - 46, y + 46);
            }
            break;
        }
    }
    cairo_new_path(cr);

    // Shine on the crown of the head.
    cairo_new_path(cr);
    // Straight up is about -1.57 radians, so both arcs lie left of the crown. The long streak and
    // the short one are separated by 0.1 radians, about 25 units at this radius.
    cairo_arc(cr, 0, -60, 250, -2.45, -1.9);
    outline(cr, lighten(c, 0.55), 14, 0.55);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -60, 250, -1.8, -1.65);
    outline(cr, lighten(c, 0.55), 14, 0.55);
    cairo_new_path(cr);

    // Clips and bows.
    if (h.accent) {
        switch (h.back) {
            case Back::Long:
            case Back::Wavy:
            case Back::Bob:
            case Back::HalfUp:
            case Back::Pixie:
            case Back::Shoulder:
                // Loose hair gets its ornament on the right of the crown: a bow for even style
                // numbers, a star for odd ones.
                if (style % 2 == 0)
                    bow(cr, 205, -250, 48, acc);
                else {
                    cairo_new_path(cr);
                    star(cr, 215, -240, 34, 15, 5);
                    fill(cr, acc);
                    outline(cr, darken(acc, 0.4), 4);
                    cairo_new_path(cr);
                }
                break;
            case Back::TopBun:
                cairo_new_path(cr);
                // A band across the foot of the top bun. It comes this late because the fringe
                // reaches up there and would otherwise cover it.
                round_rect(cr, -70, -290, 140, 26, 12);
                fill(cr, acc);
                outline(cr, darken(acc, 0.4), 4);
                cairo_new_path(cr);
                break;
            case Back::TwinBuns:
                for (int s : {-1, 1}) {
                    cairo_new_path(cr);
                    // Three beads under each side bun, the outer two 8 units lower than the middle
                    // one. For the right bun they sit at x = 185, 225 and 265, just where the
                    // bun's lower edge ends at about -196.
                    for (int k = 0; k < 3; ++k) ellipse(cr, s * (225 + (k - 1) * 40), -195 + std::abs(k - 1) * 8, 8, 8);
                    fill(cr, acc);
                    outline(cr, darken(acc, 0.3), 3);
                }
                cairo_new_path(cr);
                break;
            default:
                break;
        }
    }
    // Ends the layer and paints it over the target in one step. Each push needs this pop, so an
    // early return added above would leave later drawing going into the group.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace artgen
