// Clothes and accessories of the full body, in portrait coordinates. Each item number picks its cut,
// length, sleeves, pattern and colours from small tables with strides that never repeat a
// combination within 20 items, so twenty dresses are twenty different dresses.

#include <cmath>
#include <vector>

#include "Doll.h"

namespace artgen {

// Turns a garment kind and an item number into cairo drawing calls, with the doll's centre line as
// the origin for x. draw_garment makes the number zero-based and hands it to one function per
// kind, which derives colours, pattern and cut from it by remainders, so a number gives the same
// picture on each run. Those functions build a path with the shape helpers and mostly pass it to
// cloth, which paints and clears it. The current path is shared state: a piece left in it would
// join the next fill. Later pieces cover earlier ones, so call order is layer order.
static constexpr double C = kBodyCx;

// The index formulas take remainders by 20 here and by 10 for kPat, so a change in either table's
// length must be carried into them.
static const Rgb kPal[20] = {hex(0xFF6FA8), hex(0x4FB8FF), hex(0xA66CFF), hex(0x3FCF9A), hex(0xFFCC33),
                             hex(0xFF7B7B), hex(0x22B8AA), hex(0xC8A2FF), hex(0xFF9F43), hex(0xF03E5E),
                             hex(0x4263EB), hex(0x8BD12D), hex(0xE64980), hex(0xFFAE80), hex(0x1098AD),
                             hex(0xD66CF0), hex(0xF4F0FF), hex(0x5C7CFA), hex(0xF5B731), hex(0xF783AC)};
static const Pattern kPat[10] = {Pattern::Plain,   Pattern::Dots,   Pattern::Stripes,  Pattern::Flowers,
                                 Pattern::Hearts,  Pattern::Stars,  Pattern::Checks,   Pattern::Diagonal,
                                 Pattern::VStripes, Pattern::Zigzag};

// 7 shares no factor with 20, so twenty indices in a row give twenty different colours. The salt
// shifts the sequence, so garments with the same index differ: idx 3 with salt 5 gives 26 % 20 =
// 6, the teal. idx must not be negative, since a negative remainder would index before the table.
static Rgb colour_of(int idx, int salt) { return kPal[(idx * 7 + salt) % 20]; }
// 3 shares no factor with 10, so patterns repeat after ten items, when colour_of is half way
// through its own cycle. Items 2 and 12 therefore share a pattern but not a colour. For idx 4 and
// salt 7 the result is 19 % 10 = 9, the zigzag.
static Pattern pattern_of(int idx, int salt) { return kPat[(idx * 3 + salt) % 10]; }
static Rgb accent_for(Rgb base, int idx) {
    // white details on dark or saturated cloth, a deeper shade on pale cloth
    double l = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
    // Lightening a pale base would give details that hardly show. In kPal only 0xF4F0FF passes
    // this limit, at about 0.95; the yellow 0xFFCC33 stays below it at about 0.79.
    if (l > 0.85) return kPal[(idx * 3) % 20];
    return (idx % 3 == 2) ? hex(0xFFE066) : lighten(base, 0.75);
}

// Fill the current path as cloth: gradient, pattern inside it, outline. The path is consumed.
static void cloth(cairo_t* cr, Rgb base, Pattern p, Rgb accent, double y0, double y1, double pscale = 1.0) {
    // The gradient runs over the y0..y1 the caller gives, not over the path's real extent, so
    // parts outside that range take the end colours. The fill has to leave the path in place for
    // the clip below.
    fill_vgrad(cr, y0, y1, lighten(base, 0.18), darken(base, 0.08));
    cairo_save(cr);
    // The path is kept because the extents and the final outline still need it. Restoring removes
    // the clip but not the path, which is not part of cairo's saved state; whatever runs in
    // between must leave the path as it was.
    cairo_clip_preserve(cr);
    double x1, yy0, x2, yy1;
    cairo_path_extents(cr, &x1, &yy0, &x2, &yy1);
    pattern(cr, p, accent, x1, yy0, x2 - x1, yy1 - yy0, pscale);
    cairo_restore(cr);
    // Stroked after the clip is gone, so the full 3.5 width shows; inside the clip the outer half
    // of the line would be cut off.
    outline(cr, darken(base, 0.45), 3.5);
    cairo_new_path(cr);
}

// Arm centre line, interpolated by height (the arms hang a little away from the body).
static Pt arm_at(int side, double y) {
    // Each x is a distance from the centre line, and side mirrors it, so one table serves both
    // arms.
    static const Pt pts[5] = {{88, 560}, {101, 625}, {113, 690}, {121, 745}, {127, 805}};
    for (int i = 0; i < 4; ++i) {
        // The last segment also takes heights below the table, and the first takes those above it,
        // so both ends extend in a straight line. For y = 640 on side 1 the second segment gives t
        // = 15 / 65 and x = C + 103.8; for y = 556, t is slightly negative and x is C + 87.2.
        if (y <= pts[i + 1].y || i == 3) {
            double t = (y - pts[i].y) / (pts[i + 1].y - pts[i].y);
            return {C + side * (pts[i].x + (pts[i + 1].x - pts[i].x) * t), y};
        }
    }
    return {C + side * 127, 805};
}
// Samples the arm every 30 units from 556 and then adds y_end itself, so the sleeve stops exactly
// there: 640 gives points at 556, 586, 616 and 640. widen applies along the whole length, flare
// only at the lower end. Callers start with an empty path and keep y_end below the shoulder, that
// is, greater than 556.
static void sleeve_path(cairo_t* cr, int side, double y_end, double widen, double flare = 0) {
    std::vector<Pt> p;
    for (double y = 556; y < y_end; y += 30) p.push_back(arm_at(side, y));
    p.push_back(arm_at(side, y_end));
    tapered(cr, p, 40 + widen, 31 + widen + flare);
}

enum class Sleeve { None, Cap, Puff, Short, Long, Flutter, ThreeQuarter };

// Draws both sleeves with the same cloth as the garment. dress and blouse call it before
// bodice_path, so the bodice covers the inner edge of the sleeve at the shoulder; the other order
// would show a seam outline across the chest.
static void sleeves(cairo_t* cr, Sleeve s, Rgb base, Pattern p, Rgb accent) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        switch (s) {
            case Sleeve::None:
                // Inside the switch this continues the loop over the sides, so a sleeveless
                // garment draws nothing here.
                continue;
            case Sleeve::Cap:
                // Points are transformed as they are added to the path, so the rotation shapes
                // only the ellipse. It is undone before cloth, whose gradient heights are in
                // portrait coordinates.
                cairo_save(cr);
                cairo_translate(cr, C + side * 92, 574);
                cairo_rotate(cr, side * 0.3);
                ellipse(cr, 0, 0, 27, 32);
                cairo_restore(cr);
                cloth(cr, base, p, accent, 540, 610);
                break;
            case Sleeve::Puff: {
                cairo_save(cr);
                cairo_translate(cr, C + side * 96, 580);
                std::vector<Pt> pts;
                // Fourteen points alternate between radius 33 and 38, which gives seven soft
                // bulges once smoothed; an odd number of points would put two equal radii side by
                // side at the seam.
                for (int i = 0; i < 14; ++i) {
                    double a = i * 2 * M_PI / 14, r = (i % 2) ? 38 : 33;
                    pts.push_back({std::cos(a) * r, std::sin(a) * r * 0.95});
                }
                smooth_closed(cr, pts);
                cairo_restore(cr);
                cloth(cr, base, p, accent, 540, 620);
                cairo_new_path(cr);
                // The band follows the arm: at y = 612 its centre is 98.4 from the centre line. It
                // is drawn after the puff so that it gathers the lower edge.
                Pt a = arm_at(side, 612);
                round_rect(cr, a.x - 24, a.y - 7, 48, 14, 7);
                fill(cr, accent);
                outline(cr, darken(base, 0.45), 3);
                cairo_new_path(cr);
                break;
            }
            case Sleeve::Short:
                // Widths passed on here run from 52 at the shoulder to 49 at the end; the long
                // sleeve below runs from 48 to 41, closer to the arm.
                sleeve_path(cr, side, 640, 12, 6);
                cloth(cr, base, p, accent, 550, 650);
                break;
            case Sleeve::ThreeQuarter:
                sleeve_path(cr, side, 745, 10, 6);
                cloth(cr, base, p, accent, 550, 750);
                break;
            case Sleeve::Long: {
                sleeve_path(cr, side, 795, 8, 2);
                cloth(cr, base, p, accent, 550, 800);
                // The cuff spans y 781 to 799 and so covers the sleeve's cut end at 795.
                Pt a = arm_at(side, 790);
                round_rect(cr, a.x - 22, a.y - 9, 44, 18, 8);
                fill(cr, accent);
                outline(cr, darken(base, 0.45), 3);
                cairo_new_path(cr);
                break;
            }
            case Sleeve::Flutter: {
                // The lower edge goes through heights 612, 604, 618, 606 and 612, which makes the
                // wavy hem. side mirrors the points.
                std::vector<Pt> pts = {{C + side * 70, 548}, {C + side * 110, 556}, {C + side * 130, 590},
                                       {C + side * 126, 612}, {C + side * 112, 604}, {C + side * 100, 618},
                                       {C + side * 86, 606}, {C + side * 74, 612}};
                smooth_closed(cr, pts);
                cloth(cr, base, p, accent, 545, 620);
                break;
            }
        }
    }
}

enum class Neck { Round, V, Square, Sweetheart, High };

// Top part from the shoulders to hem_y; `hem_half` is the half width at the hem.
static void bodice_path(cairo_t* cr, Neck neck, double hem_y, double hem_half, double shoulder = 88) {
    // The path runs from the left neck point over the left shoulder, down the side, along the hem
    // and up to the right neck point. Only the neckline is left for the switch to add.
    cairo_new_path(cr);
    cairo_move_to(cr, C - 36, 534);
    cairo_curve_to(cr, C - 60, 536, C - shoulder + 4, 540, C - shoulder - 2, 556);
    cairo_curve_to(cr, C - 100, 600, C - 80, 650, C - 77, 700);
    cairo_curve_to(cr, C - 76, 720, C - hem_half - 2, hem_y - 40, C - hem_half, hem_y);
    // The two control points lie 8 lower than the hem's ends, so the curve sags by three quarters
    // of that: a hem at 712 reaches 718 in the middle.
    cairo_curve_to(cr, C - hem_half * 0.5, hem_y + 8, C + hem_half * 0.5, hem_y + 8, C + hem_half, hem_y);
    cairo_curve_to(cr, C + hem_half + 2, hem_y - 40, C + 76, 720, C + 77, 700);
    cairo_curve_to(cr, C + 80, 650, C + 100, 600, C + shoulder + 2, 556);
    cairo_curve_to(cr, C + shoulder - 4, 540, C + 60, 536, C + 36, 534);
    // The path stands at (C + 36, 534) here, and a neckline has to end at (C - 36, 534), where the
    // path began, or closing it would cut a straight line across. The curves reach three quarters
    // of the way to their control points: Round, with controls at 566, dips to 558.
    switch (neck) {
        case Neck::Round:
            cairo_curve_to(cr, C + 28, 566, C - 28, 566, C - 36, 534);
            break;
        case Neck::V:
            cairo_line_to(cr, C, 578);
            cairo_line_to(cr, C - 36, 534);
            break;
        case Neck::Square:
            cairo_line_to(cr, C + 34, 566);
            cairo_line_to(cr, C - 34, 566);
            cairo_line_to(cr, C - 36, 534);
            break;
        case Neck::Sweetheart:
            cairo_curve_to(cr, C + 40, 560, C + 14, 572, C, 562);
            cairo_curve_to(cr, C - 14, 572, C - 40, 560, C - 36, 534);
            break;
        case Neck::High:
            cairo_curve_to(cr, C + 30, 544, C - 30, 544, C - 36, 534);
            break;
    }
    cairo_close_path(cr);
}

enum class SkirtCut { ALine, Scallop, Tiered, Tutu, Pleated, Pencil, Bubble };

// top_half and hem_half are half widths, measured from the centre line. The cuts share the aline
// outline except Bubble, which builds its own. A branch must send its path through cloth or clear
// it before adding seams, and it leaves no path behind for the caller's waistband.
static void skirt_shape(cairo_t* cr, SkirtCut cut, double top, double top_half, double hem, double hem_half, Rgb base,
                        Pattern p, Rgb accent) {
    // Adds waist, right side, hem and left side as one closed path without painting it, so a
    // caller can stack several at different heights. With both flags set, zig would win.
    auto aline = [&](double t, double th, double h, double hh, bool scallop, bool zig) {
        cairo_new_path(cr);
        cairo_move_to(cr, C - th, t);
        cairo_line_to(cr, C + th, t);
        cairo_curve_to(cr, C + th + 6, t + (h - t) * 0.35, C + hh, h - (h - t) * 0.3, C + hh, h);
        if (scallop || zig) {
            // The hem is walked from right to left in equal parts, and the last one ends exactly
            // at C - hh, where the left side starts. With hh = 140 and seven scallops a part is 40
            // wide, the first from C + 140 to C + 100.
            const int n = zig ? 12 : 7;
            for (int i = 0; i < n; ++i) {
                double x0 = C + hh - 2 * hh * i / n, x1 = C + hh - 2 * hh * (i + 1) / n;
                if (zig) {
                    cairo_line_to(cr, (x0 + x1) / 2, h + 16);
                    cairo_line_to(cr, x1, h);
                } else {
                    cairo_curve_to(cr, x0, h + 22, x1, h + 22, x1, h);
                }
            }
        } else {
            cairo_curve_to(cr, C + hh * 0.5, h + 16, C - hh * 0.5, h + 16, C - hh, h);
        }
        cairo_curve_to(cr, C - hh, h - (h - t) * 0.3, C - th - 6, t + (h - t) * 0.35, C - th, t);
        cairo_close_path(cr);
    };
    switch (cut) {
        case SkirtCut::ALine:
        case SkirtCut::Scallop:
        case SkirtCut::Pleated:
        case SkirtCut::Pencil:
            // A pencil skirt ignores hem_half and takes 26 more than the waist, so a long one does
            // not flare: a waist of 76 gives 102 at the hem.
            aline(top, top_half, hem, cut == SkirtCut::Pencil ? top_half + 26 : hem_half, cut == SkirtCut::Scallop, false);
            cloth(cr, base, p, accent, top, hem);
            if (cut == SkirtCut::Pleated) {
                // The fold lines spread with the skirt. For a waist of 76 and a hem of 143, the
                // outermost run from 57 to about 119 off centre and so stay inside the outline.
                for (int i = -3; i <= 3; ++i) {
                    cairo_move_to(cr, C + i * top_half / 4.0, top + 12);
                    cairo_line_to(cr, C + i * hem_half / 3.6, hem + 4);
                }
                outline(cr, darken(base, 0.35), 3, 0.6);
                cairo_new_path(cr);
            }
            if (cut == SkirtCut::Pencil) {
                cairo_move_to(cr, C + 30, hem - 60);
                cairo_line_to(cr, C + 30, hem + 4);
                outline(cr, darken(base, 0.45), 3);
                cairo_new_path(cr);
            }
            break;
        case SkirtCut::Tiered: {
            const double step = (hem - top) / 3;
            // The longest tier is painted first and the shorter ones over it, all starting at the
            // waist, so only the lower strip of a covered tier shows. For top 690, hem 1250 and
            // half widths 78 to 205, the hems come at 1250, about 1063 and about 877. Counting
            // upwards would bury the short tiers.
            for (int k = 2; k >= 0; --k) {
                double h = top + step * (k + 1);
                double hh = top_half + (hem_half - top_half) * (k + 1) / 3.0;
                aline(top, top_half, h, hh, true, false);
                cloth(cr, k % 2 ? lighten(base, 0.25) : base, p, accent, top, h);
            }
            break;
        }
        case SkirtCut::Tutu:
            // The under layer is plain, lighter, 12 wider on each side and 26 longer than the
            // layer painted over it, so its points show as a second row below.
            aline(top, top_half, hem, hem_half + 12, false, true);
            cloth(cr, lighten(base, 0.35), Pattern::Plain, accent, top, hem);
            aline(top, top_half, hem - 26, hem_half, false, true);
            cloth(cr, base, p, accent, top, hem - 26);
            for (int k = 0; k < 9; ++k) {
                // Nine dots run from -0.7 to +0.7 of hem_half. (k * 5) % 3 gives 0, 2, 1 in turn,
                // so the heights step between 0.35, about 0.62 and about 0.48 of the length and do
                // not form a line.
                ellipse(cr, C - hem_half * 0.7 + k * hem_half * 0.175, top + (hem - top) * (0.35 + 0.4 * ((k * 5) % 3) / 3.0), 3, 3);
            }
            fill(cr, hex(0xFFFFFF), 0.9);
            cairo_new_path(cr);
            break;
        case SkirtCut::Bubble: {
            cairo_new_path(cr);
            cairo_move_to(cr, C - top_half, top);
            cairo_line_to(cr, C + top_half, top);
            // The sides are pulled out by control points 20 beyond hem_half and then gathered in
            // to 20 inside it, which makes the balloon. The inset of 20 has to match at both ends
            // of the hem curve.
            cairo_curve_to(cr, C + hem_half + 20, top + (hem - top) * 0.4, C + hem_half + 20, hem - 20, C + hem_half - 20, hem);
            cairo_curve_to(cr, C + hem_half * 0.4, hem + 14, C - hem_half * 0.4, hem + 14, C - hem_half + 20, hem);
            cairo_curve_to(cr, C - hem_half - 20, hem - 20, C - hem_half - 20, top + (hem - top) * 0.4, C - top_half, top);
            cairo_close_path(cr);
            cloth(cr, base, p, accent, top, hem);
            // A faint line just above the hem suggests the gathering; it starts 4 inside the hem's
            // ends so it does not stick out.
            cairo_move_to(cr, C - hem_half + 24, hem - 6);
            cairo_curve_to(cr, C - hem_half * 0.4, hem + 6, C + hem_half * 0.4, hem + 6, C + hem_half - 24, hem - 6);
            outline(cr, darken(base, 0.4), 3, 0.6);
            cairo_new_path(cr);
            break;
        }
    }
}

// Spaces n buttons evenly with one at y0 and one at y1: three between 580 and 670 sit at 580, 625
// and 670. For n = 1 the max avoids a division by zero and the button sits at y0; for n = 0 only
// the path is cleared.
static void buttons(cairo_t* cr, double x, double y0, double y1, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        double y = y0 + (y1 - y0) * i / std::max(1, n - 1);
        cairo_new_path(cr);
        ellipse(cr, x, y, 6, 6);
        fill(cr, c);
        outline(cr, darken(c, 0.5), 2);
    }
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------

static void dress(cairo_t* cr, int idx) {
    // Sleeves repeat every 5 items, and cut and neckline every 4, so a sleeve and cut pair returns
    // only after 20. Cut and neckline share idx % 4 and so move together.
    static const Sleeve kS[5] = {Sleeve::None, Sleeve::Cap, Sleeve::Puff, Sleeve::Long, Sleeve::Flutter};
    static const SkirtCut kC[4] = {SkirtCut::ALine, SkirtCut::Scallop, SkirtCut::Tiered, SkirtCut::Tutu};
    static const double kLen[4] = {1010, 1110, 1250, 950};
    static const Neck kN[4] = {Neck::Round, Neck::Sweetheart, Neck::Square, Neck::V};
    Rgb base = colour_of(idx, 0), acc = accent_for(base, idx);
    Pattern p = pattern_of(idx, 0);
    if (idx == 15) p = Pattern::Checks;  // beside the dotted pink of dress 18, a pink of its own
    SkirtCut cut = kC[idx % 4];
    // Adding idx / 4 moves the lengths on by one for each group of four; without it a cut would
    // have one length only. The A-line dresses at idx 0, 4, 8 and 12 get 1010, 1110, 1250 and 950.
    double hem = kLen[(idx + idx / 4) % 4];
    // Longer skirts are wider, up to a cap: 950 gives 140, while 1250 would give 206 and is held
    // at 205. The tutu's extra 30 counts towards the cap, but skirt_shape then adds 12 for its
    // under layer.
    double hem_half = std::min(205.0, 140 + (hem - 950) * 0.22 + (cut == SkirtCut::Tutu ? 30 : 0));
    sleeves(cr, kS[idx % 5], base, p, acc);
    skirt_shape(cr, cut, 690, 78, hem, hem_half, base, p, acc);
    // The bodice ends at 712 and the skirt starts at 690, so they overlap. The bodice goes over
    // the skirt, and the waist trim is painted last across the join.
    bodice_path(cr, kN[idx % 4], 712, 80);
    // Even items keep a plain bodice over a patterned skirt; odd ones carry the pattern on both.
    cloth(cr, base, idx % 2 ? p : Pattern::Plain, acc, 530, 712);
    // waist: sash with a bow, a belt, or a ribbon trim
    switch (idx % 3) {
        case 0:
            round_rect(cr, C - 80, 690, 160, 22, 8);
            fill(cr, acc);
            outline(cr, darken(base, 0.45), 3);
            cairo_new_path(cr);
            // With this sash the bow sits in the centre on odd items and 50 to the right on even
            // ones.
            bow(cr, C + (idx % 2 ? 0 : 50), 700, 24, acc, 3);
            break;
        case 1:
            round_rect(cr, C - 80, 692, 160, 16, 6);
            fill(cr, darken(base, 0.3));
            cairo_new_path(cr);
            round_rect(cr, C - 12, 688, 24, 24, 5);
            fill(cr, hex(0xFFD43B));
            outline(cr, darken(hex(0xFFD43B), 0.4), 2.5);
            cairo_new_path(cr);
            break;
        default:
            cairo_move_to(cr, C - 80, 704);
            cairo_line_to(cr, C + 80, 704);
            outline(cr, acc, 6);
            cairo_new_path(cr);
            break;
    }
    // The remainder 3 is also the long-sleeved entry of kS, so the buttons go with long sleeves.
    if (idx % 5 == 3) buttons(cr, C, 580, 670, 3, acc);
}

static void blouse(cairo_t* cr, int idx) {
    static const Sleeve kS[5] = {Sleeve::Short, Sleeve::Long, Sleeve::Puff, Sleeve::ThreeQuarter, Sleeve::None};
    static const Neck kN[4] = {Neck::Round, Neck::V, Neck::High, Neck::Square};
    static const double kHem[4] = {790, 760, 820, 730};
    Rgb base = colour_of(idx, 3), acc = accent_for(base, idx);
    Pattern p = pattern_of(idx, 4);
    Sleeve s = kS[idx % 5];
    Neck n = kN[idx % 4];
    // idx / 5 shifts the lengths so that blouses with the same sleeve are not all equally long:
    // the short-sleeved idx 0 gets 790 and idx 5 gets 820.
    double hem = kHem[(idx + idx / 5) % 4];
    sleeves(cr, s, base, p, acc);
    // Without a sleeve to cover the armhole the shoulder is cut narrower, 82 instead of 90.
    bodice_path(cr, n, hem, 92, s == Sleeve::None ? 82 : 90);
    cloth(cr, base, p, acc, 530, hem);
    if (hem >= 820) {  // tunic: a ruffle at the hem
        cairo_move_to(cr, C - 92, hem - 14);
        cairo_curve_to(cr, C - 40, hem - 4, C + 40, hem - 4, C + 92, hem - 14);
        outline(cr, acc, 6);
        cairo_new_path(cr);
    }
    // The decoration uses the same idx % 4 as the neckline, so the collar meets the round neck,
    // the bow the V, the large motif the high neck and the frill the square one. Reordering kN
    // means reordering these cases too.
    switch (idx % 4) {
        case 0:  // collar
            for (int side : {-1, 1}) {
                cairo_move_to(cr, C, 560);
                cairo_curve_to(cr, C + side * 20, 584, C + side * 50, 580, C + side * 52, 560);
                cairo_line_to(cr, C + side * 34, 534);
                cairo_close_path(cr);
                fill(cr, hex(0xFFFFFF));
                outline(cr, darken(base, 0.45), 3);
                cairo_new_path(cr);
            }
            buttons(cr, C, 590, hem - 30, 4, acc);
            break;
        case 1:  // bow at the neck
            bow(cr, C, 572, 22, acc, 3);
            break;
        case 2:  // big heart or star on the front
            // Within this case idx % 8 is either 2 or 6, so hearts and stars alternate: idx 2, 10
            // and 18 get the heart, 6 and 14 the star.
            if (idx % 8 < 4)
                heart(cr, C, 640, 56);
            else
                star(cr, C, 640, 32, 14, 5);
            fill(cr, acc);
            outline(cr, darken(base, 0.45), 3);
            cairo_new_path(cr);
            break;
        default:  // frilled neckline
            // The seven ellipses rise by 2.5 per step from the middle, from 560 up to 552.5 at the
            // ends, and are filled together as one path.
            for (int i = -3; i <= 3; ++i) ellipse(cr, C + i * 11, 560 + std::abs(i) * -2.5, 7, 6);
            fill(cr, acc);
            outline(cr, darken(base, 0.4), 2);
            cairo_new_path(cr);
            break;
    }
}

static void skirt(cairo_t* cr, int idx) {
    static const SkirtCut kC[5] = {SkirtCut::ALine, SkirtCut::Pleated, SkirtCut::Tutu, SkirtCut::Tiered, SkirtCut::Bubble};
    static const double kLen[4] = {900, 1000, 1100, 1200};
    Rgb base = colour_of(idx, 5), acc = accent_for(base, idx);
    Pattern p = pattern_of(idx, 7);
    SkirtCut cut = kC[idx % 5];
    // Pencil and Scallop are not in kC and come in only through these two lines: idx 6 and 13, and
    // idx 5, 12 and 19. They must stay above the hem and width, which depend on the final cut.
    if (idx % 7 == 6) cut = SkirtCut::Pencil;
    if (idx % 7 == 5) cut = SkirtCut::Scallop;
    double hem = kLen[idx % 4];
    // Full cuts are held to 1000. The tutu at idx 7 would be 1200 long; it becomes 1000, and the
    // next line then gives it 118 + 25 + 40 = 183 at the hem. Limiting the length later would
    // leave it with the width of a longer skirt.
    if (cut == SkirtCut::Bubble || cut == SkirtCut::Tutu) hem = std::min(hem, 1000.0);
    double hem_half = 118 + (hem - 900) * 0.25 + (cut == SkirtCut::Tutu ? 40 : 0);
    skirt_shape(cr, cut, 694, 76, hem, hem_half, base, p, acc);
    // The band covers y 684 to 706 and hides the skirt's top edge at 694, so it has to come after
    // skirt_shape.
    round_rect(cr, C - 78, 684, 156, 22, 8);
    fill(cr, idx % 2 ? darken(base, 0.2) : acc);
    outline(cr, darken(base, 0.45), 3);
    cairo_new_path(cr);
    if (idx % 4 == 1) bow(cr, C - 45, 696, 20, acc, 3);
    if (idx % 4 == 3) buttons(cr, C + 40, 730, hem - 40, 3, acc);
}

// How far from the centre line a trouser leg's inner edge may lie at height y and still cover the
// bare leg and full tights with their outlines: the legs meet at the crotch and part towards the
// ankles.
static double trouser_inner(double y) {
    // Pairs of distance from the centre line and height, in order of falling height on the doll.
    // The early return handles 960 and above, so the loop meets only segments with a real length.
    // At y = 1110, half way between 1040 and 1180, the result is 4 + 7 * 0.5 = 7.5.
    static const Pt kEdge[5] = {{0, 960}, {4, 1040}, {11, 1180}, {15, 1275}, {15, 1400}};
    if (y <= kEdge[0].y) return 0;
    for (int i = 0; i < 4; ++i)
        if (y <= kEdge[i + 1].y) return kEdge[i].x + (kEdge[i + 1].x - kEdge[i].x) * (y - kEdge[i].y) / (kEdge[i + 1].y - kEdge[i].y);
    return kEdge[4].x;
}

static void trousers(cairo_t* cr, int idx) {
    struct Cut {
        // out_hem and knee_out are distances from the centre line to the outer edge, at the hem
        // and at the knee.
        double hem, out_hem, knee_out;
    };
    // No leg is narrower than full tights with their outline (about 76 from the centre at the knee
    // and 60 at the ankle), so tights worn under them never show at the side. The long ones end at
    // the ankle, where tights worn under them show.
    static const Cut kCuts[6] = {{1250, 74, 82},   // straight
                                 {1250, 110, 88},  // wide
                                 {1248, 63, 78},   // skinny
                                 {1248, 106, 80},  // flare
                                 {1120, 84, 82},   // capri
                                 {900, 104, 94}};  // shorts
    const Cut& c = kCuts[idx % 6];
    // Two pairs of jeans (blue and black denim); every other pair has its own colour and pattern.
    // Pair 7 takes the green the blue jeans leave free, rather than a peach beside pair 3's salmon.
    const bool denim = idx == 0 || idx == 9;
    Rgb base = idx == 0 ? hex(0x4A6FE3) : idx == 9 ? hex(0x3B3B58) : idx == 6 ? colour_of(0, 11) : colour_of(idx, 11);
    Rgb acc = accent_for(base, idx);
    Pattern p = denim ? Pattern::Plain : pattern_of(idx, 2);
    // The knee stays at least 20 above the hem, so for shorts ending at 900 it moves up to 880 and
    // the side does not run past the hem and back.
    double knee = std::min(1040.0, c.hem - 20);
    // The hips run a little outside the body's own outline so none of it shows along the side.
    cairo_new_path(cr);
    cairo_move_to(cr, C - 80, 688);
    cairo_line_to(cr, C + 80, 688);
    cairo_curve_to(cr, C + 94, 740, C + 102, 800, C + 99, 860);
    cairo_curve_to(cr, C + 96, 920, C + c.knee_out, knee - 60, C + c.knee_out, knee);
    cairo_curve_to(cr, C + c.knee_out, knee + 60, C + c.out_hem, c.hem - 80, C + c.out_hem, c.hem);
    // Traces the inner edge of the right leg upwards in steps of 10, since trouser_inner is not a
    // single curve. Shorts end above 960, so the loop adds nothing and the next point joins both
    // halves at the centre of the hem.
    for (double y = c.hem; y > 960; y -= 10) cairo_line_to(cr, C + trouser_inner(y), y);
    cairo_line_to(cr, C, std::min(960.0, c.hem));
    // Starts at the height where the loop above stopped, so both legs use the same steps and
    // mirror each other: a hem of 1248 gives 1248 - 280 = 968. For 1250 the start is exactly 960,
    // which the test skips because the crotch point is already there. For shorts the start lies
    // below the hem and the loop does not run.
    for (double y = c.hem - 10 * std::floor((c.hem - 960) / 10); y <= c.hem; y += 10)
        if (y > 960) cairo_line_to(cr, C - trouser_inner(y), y);
    cairo_line_to(cr, C - trouser_inner(c.hem), c.hem);
    cairo_line_to(cr, C - c.out_hem, c.hem);
    cairo_curve_to(cr, C - c.out_hem, c.hem - 80, C - c.knee_out, knee + 60, C - c.knee_out, knee);
    cairo_curve_to(cr, C - c.knee_out, knee - 60, C - 96, 920, C - 99, 860);
    cairo_curve_to(cr, C - 102, 800, C - 94, 740, C - 80, 688);
    cairo_close_path(cr);
    cloth(cr, base, p, acc, 688, c.hem);
    // Only shorts need a drawn seam: their outline has no gap between the legs, unlike the longer
    // cuts.
    if (c.hem < 1000) {  // shorts: the seam between the legs
        cairo_move_to(cr, C, 850);
        cairo_line_to(cr, C, c.hem);
        outline(cr, darken(base, 0.45), 3, 0.8);
        cairo_new_path(cr);
    }
    // waistband, fly
    round_rect(cr, C - 82, 684, 164, 22, 7);
    fill(cr, idx % 3 == 2 ? acc : darken(base, 0.12));
    outline(cr, darken(base, 0.45), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, C, 708);
    cairo_curve_to(cr, C, 760, C + 8, 790, C + 18, 800);
    outline(cr, darken(base, 0.45), 2.5, 0.8);
    cairo_new_path(cr);
    if (denim) {  // stitched pockets and knee patches
        static const double kStitch[] = {6, 5};
        // The dash pattern belongs to the context and applies to later strokes as well. It is
        // cleared after the stitching, or the cuffs and their outlines would come out dashed.
        cairo_set_dash(cr, kStitch, 2, 0);
        for (int side : {-1, 1}) {
            // Pocket curves and hem stitching are collected in one path and stroked once.
            cairo_move_to(cr, C + side * 72, 716);
            cairo_curve_to(cr, C + side * 62, 740, C + side * 46, 750, C + side * 38, 716);
            cairo_move_to(cr, C + side * (c.out_hem - 4), c.hem - 10);
            cairo_line_to(cr, C + side * (trouser_inner(c.hem) + 4), c.hem - 10);
        }
        outline(cr, hex(0xFFB347), 2.5);
        cairo_new_path(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        if (idx == 9)
            for (int side : {-1, 1}) {
                heart(cr, C + side * 40, knee - 10, 30);
                fill(cr, hex(0xFF6FA8));
                outline(cr, darken(hex(0xFF6FA8), 0.4), 2.5);
                cairo_new_path(cr);
            }
    } else {
        switch (idx % 4) {
            case 1:  // patch pockets
                for (int side : {-1, 1}) {
                    round_rect(cr, C + side * 62 - 16, 740, 32, 36, 8);
                    fill(cr, acc);
                    outline(cr, darken(base, 0.45), 2.5);
                    cairo_new_path(cr);
                }
                break;
            case 2:  // a stripe down each side
                for (int side : {-1, 1}) {
                    // Follows the outer edge a few units inside it, using the same knee and hem
                    // values as the outline, so a change of cut moves the stripe too.
                    cairo_move_to(cr, C + side * 92, 712);
                    cairo_curve_to(cr, C + side * 98, 820, C + side * (c.knee_out - 4), knee - 60,
                                   C + side * (c.out_hem - 6), c.hem - 6);
                }
                outline(cr, acc, 8);
                cairo_new_path(cr);
                break;
            case 3:  // buttons on the waistband
                // Uses the single-button case of buttons, where both heights are the same; 695 is
                // the middle of the waistband.
                buttons(cr, C - 40, 695, 695, 1, acc);
                buttons(cr, C + 40, 695, 695, 1, acc);
                break;
            default:
                break;
        }
    }
    // cuffs on every second pair, and on all shorts
    if (idx % 2 == 1 || c.hem < 1000) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, C + side * (trouser_inner(c.hem) + 2), c.hem - 12);
            cairo_line_to(cr, C + side * (c.out_hem - 2), c.hem - 12);
        }
        // The same line is stroked twice, first dark and 14 wide, then coloured and 8 wide, which
        // leaves a rim of 3 on both edges. The reverse order would hide the colour.
        outline(cr, darken(base, 0.45), 14);
        outline(cr, acc, 8);
        cairo_new_path(cr);
    }
    if (idx % 6 == 5 || idx % 7 == 3) bow(cr, C + 58, 700, 18, acc, 3);
}

static void tights(cairo_t* cr, int idx) {
    // 0 full tights, 1 footless leggings, 2 knee socks, 3 ankle socks, 4 over-knee socks
    const int kind = idx % 5;
    static const Pattern kP[7] = {Pattern::Plain, Pattern::Stripes, Pattern::Dots, Pattern::Hearts,
                                  Pattern::Stars, Pattern::Diagonal, Pattern::Checks};
    // no skin-like tones: tights must read as tights on every skin
    static const uint32_t kTightsPal[10] = {0xFF6FA8, 0xFFFFFF, 0xA66CFF, 0x4FB8FF, 0x3B3B58,
                                            0xF03E5E, 0x3FCF9A, 0xFFCC33, 0xC8A2FF, 0x22B8AA};
    // Both formulas step by a number with no factor in common with 10, so each group of ten uses
    // the whole palette once. idx 4 gives 12 % 10 = 2, the violet.
    Rgb base = hex(kTightsPal[(idx * 3) % 10]);
    if (idx >= 10) base = hex(kTightsPal[(idx * 7 + 1) % 10]);
    // Three pairs take colours of their own where the palette's turn would give them the colour of a
    // pair that looks the same from the shin down.
    if (idx == 10) base = hex(0xA8DCFF);
    if (idx == 15) base = hex(0xFF9F43);
    if (idx == 17) base = hex(0x8BD12D);
    Pattern p = kP[(idx * 3) % 7];
    // Taken after the colour exceptions above, so the accent suits the colour really used.
    Rgb acc = accent_for(base, idx);
    // Footless leggings reach down to the ankle bone, below the hem of the longest trousers.
    double top = kind <= 1 ? 688 : kind == 2 ? 1060 : kind == 3 ? 1226 : 930;
    // Leggings are cut off at 1290, above the foot; the other kinds run to 1346, below the sole.
    double bottom = kind == 1 ? 1290 : 1346;
    // Adds hips, legs and feet as separate closed shapes to one path and paints nothing. It is
    // called twice below because cairo_stroke consumes the path, and the fill needs it again.
    auto shape = [&](double grow) {
        cairo_new_path(cr);
        if (kind <= 1) {
            cairo_move_to(cr, C - 74 - grow, 688);
            // The hips reach down to 805 while the legs start at 780, so the two overlap by 25 and
            // leave no gap. Socks skip this piece.
            cairo_line_to(cr, C + 74 + grow, 688);
            cairo_line_to(cr, C + 88 + grow, 805);
            cairo_line_to(cr, C - 88 - grow, 805);
            cairo_close_path(cr);
        }
        // For leggings the leg ends 4 below the clip at 1290, so the clip makes a straight edge
        // there and the rounded end of the shape stays hidden.
        const double ankle = kind == 1 ? 1294 : 1274;  // where the leg ends: leggings at the ankle bone
        for (int side : {-1, 1}) {
            double g = grow + 2;
            std::vector<Pt> leg = {{C + side * (88 + g), 780},  {C + side * (80 + g), 920},  {C + side * (69 + g), 1040},
                                   {C + side * (58 + g), 1180}, {C + side * (54 + g), ankle}, {C + side * (23 - g), ankle},
                                   {C + side * (19 - g), 1180}, {C + side * (12 - g), 1040}, {C + side * (5 - g), 920},
                                   {C + side * (1 - g), 830}};
            smooth_closed(cr, leg);
            if (kind != 1) {
                std::vector<Pt> foot = {{C + side * (55 + g), 1256}, {C + side * (61 + g), 1298}, {C + side * (57 + g), 1327},
                                        {C + side * 39, 1337 + g},   {C + side * (21 - g), 1329}, {C + side * (19 - g), 1298},
                                        {C + side * (23 - g), 1256}};
                smooth_closed(cr, foot);
            }
        }
    };
    cairo_save(cr);
    // All kinds use the same leg shape, and this rectangle decides how much of it shows: ankle
    // socks keep 1226 to 1346, knee socks start at 1060. It has to be set before the outline so
    // that stroke and fill end at the same height.
    cairo_rectangle(cr, 0, top, 2000, bottom - top);
    cairo_clip(cr);
    // outline under the fill: the union of legs, hips and feet gets one clean outer edge
    shape(0);
    set(cr, darken(base, 0.45));
    // The line is centred on the edge, so about 3.5 remains visible outside once the fill covers
    // its inner half.
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    shape(0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill_vgrad(cr, top, bottom, lighten(base, 0.15), darken(base, 0.1));
    // This clip narrows the rectangle already set, keeping the pattern within the legs. The
    // restore below drops both clips together with the line and fill settings.
    cairo_clip(cr);
    pattern(cr, p, acc, C - 100, top, 200, bottom - top, 0.8);
    cairo_restore(cr);
    // top band for socks
    if (kind >= 2) {
        cairo_new_path(cr);
        // The band's ends are distances read off the leg at the height where that sock begins, so
        // a new top height needs new numbers here. Its middle lies 8 below the top, and at 12 wide
        // it spans top + 2 to top + 14.
        for (int side : {-1, 1}) {
            Pt l{C + side * (kind == 3 ? 57 : kind == 2 ? 67 : 80), top + 8};
            Pt r{C + side * (kind == 3 ? 23 : kind == 2 ? 13 : 6), top + 8};
            cairo_move_to(cr, l.x, l.y);
            cairo_line_to(cr, r.x, r.y);
        }
        outline(cr, acc, 12);
        cairo_new_path(cr);
        if (kind == 3)
            for (int side : {-1, 1}) bow(cr, C + side * 40, top + 4, 12, acc, 3);
    }
    if (kind == 1) {
        cairo_new_path(cr);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, C + side * 53, 1254);
            cairo_line_to(cr, C + side * 24, 1254);
        }
        outline(cr, acc, 8);
        cairo_new_path(cr);
    }
}

static void shoes(cairo_t* cr, int idx) {
    // 0 flats, 1 mary janes, 2 sneakers, 3 ankle boots, 4 tall boots, 5 sandals, 6 rain boots,
    // 7 fluffy slippers, 8 ballet slippers, 9 platform wedges
    const int kind = idx % 10;
    // the second ten repeat the first ten's shapes in other colours
    Rgb base = colour_of(idx, idx < 10 ? 17 : 14), acc = accent_for(base, idx);
    if (idx >= 10) acc = colour_of(idx, 4);
    for (int side : {-1, 1}) {
        // The same 39 is the centre of the foot in tights, so shoes and feet line up.
        const double fx = C + side * 39;
        // Mirrored through side because the cap is not symmetric: its outer edge is a little wider
        // at the front than the inner one. The boot below is symmetric and needs no mirroring.
        auto toe_cap = [&](double top) {
            cairo_new_path(cr);
            std::vector<Pt> p = {{fx - side * 19, top}, {fx + side * 19, top}, {fx + side * 24, top + 20}, {fx + side * 22, 1332},
                                 {fx, 1342},        {fx - side * 21, 1334}, {fx - side * 23, top + 18}};
            smooth_closed(cr, p);
        };
        // half sets only the shaft; from 1300 down the foot keeps its own width of about 25 on
        // both sides, so wider shafts still fit the sole.
        auto boot = [&](double top, double half) {
            cairo_new_path(cr);
            std::vector<Pt> p = {{fx - half, top}, {fx + half, top}, {fx + half - 2, 1270}, {fx + 25, 1300}, {fx + 23, 1334},
                                 {fx, 1344},       {fx - 23, 1334},  {fx - 25, 1300},       {fx - half + 2, 1270}};
            smooth_closed(cr, p);
        };
        // Centres a rounded strip on 1336, so a thickness of 6 covers 1333 to 1339. It is called
        // after the upper is painted, to cover its lower edge.
        auto sole = [&](double thick) {
            cairo_new_path(cr);
            round_rect(cr, fx - 27, 1336 - thick / 2, 54, thick, thick / 2);
            fill(cr, darken(base, 0.35));
            outline(cr, darken(base, 0.6), 2.5);
            cairo_new_path(cr);
        };
        switch (kind) {
            case 0:
            case 8:
                toe_cap(1292);
                cloth(cr, base, Pattern::Plain, acc, 1290, 1340);
                if (kind == 8) {
                    // Two crossed ribbons are stacked: the first runs between 1296 and 1264 and
                    // the second between 1264 and 1232, so they meet.
                    for (int k = 0; k < 2; ++k) {
                        cairo_move_to(cr, fx - 18, 1296 - k * 32);
                        cairo_line_to(cr, fx + 18, 1264 - k * 32);
                        cairo_move_to(cr, fx + 18, 1296 - k * 32);
                        cairo_line_to(cr, fx - 18, 1264 - k * 32);
                    }
                    outline(cr, base, 4);
                    cairo_new_path(cr);
                } else {
                    bow(cr, fx, 1298, 11, acc, 3);
                }
                sole(6);
                break;
            case 1:
                toe_cap(1290);
                cloth(cr, base, Pattern::Plain, acc, 1290, 1340);
                cairo_move_to(cr, fx - 22, 1284);
                cairo_line_to(cr, fx + 22, 1280);
                outline(cr, base, 8);
                outline(cr, darken(base, 0.45), 2);
                cairo_new_path(cr);
                ellipse(cr, fx + side * 14, 1282, 4.5, 4.5);
                fill(cr, hex(0xFFE066));
                cairo_new_path(cr);
                sole(7);
                break;
            case 2:
                boot(1258, 30);
                cloth(cr, base, Pattern::Plain, acc, 1258, 1340);
                for (int k = 0; k < 3; ++k) {
                    cairo_move_to(cr, fx - 12, 1270 + k * 11);
                    cairo_line_to(cr, fx + 12, 1274 + k * 11);
                }
                outline(cr, hex(0xFFFFFF), 3.5);
                cairo_new_path(cr);
                // Sneakers draw a white sole of their own in place of the shared one, and it goes
                // over the lower edge of the boot shape.
                round_rect(cr, fx - 29, 1326, 58, 16, 7);
                fill(cr, hex(0xFFFFFF));
                outline(cr, darken(base, 0.45), 2.5);
                cairo_new_path(cr);
                star(cr, fx + side * 16, 1300, 7, 3, 5);
                fill(cr, acc);
                cairo_new_path(cr);
                break;
            case 3:
                boot(1218, 31);
                cloth(cr, base, Pattern::Plain, acc, 1218, 1340);
                round_rect(cr, fx - 33, 1212, 66, 16, 7);
                fill(cr, acc);
                outline(cr, darken(base, 0.45), 2.5);
                cairo_new_path(cr);
                sole(9);
                break;
            case 4:
            case 6:
                boot(1196, 32);
                // Tall boots and rain boots share a shape; only the tall ones take a pattern, at a
                // smaller scale to suit the narrow shaft.
                cloth(cr, base, kind == 4 ? pattern_of(idx, 1) : Pattern::Plain, acc, 1196, 1340, 0.6);
                if (kind == 6) {
                    // A half-transparent strip on the inner side of the shaft reads as a wet
                    // shine.
                    round_rect(cr, fx - side * 18 - 5, 1212, 10, 70, 5);
                    fill(cr, hex(0xFFFFFF), 0.6);
                    cairo_new_path(cr);
                    heart(cr, fx, 1240, 20);
                    fill(cr, acc);
                    cairo_new_path(cr);
                } else {
                    buttons(cr, fx + side * 16, 1214, 1262, 3, acc);
                }
                sole(10);
                break;
            case 5:
                cairo_new_path(cr);
                // The sole comes first here so that the straps lie over it.
                round_rect(cr, fx - 25, 1326, 50, 14, 6);
                fill(cr, darken(base, 0.2));
                outline(cr, darken(base, 0.5), 2.5);
                cairo_new_path(cr);
                for (int k = 0; k < 2; ++k) {
                    cairo_move_to(cr, fx - 24, 1292 + k * 22);
                    cairo_line_to(cr, fx + 24, 1288 + k * 22);
                }
                // A stroke of 10 in the dark shade under one of 6 in the base colour leaves a rim
                // of 2 around the straps.
                outline(cr, darken(base, 0.45), 10);
                outline(cr, base, 6);
                cairo_new_path(cr);
                flower(cr, fx, 1290, 10, 5);
                fill(cr, acc);
                cairo_new_path(cr);
                break;
            case 7: {
                cairo_new_path(cr);
                std::vector<Pt> p;
                for (int i = 0; i < 20; ++i) {
                    // Twenty points alternate between radius 33 and 29, giving ten tufts; 0.85
                    // flattens the ring.
                    double a = i * 2 * M_PI / 20, r = (i % 2) ? 33 : 29;
                    p.push_back({fx + std::cos(a) * r, 1308 + std::sin(a) * r * 0.85});
                }
                smooth_closed(cr, p);
                cloth(cr, lighten(base, 0.2), Pattern::Plain, acc, 1280, 1340);
                ellipse(cr, fx, 1290, 13, 13);
                fill(cr, hex(0xFFFFFF));
                outline(cr, darken(base, 0.35), 2.5);
                cairo_new_path(cr);
                break;
            }
            case 9:
                toe_cap(1278);
                // Patterns repeat after ten items, so with one salt both wedges would match. idx 9
                // with salt 3 gives Plain, and idx 19 with salt 8 gives 65 % 10 = 5, Stars; salt 3
                // would have given Plain again.
                cloth(cr, base, pattern_of(idx, idx < 10 ? 3 : 8), acc, 1278, 1330, 0.5);
                cairo_new_path(cr);
                cairo_move_to(cr, fx - 28, 1332);
                cairo_line_to(cr, fx + 28, 1332);
                cairo_line_to(cr, fx + 26, 1348);
                cairo_line_to(cr, fx - 26, 1348);
                cairo_close_path(cr);
                fill(cr, hex(0xF5D7A1));
                outline(cr, darken(hex(0xF5D7A1), 0.45), 2.5);
                cairo_new_path(cr);
                break;
        }
    }
}

static void jacket(cairo_t* cr, int idx) {
    // 0 blazer, 1 denim jacket, 2 cardigan, 3 puffer, 4 bolero, 5 cape, 6 raincoat
    const int kind = idx % 7;
    static const double kLen[4] = {790, 860, 740, 940};
    // denim in three washes (blue, pale, pink), a classic yellow first raincoat, capes in their own colours
    static const uint32_t kDenim[3] = {0x6C8EF5, 0xA9C6F7, 0xF49AC1};
    // Denim comes at idx 1, 8 and 15, where idx / 7 is 0, 1 and 2, one for each wash.
    Rgb base = kind == 1 ? hex(kDenim[(idx / 7) % 3]) : colour_of(idx, kind == 5 ? 13 : 9);
    if (kind == 6) base = idx == 6 ? hex(0xFFD43B) : colour_of(idx, 18);
    Rgb acc = accent_for(base, idx);
    Pattern p = (kind == 2 || kind == 5) ? pattern_of(idx, 5) : Pattern::Plain;
    // A bolero keeps its short hem whatever the index says; the others take the length from the
    // table, shifted by one so that idx 0 starts at 860.
    double hem = kind == 4 ? 640 : kLen[(idx + 1) % 4];
    if (kind == 5) hem = 860;
    // A cape is one piece without sleeves or separate fronts, so it is finished here and returns
    // before the code for the other jackets. Its inner edges leave an opening that widens from 40
    // at the neck to 56 at the hem.
    if (kind == 5) {
        cairo_new_path(cr);
        cairo_move_to(cr, C - 30, 530);
        cairo_curve_to(cr, C - 100, 540, C - 140, 600, C - 160, hem);
        cairo_curve_to(cr, C - 100, hem + 16, C - 60, hem + 10, C - 28, hem);
        cairo_line_to(cr, C - 20, 570);
        cairo_line_to(cr, C + 20, 570);
        cairo_line_to(cr, C + 28, hem);
        cairo_curve_to(cr, C + 60, hem + 10, C + 100, hem + 16, C + 160, hem);
        cairo_curve_to(cr, C + 140, 600, C + 100, 540, C + 30, 530);
        cairo_close_path(cr);
        cloth(cr, base, p, acc, 530, hem);
        bow(cr, C, 556, 24, acc, 3);
        return;
    }
    // sleeves
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        double end = kind == 4 ? 650 : kind == 2 ? 800 : 800;
        // 14 extra width, against 8 for a long blouse sleeve, lets the jacket cover the sleeve
        // beneath; a puffer takes 26.
        sleeve_path(cr, side, end, kind == 3 ? 26 : 14, 4);
        cloth(cr, base, p, acc, 550, end);
        if (kind == 3)
            for (int k = 1; k < 6; ++k) {
                // Quilting lines cross the arm at 605, 650, 695, 740 and 785, all above the sleeve
                // end at 800.
                Pt a = arm_at(side, 560 + k * 45);
                cairo_move_to(cr, a.x - 26, a.y);
                cairo_line_to(cr, a.x + 26, a.y + 4);
                outline(cr, darken(base, 0.35), 2.5, 0.7);
                cairo_new_path(cr);
            }
        // The cuff is centred 8 above the sleeve's end and is 18 high, so it hides the cut edge.
        Pt a = arm_at(side, end - 8);
        round_rect(cr, a.x - 25, a.y - 9, 50, 18, 8);
        fill(cr, kind == 2 ? acc : darken(base, 0.12));
        outline(cr, darken(base, 0.45), 3);
        cairo_new_path(cr);
    }
    double widen = kind == 3 ? 14 : 6;
    // The two fronts are separate shapes whose inner edges stay 14 to 30 from the centre line, so
    // a strip of the garment under the jacket remains visible.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, C + side * 30, 528);
        cairo_curve_to(cr, C + side * 60, 532, C + side * (90 + widen), 538, C + side * (96 + widen), 556);
        cairo_curve_to(cr, C + side * (104 + widen), 600, C + side * (84 + widen), 660, C + side * (84 + widen), 710);
        cairo_curve_to(cr, C + side * (86 + widen), 760, C + side * (96 + widen), hem - 30, C + side * (98 + widen), hem);
        cairo_curve_to(cr, C + side * 70, hem + 6, C + side * 40, hem + 6, C + side * 18, hem);
        cairo_line_to(cr, C + side * 14, 610);
        cairo_line_to(cr, C + side * 26, 560);
        cairo_close_path(cr);
        cloth(cr, base, p, acc, 528, hem);
        if (kind == 3)
            for (double y = 600; y < hem - 20; y += 50) {
                cairo_move_to(cr, C + side * 18, y);
                cairo_line_to(cr, C + side * (92 + widen), y + 6);
                outline(cr, darken(base, 0.35), 2.5, 0.7);
                cairo_new_path(cr);
            }
        if (kind == 0 || kind == 6) {  // lapels
            cairo_move_to(cr, C + side * 26, 540);
            cairo_line_to(cr, C + side * 52, 560);
            cairo_line_to(cr, C + side * 40, 600);
            cairo_line_to(cr, C + side * 14, 640);
            cairo_line_to(cr, C + side * 14, 610);
            cairo_close_path(cr);
            fill(cr, darken(base, 0.15));
            outline(cr, darken(base, 0.45), 3);
            cairo_new_path(cr);
        }
        if (kind == 1) {  // collar, pockets, stitching
            cairo_move_to(cr, C + side * 28, 530);
            cairo_line_to(cr, C + side * 66, 546);
            cairo_line_to(cr, C + side * 44, 580);
            cairo_close_path(cr);
            fill(cr, darken(base, 0.12));
            outline(cr, darken(base, 0.45), 3);
            cairo_new_path(cr);
            round_rect(cr, C + side * 56 - 20, 610, 40, 34, 6);
            fill(cr, darken(base, 0.08));
            outline(cr, hex(0xFFB347), 2.5);
            cairo_new_path(cr);
        }
        // Pocket flaps sit 70 above the hem and need a jacket long enough for them: the raincoat
        // at idx 6 with hem 940 has them, the one at idx 13 with hem 740 does not.
        if ((kind == 0 || kind == 4 || kind == 6) && hem > 760) {
            round_rect(cr, C + side * 58 - 20, hem - 70, 40, 8, 4);
            fill(cr, darken(base, 0.3));
            cairo_new_path(cr);
        }
    }
    // Drawn after both fronts, because a button placed at C - 22 would otherwise be painted over
    // by the left one.
    if (kind == 2 || kind == 0 || kind == 6) buttons(cr, C - 22, 620, hem - 30, kind == 2 ? 5 : 3, kind == 6 ? hex(0xFFFFFF) : acc);
    if (kind == 3) {
        round_rect(cr, C - 38, 518, 76, 30, 14);
        fill(cr, darken(base, 0.1));
        outline(cr, darken(base, 0.45), 3);
        cairo_new_path(cr);
    }
    // From the second round of kinds on, a heart marks the jacket. Capes have already returned and
    // never reach this.
    if (idx >= 7 && kind != 3) {
        heart(cr, C + 58, 650, 22);
        fill(cr, acc);
        outline(cr, darken(base, 0.4), 2);
        cairo_new_path(cr);
    }
}

static void necklace(cairo_t* cr, int idx) {
    // 0 pearls (white, then lilac with a heart), 1 heart pendant, 2 star pendant, 3 choker, 4 flower beads, 5 double chain,
    // 6 locket, 7 bow, 8 gem drop, 9 candy beads
    const int kind = idx % 10;
    static const Rgb kGold = hex(0xF2C14E), kSilver = hex(0xDCE3EE);
    Rgb metal = idx >= 10 ? kSilver : kGold;
    Rgb gem = colour_of(idx, 6);
    // The lowest point of the string takes one of three heights, 588, 600 or 612, and the pendants
    // are placed relative to it.
    double dip = 588 + (idx % 3) * 12;
    // Both halves end at (C, d) with level control points, so the chain passes through its lowest
    // point without a kink. The dark stroke is 3 wider than the metal one, leaving a rim of 1.5 on
    // both edges.
    auto chain = [&](double d, double w) {
        cairo_new_path(cr);
        cairo_move_to(cr, C - 32, 528);
        cairo_curve_to(cr, C - 36, d - 20, C - 16, d, C, d);
        cairo_curve_to(cr, C + 16, d, C + 36, d - 20, C + 32, 528);
        outline(cr, darken(metal, 0.45), w + 3);
        outline(cr, metal, w);
        cairo_new_path(cr);
    };
    auto beads = [&](double d, double r, bool colourful) {
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0;
            // The height follows half a sine wave, from 528 at the ends to d in the middle: for d
            // = 600 the second bead hangs at about 547 and the seventh at 600.
            Pt p = t < 0.5 ? Pt{C - 32 + (32) * (t * 2), 528 + (d - 528) * std::sin(t * M_PI)}
                           : Pt{C + 32 * ((t - 0.5) * 2), 528 + (d - 528) * std::sin(t * M_PI)};
            double xx = C + (t - 0.5) * 2 * 36 * std::sin(std::min(1.0, std::sin(t * M_PI) + 0.35));
            p.x = xx;
            // Each bead is painted on its own path, so it gets its own highlight and overlaps the
            // one before it.
            cairo_new_path(cr);
            ellipse(cr, p.x, p.y, r, r);
            Rgb c = colourful ? kPal[(i * 3 + idx) % 20] : idx < 10 ? hex(0xFFF8F0) : hex(0xC8A2FF);
            fill_rgrad(cr, p.x - r * 0.3, p.y - r * 0.3, r * 1.3, lighten(c, 0.6), c);
            outline(cr, darken(c, 0.4), 1.8);
        }
        cairo_new_path(cr);
    };
    switch (kind) {
        case 0:  // white pearls; the second string is of pink pearls with a heart
            beads(dip, idx < 10 ? 6.5 : 8, false);
            if (idx >= 10) {
                // This branch needs idx >= 10, where metal is silver, so the heart is silver while
                // the beads around it are lilac.
                heart(cr, C, dip + 20, 30);
                fill_rgrad(cr, C - 5, dip + 14, 20, lighten(metal, 0.5), metal);
                outline(cr, darken(metal, 0.45), 2.5);
                cairo_new_path(cr);
            }
            break;
        case 1:
        case 6:
            chain(dip, 3);
            if (kind == 1)
                heart(cr, C, dip + 14, 30);
            else
                ellipse(cr, C, dip + 16, 15, 18);
            // The pendant shape differs between the two kinds, but the shading is shared: the
            // heart takes the gem colour and the locket the metal, with a small gem heart added on
            // top.
            fill_rgrad(cr, C - 5, dip + 8, 20, lighten(kind == 1 ? gem : metal, 0.5), kind == 1 ? gem : metal);
            outline(cr, darken(kind == 1 ? gem : metal, 0.45), 2.5);
            cairo_new_path(cr);
            if (kind == 6) {
                heart(cr, C, dip + 16, 12);
                fill(cr, gem);
                cairo_new_path(cr);
            }
            break;
        case 2:
            chain(dip, 3);
            star(cr, C, dip + 14, 18, 8, 5);
            fill(cr, gem);
            outline(cr, darken(gem, 0.45), 2.5);
            cairo_new_path(cr);
            break;
        case 3:
            cairo_new_path(cr);
            round_rect(cr, C - 27, 500, 54, 14, 6);
            fill(cr, gem);
            outline(cr, darken(gem, 0.45), 2.5);
            cairo_new_path(cr);
            ellipse(cr, C, 518, 7, 8);
            fill(cr, metal);
            outline(cr, darken(metal, 0.45), 2);
            cairo_new_path(cr);
            break;
        case 4:
            chain(dip - 6, 2.5);
            for (int k = -2; k <= 2; ++k) {
                // Flowers climb by 7 per step from the middle, from dip - 4 to dip - 18 at the
                // ends, roughly following the chain.
                double x = C + k * 15, y = dip - 12 + std::abs(k) * -7 + 8;
                flower(cr, x, y, 9, 5, k * 0.3);
                // The added 20 keeps the sum from going negative: idx 4 with k = -2 would give -4,
                // and a negative remainder would index before the palette. With it the result is
                // 16.
                fill(cr, kPal[(idx + k * 4 + 20) % 20]);
                outline(cr, darken(kPal[(idx + k * 4 + 20) % 20], 0.4), 1.5);
                cairo_new_path(cr);
                ellipse(cr, x, y, 3, 3);
                fill(cr, hex(0xFFE066));
                cairo_new_path(cr);
            }
            break;
        case 5:
            // The two strands hang 28 apart at the middle, and the pendant is placed on the lower
            // one.
            chain(dip - 14, 2.5);
            chain(dip + 14, 2.5);
            ellipse(cr, C, dip + 20, 7, 7);
            fill(cr, gem);
            outline(cr, darken(gem, 0.4), 2);
            cairo_new_path(cr);
            break;
        case 7:
            chain(dip, 3);
            bow(cr, C, dip + 8, 16, gem, 3);
            break;
        case 8:
            chain(dip, 3);
            cairo_new_path(cr);
            cairo_move_to(cr, C, dip - 2);
            cairo_curve_to(cr, C + 16, dip + 14, C + 12, dip + 32, C, dip + 36);
            cairo_curve_to(cr, C - 12, dip + 32, C - 16, dip + 14, C, dip - 2);
            cairo_close_path(cr);
            fill_rgrad(cr, C - 4, dip + 14, 26, lighten(gem, 0.6), gem);
            outline(cr, darken(gem, 0.45), 2.5);
            cairo_new_path(cr);
            break;
        case 9:  // candy beads, the second string with a big star
            beads(dip, 7.5, true);
            if (idx >= 10) {
                star(cr, C, dip + 22, 20, 9, 5);
                fill(cr, hex(0xFFD43B));
                outline(cr, darken(hex(0xFFD43B), 0.45), 2.5);
                cairo_new_path(cr);
            }
            break;
    }
}

static void handbag(cairo_t* cr, int idx) {
    // the bag hangs from the left hand of the doll (right of the picture) at (C + 133, 828)
    const int kind = idx % 10;
    // the second ten repeat the first ten's shapes in other colours and patterns
    Rgb base = colour_of(idx, idx < 10 ? 15 : 4), acc = accent_for(base, idx);
    Pattern p = pattern_of(idx, idx < 10 ? 6 : 1);
    const double hx = C + 133, hy = 822;
    const double bx = hx + 4, top = 872;
    // The strap's highest point is a quarter of its end height plus three quarters of its control
    // height. With t = 872 that is 219 + 600 = 819, just at the hand. The ends lie 4 below t, so
    // it must be drawn before the bag that hides them.
    auto handle = [&](double l, double r, double t) {
        cairo_new_path(cr);
        cairo_move_to(cr, l, t + 4);
        cairo_curve_to(cr, l, hy - 22, r, hy - 22, r, t + 4);
        outline(cr, darken(base, 0.45), 9);
        outline(cr, darken(base, 0.1), 5);
        cairo_new_path(cr);
    };
    switch (kind) {
        case 0:  // tote
            handle(bx - 30, bx + 30, top);
            round_rect(cr, bx - 48, top, 96, 86, 14);
            cloth(cr, base, p, acc, top, top + 86);
            break;
        case 1:  // round
            // The circle's top edge falls away from the middle: 26 out it is at about 879, so the
            // strap is lowered by 6 to end at 882, inside the bag.
            handle(bx - 26, bx + 26, top + 6);
            ellipse(cr, bx, top + 46, 50, 46);
            cloth(cr, base, p, acc, top, top + 92);
            ellipse(cr, bx, top + 46, 16, 16);
            fill(cr, acc);
            outline(cr, darken(base, 0.4), 2.5);
            cairo_new_path(cr);
            break;
        case 2:  // heart
            handle(bx - 28, bx + 28, top + 10);
            heart(cr, bx, top + 44, 104);
            cloth(cr, base, Pattern::Plain, acc, top, top + 100);
            break;
        case 3:  // purse with a clasp
            handle(bx - 24, bx + 24, top);
            cairo_move_to(cr, bx - 40, top);
            cairo_line_to(cr, bx + 40, top);
            cairo_line_to(cr, bx + 56, top + 76);
            cairo_curve_to(cr, bx + 30, top + 86, bx - 30, top + 86, bx - 56, top + 76);
            cairo_close_path(cr);
            cloth(cr, base, p, acc, top, top + 86);
            ellipse(cr, bx - 6, top + 2, 6, 6);
            ellipse(cr, bx + 6, top + 2, 6, 6);
            fill(cr, hex(0xF2C14E));
            outline(cr, darken(hex(0xF2C14E), 0.45), 2);
            cairo_new_path(cr);
            break;
        case 4:  // basket
            handle(bx - 42, bx + 42, top);
            cairo_move_to(cr, bx - 52, top);
            cairo_line_to(cr, bx + 52, top);
            cairo_line_to(cr, bx + 40, top + 74);
            cairo_line_to(cr, bx - 40, top + 74);
            cairo_close_path(cr);
            // The basket has a straw colour and weave of its own; the item's colours show only in
            // the handle and the two flowers.
            cloth(cr, hex(0xE9B872), Pattern::Checks, darken(hex(0xE9B872), 0.25), top, top + 74);
            flower(cr, bx - 20, top + 2, 14, 5);
            fill(cr, base);
            cairo_new_path(cr);
            flower(cr, bx + 12, top - 2, 11, 5, 0.5);
            fill(cr, acc);
            cairo_new_path(cr);
            break;
        case 5:  // kitty bag
            handle(bx - 30, bx + 30, top + 8);
            // Ears and face form one outline, so no line separates them; the ear tips rise 10
            // above the bag's usual top, and the gradient starts there.
            cairo_move_to(cr, bx - 46, top + 16);
            cairo_line_to(cr, bx - 40, top - 10);
            cairo_line_to(cr, bx - 18, top + 6);
            cairo_line_to(cr, bx + 18, top + 6);
            cairo_line_to(cr, bx + 40, top - 10);
            cairo_line_to(cr, bx + 46, top + 16);
            cairo_curve_to(cr, bx + 60, top + 90, bx - 60, top + 90, bx - 46, top + 16);
            cairo_close_path(cr);
            cloth(cr, base, Pattern::Plain, acc, top - 10, top + 80);
            ellipse(cr, bx - 16, top + 36, 5, 6);
            ellipse(cr, bx + 16, top + 36, 5, 6);
            fill(cr, hex(0x35202E));
            cairo_new_path(cr);
            heart(cr, bx, top + 50, 10);
            fill(cr, hex(0xFF6FA8));
            cairo_new_path(cr);
            break;
        case 6:  // star
            handle(bx - 22, bx + 22, top + 8);
            star(cr, bx, top + 48, 60, 30, 5);
            cloth(cr, base, Pattern::Plain, acc, top - 10, top + 100);
            break;
        case 7:  // clutch with a chain strap
            cairo_new_path(cr);
            cairo_move_to(cr, bx - 36, top + 24);
            cairo_curve_to(cr, bx - 30, hy - 10, bx + 30, hy - 10, bx + 36, top + 24);
            static const double kChain[] = {5, 3};
            // The dashes turn a plain line into chain links. They are switched off right after the
            // stroke, since the bag's own outline comes next.
            cairo_set_dash(cr, kChain, 2, 0);
            outline(cr, hex(0xF2C14E), 4);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
            // The clutch starts at top + 20, 4 above the ends of the strap, and so covers them.
            round_rect(cr, bx - 52, top + 20, 104, 62, 10);
            cloth(cr, base, p, acc, top + 20, top + 82);
            cairo_move_to(cr, bx - 52, top + 26);
            cairo_line_to(cr, bx, top + 56);
            cairo_line_to(cr, bx + 52, top + 26);
            outline(cr, darken(base, 0.45), 3);
            cairo_new_path(cr);
            break;
        case 8:  // bucket
            handle(bx - 36, bx + 36, top);
            cairo_move_to(cr, bx - 40, top);
            cairo_line_to(cr, bx + 40, top);
            cairo_curve_to(cr, bx + 46, top + 50, bx + 40, top + 96, bx, top + 98);
            cairo_curve_to(cr, bx - 40, top + 96, bx - 46, top + 50, bx - 40, top);
            cairo_close_path(cr);
            cloth(cr, base, p, acc, top, top + 98);
            cairo_move_to(cr, bx - 40, top + 12);
            cairo_line_to(cr, bx + 40, top + 12);
            outline(cr, acc, 5);
            cairo_new_path(cr);
            break;
        case 9:  // bow bag
            handle(bx - 30, bx + 30, top);
            round_rect(cr, bx - 50, top, 100, 78, 24);
            cloth(cr, base, p, acc, top, top + 78);
            bow(cr, bx, top + 30, 26, acc, 3);
            break;
    }
}

static void crown(cairo_t* cr, int idx) {
    // 0 princess crown, 1 tiara, 2 flower crown, 3 headband bow, 4 cat ears, 5 star tiara,
    // 6 heart crown, 7 bunny ears, 8 jewel band, 9 little queen crown
    const int kind = idx % 10;
    static const Rgb kGold = hex(0xF5C542), kSilver = hex(0xDDE4F0);
    Rgb metal = idx >= 10 ? kSilver : kGold;
    Rgb gem = colour_of(idx, 8);
    // The crowns are built upwards from this line, and the band's circle is placed relative to it.
    const double base_y = 182;
    auto band = [&](Rgb c) {
        cairo_new_path(cr);
        // An arc of a circle with radius 150 centred 140 below base_y. In cairo -pi / 2 points up,
        // so the band's middle is at y = 172, and 0.62 radians to either side end about 87 from
        // the centre line at y = 200.
        cairo_arc(cr, C, base_y + 140, 150, -M_PI / 2 - 0.62, -M_PI / 2 + 0.62);
        outline(cr, darken(c, 0.45), 16);
        outline(cr, c, 11);
        cairo_new_path(cr);
    };
    auto jewel = [&](double x, double y, double r, Rgb c) {
        cairo_new_path(cr);
        ellipse(cr, x, y, r, r);
        fill_rgrad(cr, x - r * 0.3, y - r * 0.3, r * 1.4, lighten(c, 0.7), c);
        outline(cr, darken(c, 0.45), 2);
        cairo_new_path(cr);
    };
    switch (kind) {
        case 0:
        case 9: {
            // One outline serves both sizes; the points, jewels and gradient are computed from h
            // and w.
            double h = kind == 0 ? 70 : 52, w = kind == 0 ? 64 : 48;
            cairo_new_path(cr);
            cairo_move_to(cr, C - w, base_y);
            cairo_line_to(cr, C - w - 6, base_y - h);
            cairo_line_to(cr, C - w / 2, base_y - h * 0.55);
            cairo_line_to(cr, C, base_y - h - 14);
            cairo_line_to(cr, C + w / 2, base_y - h * 0.55);
            cairo_line_to(cr, C + w + 6, base_y - h);
            cairo_line_to(cr, C + w, base_y);
            cairo_curve_to(cr, C + w / 2, base_y + 8, C - w / 2, base_y + 8, C - w, base_y);
            cairo_close_path(cr);
            fill_vgrad(cr, base_y - h, base_y, lighten(metal, 0.4), metal);
            outline(cr, darken(metal, 0.45), 3.5);
            cairo_new_path(cr);
            // Comparing with C is exact here, since the list holds that very value. It picks out
            // the middle point, which stands 14 higher: for the large crown the jewels sit at 98
            // in the middle and 112 at the sides.
            for (double x : {C - w - 6, C, C + w + 6}) jewel(x, x == C ? base_y - h - 14 : base_y - h, 7, gem);
            jewel(C, base_y - 22, 10, colour_of(idx, 12));
            break;
        }
        case 1:
        case 5:
        case 6: {
            // The three tiaras share the band and the raised plate. The plate is painted over the
            // band, and the ornament over the plate, so this order has to stay.
            band(metal);
            cairo_new_path(cr);
            cairo_move_to(cr, C - 60, base_y + 2);
            cairo_curve_to(cr, C - 40, base_y - 40, C - 20, base_y - 54, C, base_y - 60);
            cairo_curve_to(cr, C + 20, base_y - 54, C + 40, base_y - 40, C + 60, base_y + 2);
            cairo_curve_to(cr, C + 20, base_y - 18, C - 20, base_y - 18, C - 60, base_y + 2);
            cairo_close_path(cr);
            fill_vgrad(cr, base_y - 60, base_y, lighten(metal, 0.4), metal);
            outline(cr, darken(metal, 0.45), 3);
            cairo_new_path(cr);
            if (kind == 1) jewel(C, base_y - 40, 12, gem);
            if (kind == 5) {
                star(cr, C, base_y - 58, 24, 10, 5);
                fill(cr, gem);
                outline(cr, darken(gem, 0.45), 3);
                cairo_new_path(cr);
            }
            if (kind == 6) {
                heart(cr, C, base_y - 52, 42);
                fill(cr, gem);
                outline(cr, darken(gem, 0.45), 3);
                cairo_new_path(cr);
            }
            jewel(C - 34, base_y - 22, 6, colour_of(idx, 2));
            jewel(C + 34, base_y - 22, 6, colour_of(idx, 2));
            break;
        }
        case 2:
            for (int k = 0; k < 9; ++k) {
                // Nine flowers are spread over 1.4 radians, in steps of 0.175, on the same circle
                // the band uses, so the wreath fits the head as a band does.
                double a = -M_PI / 2 - 0.7 + k * 1.4 / 8;
                double x = C + std::cos(a) * 150, y = base_y + 140 + std::sin(a) * 150;
                cairo_new_path(cr);
                ellipse(cr, x + 8, y + 6, 12, 7);
                fill(cr, hex(0x6CC46C));
                cairo_new_path(cr);
                // Steps of 7 through twenty colours do not repeat within nine flowers.
                Rgb fc = kPal[(idx + k * 7) % 20];
                flower(cr, x, y, 16, 5, k);
                fill(cr, fc);
                outline(cr, darken(fc, 0.4), 2);
                cairo_new_path(cr);
                ellipse(cr, x, y, 5, 5);
                fill(cr, hex(0xFFE066));
                cairo_new_path(cr);
            }
            break;
        case 3:
            band(gem);
            bow(cr, C + 50, base_y - 16, 36, gem, 3);
            break;
        case 4:
        case 7: {
            band(gem);
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                if (kind == 4) {
                    cairo_move_to(cr, C + side * 30, base_y - 12);
                    cairo_line_to(cr, C + side * 62, base_y - 74);
                    cairo_line_to(cr, C + side * 84, base_y + 4);
                    cairo_close_path(cr);
                } else {
                    cairo_save(cr);
                    // Moves and tilts the axes for the long ear only while its ellipse is added;
                    // restoring them before the stroke keeps the outline in portrait units. side
                    // mirrors both the position and the tilt.
                    cairo_translate(cr, C + side * 34, base_y - 60);
                    cairo_rotate(cr, side * 0.18);
                    ellipse(cr, 0, 0, 20, 58);
                    cairo_restore(cr);
                }
                fill(cr, gem);
                outline(cr, darken(gem, 0.45), 3);
                cairo_new_path(cr);
                if (kind == 4) {
                    cairo_move_to(cr, C + side * 42, base_y - 14);
                    cairo_line_to(cr, C + side * 60, base_y - 52);
                    cairo_line_to(cr, C + side * 72, base_y - 6);
                    cairo_close_path(cr);
                } else {
                    cairo_save(cr);
                    cairo_translate(cr, C + side * 34, base_y - 60);
                    cairo_rotate(cr, side * 0.18);
                    // The inner ear uses the same shift and tilt as the outer one, so the two stay
                    // aligned; a change to one must be made to both.
                    ellipse(cr, 0, 4, 9, 42);
                    cairo_restore(cr);
                }
                fill(cr, hex(0xFFC2DA));
                cairo_new_path(cr);
            }
            break;
        }
        case 8:
            band(gem);
            for (int k = -2; k <= 2; ++k) {
                // Jewels stand 0.26 radians apart on the band's circle, so the outer ones at 0.52
                // remain within its ends at 0.62.
                double a = -M_PI / 2 + k * 0.26;
                jewel(C + std::cos(a) * 150, base_y + 140 + std::sin(a) * 150, k == 0 ? 12 : 8,
                      k == 0 ? hex(0xFFFFFF) : colour_of(idx + k + 2, 1));
            }
            break;
    }
}

void draw_garment(cairo_t* cr, Garment g, int n) {
    // Item numbers start at 1 and the tables at 0. A number of 0 would give -1, and the remainders
    // taken from it would be negative indices.
    const int idx = n - 1;
    // Set once for the whole garment, so strokes that choose no join of their own get rounded
    // corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (g) {
        case Garment::Dress: dress(cr, idx); break;
        case Garment::Blouse: blouse(cr, idx); break;
        case Garment::Skirt: skirt(cr, idx); break;
        case Garment::Trousers: trousers(cr, idx); break;
        case Garment::Necklace: necklace(cr, idx); break;
        case Garment::Handbag: handbag(cr, idx); break;
        case Garment::Shoes: shoes(cr, idx); break;
        case Garment::Jacket: jacket(cr, idx); break;
        case Garment::Tights: tights(cr, idx); break;
        case Garment::Crown: crown(cr, idx); break;
    }
    // Leaves the context without a path whichever garment ran, so the next drawing on it starts
    // empty.
    cairo_new_path(cr);
}

}  // namespace artgen
