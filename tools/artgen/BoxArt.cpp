// The presentation box: backgrounds, frames, decorations and stickers.

#include <cmath>

#include "Art.h"
#include "Paint.h"
#include "doll/Catalogue.h"
#include "doll/ResourcePaths.h"

namespace artgen {

namespace {

// Sizes come from the rig, but many positions below are plain numbers, such as the moon at (600,
// 200). A change of the portrait size moves only what is written in terms of W and H.
constexpr double W = rig::kPortraitWidth, H = rig::kPortraitHeight;

// Adds the outline to the current path and paints nothing. The background clips to it and the
// frame uses it as its outer edge, so both keep the same corner radius of 54.
void box_shape(cairo_t* cr) { round_rect(cr, 0, 0, W, H, 54); }

// Drops whatever path the caller left, which would otherwise be filled with the glow too, and
// leaves an empty path behind.
void floor_glow(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    ellipse(cr, W / 2, 1335, 250, 46);
    fill_rgrad(cr, W / 2, 1335, 250, c, c, 0.55, 0.0);
    cairo_new_path(cr);
}

// The four ellipses form one path with a single fill, so their overlaps do not turn denser when
// alpha is below 1. At s = 1 the cloud reaches from x - 90 to x + 96 and from y - 52 to y + 36.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.95) {
    cairo_new_path(cr);
    ellipse(cr, x, y, 60 * s, 34 * s);
    ellipse(cr, x - 50 * s, y + 10 * s, 40 * s, 26 * s);
    ellipse(cr, x + 52 * s, y + 8 * s, 44 * s, 28 * s);
    ellipse(cr, x + 10 * s, y - 22 * s, 40 * s, 30 * s);
    set(cr, hex(0xFFFFFF), alpha);
    cairo_fill(cr);
}

// Paints from back to front inside the rounded box. The clip is set without a save, so it stays on
// the context after the return, until the caller restores its own state.
void background(cairo_t* cr, int n) {
    box_shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // This rectangle is the path that the first gradient of most cases fills; its square corners
    // are cut off by the clip.
    cairo_rectangle(cr, 0, 0, W, H);
    switch (n) {
        // Shares its body with default, so a number without a case of its own gets this plain
        // background.
        case 0:
        default:
            fill_vgrad(cr, 0, H, hex(0xFFE3F1), hex(0xE7D9FF));
            pattern(cr, Pattern::Dots, hex(0xFFFFFF), 0, 0, W, H, 1.6);
            floor_glow(cr, hex(0xFFFFFF));
            break;
        case 1: {  // starry night
            fill_vgrad(cr, 0, H, hex(0x2B2E83), hex(0x9B5CC9));
            // Without this the sky rectangle could still be in the path and be filled with the
            // star colour.
            cairo_new_path(cr);
            for (int i = 0; i < 40; ++i) {
                // Multiples wrapped by fmod look scattered but come out the same on each run. The
                // 0.8 keeps the star centres in the upper four fifths.
                double x = std::fmod(i * 173.3, W), y = std::fmod(i * 311.7, H * 0.8);
                // The moon's radius is 70 and the largest star's is 6 + 2 * 4 = 14, so 84 would
                // just touch; 95 leaves a gap of at least 11 pixels.
                if (std::hypot(x - 600, y - 200) < 95) continue;  // none touching the moon
                star(cr, x, y, 6 + (i % 3) * 4, 3 + (i % 3) * 1.5, 5);
            }
            set(cr, hex(0xFFF3B0));
            cairo_fill(cr);
            // a crescent: the moon's disc with a second disc cut out of it, so the sky shows through
            cairo_push_group(cr);
            // Drawn in a group of its own, because the cut below would otherwise erase the sky as
            // well as the moon.
            ellipse(cr, 600, 200, 70, 70);
            set(cr, hex(0xFFF3B0));
            cairo_fill(cr);
            // The cutting disc sits about 36 pixels to the upper right. On that side it reaches 36
            // + 62 = 98, past the moon's 70; on the other it reaches 62 - 36 = 26, which leaves a
            // crescent 44 pixels thick at its widest.
            ellipse(cr, 630, 180, 62, 62);
            // CLEAR makes the pixels inside the path transparent whatever the source colour is.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
            floor_glow(cr, hex(0xFFD6F5));
            break;
        }
        case 2: {  // garden
            fill_vgrad(cr, 0, H, hex(0xBDE8FF), hex(0xE9F9FF));
            cloud(cr, 170, 220, 1.0);
            cloud(cr, 560, 380, 0.8);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 1000);
            // The hill is closed through the two bottom corners, so the fill covers everything
            // below the curve. It comes after the clouds and before the flowers that stand on it.
            cairo_curve_to(cr, 200, 900, 500, 1080, W, 960);
            cairo_line_to(cr, W, H);
            cairo_line_to(cr, 0, H);
            cairo_close_path(cr);
            fill_vgrad(cr, 900, H, hex(0x9BE27A), hex(0x59C26A));
            cairo_new_path(cr);
            for (int i = 0; i < 18; ++i) {
                // Keeps flower centres 40 pixels away from the sides and between y = 1080 and
                // 1360, on the grass.
                double x = 40 + std::fmod(i * 97.0, W - 80), y = 1080 + std::fmod(i * 61.0, 280);
                flower(cr, x, y, 18, 5, i);
                set(cr, i % 3 == 0 ? hex(0xFF7FB8) : i % 3 == 1 ? hex(0xFFD43B) : hex(0xFFFFFF));
                cairo_fill(cr);
                ellipse(cr, x, y, 6, 6);
                set(cr, hex(0xFF9F43));
                cairo_fill(cr);
            }
            break;
        }
        case 3: {  // beach
            fill_vgrad(cr, 0, H, hex(0x8FD8FF), hex(0xD8F4FF));
            cairo_new_path(cr);  // the sun on its own, not over the whole sky
            ellipse(cr, 160, 200, 80, 80);
            set(cr, hex(0xFFE066));
            cairo_fill(cr);
            // The sea runs down to 1100, while the edge of the sand painted later stays at 1080 or
            // higher, so no strip of sky shows between them.
            cairo_rectangle(cr, 0, 880, W, 220);
            fill_vgrad(cr, 880, 1100, hex(0x49B6E8), hex(0x7DD3F0));
            cairo_new_path(cr);
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, 0, 920 + k * 45);
                // Zigzag with a point every 40 pixels: even points lie 8 above the row's height
                // and odd ones 8 below, so the first row goes 912, 928, 912 and so on.
                for (double x = 0; x <= W; x += 40) cairo_line_to(cr, x, 920 + k * 45 + ((int(x / 40) % 2) ? 8 : -8));
            }
            outline(cr, hex(0xFFFFFF), 4, 0.6);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 1080);
            cairo_curve_to(cr, 300, 1040, 500, 1100, W, 1060);
            cairo_line_to(cr, W, H);
            cairo_line_to(cr, 0, H);
            cairo_close_path(cr);
            fill_vgrad(cr, 1060, H, hex(0xFFE7B0), hex(0xF5CF86));
            cairo_new_path(cr);
            star(cr, 120, 1260, 26, 12, 5);
            set(cr, hex(0xFF9F80));
            cairo_fill(cr);
            break;
        }
        case 4:  // candy stripes
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, W, H);
            fill(cr, hex(0xFFF0F6));
            pattern(cr, Pattern::VStripes, hex(0xFFC2DD), 0, 0, W, H, 2.6);
            floor_glow(cr, hex(0xFFFFFF));
            break;
        case 5: {  // castle
            fill_vgrad(cr, 0, H, hex(0xFFD1E8), hex(0xFFF2DE));
            cloud(cr, 150, 180, 0.9);
            cloud(cr, 600, 300, 0.7);
            cairo_new_path(cr);
            // Towers, roofs and wall go into one path and are filled once, so the castle is a
            // single silhouette with no seams where they overlap.
            Rgb castle = hex(0xB89CF0);
            for (double x : {120.0, 300.0, 460.0, 640.0}) {
                // Comparing doubles with == works here because x takes whole numbers straight from
                // the list. The inner towers start at 520 and the outer ones at 640, with each
                // roof tip 110 higher.
                double top = x == 300 || x == 460 ? 520 : 640;
                // Made longer than needed; what runs past the box is cut off by the clip.
                cairo_rectangle(cr, x - 50, top, 100, 1000);
                cairo_move_to(cr, x - 62, top);
                cairo_line_to(cr, x, top - 110);
                cairo_line_to(cr, x + 62, top);
                cairo_close_path(cr);
            }
            cairo_rectangle(cr, 80, 760, 600, 800);
            set(cr, castle);
            cairo_fill(cr);
            for (double x : {300.0, 460.0}) {
                // A corner radius of 18 is half the width of 36, so the window ends in full half
                // circles.
                round_rect(cr, x - 18, 600, 36, 60, 18);
                set(cr, hex(0xFFF3B0));
                cairo_fill(cr);
            }
            floor_glow(cr, hex(0xFFFFFF));
            break;
        }
        case 6: {  // rainbow
            fill_vgrad(cr, 0, H, hex(0xA9E4FF), hex(0xFFF0FA));
            const uint32_t bands[] = {0xFF8A8A, 0xFFC27A, 0xFFF07A, 0x9BE88A, 0x8AC8FF, 0xC59BFF};
            for (int k = 0; k < 6; ++k) {
                cairo_new_path(cr);
                // With y pointing down, the angles from pi to 2 pi run over the top. The radii
                // shrink by 34 (420, 386, down to 250) while the stroke is 36 wide, so
                // neighbouring bands overlap by 2 pixels and leave no gap.
                cairo_arc(cr, W / 2, 900, 420 - k * 34, M_PI, 2 * M_PI);
                outline(cr, hex(bands[k]), 36);
            }
            cairo_new_path(cr);
            // The clouds come after the arcs and sit at y = 900, the height where the arcs end.
            cloud(cr, 120, 900, 1.1);
            cloud(cr, 640, 900, 1.1);
            floor_glow(cr, hex(0xFFFFFF));
            break;
        }
        case 7:  // hearts
            fill_vgrad(cr, 0, H, hex(0xFF9CC8), hex(0xFFD6E8));
            pattern(cr, Pattern::Hearts, hex(0xFFFFFF), 0, 0, W, H, 2.0);
            floor_glow(cr, hex(0xFFFFFF));
            break;
        case 8: {  // under the sea
            fill_vgrad(cr, 0, H, hex(0x5ED3D8), hex(0x2A8FB8));
            cairo_new_path(cr);
            for (int i = 0; i < 22; ++i) {
                double x = std::fmod(i * 137.0, W), y = std::fmod(i * 211.0, H * 0.85);
                // Radii go through 8, 13, 18 and 23. The path is only outlined, so the water shows
                // through the bubbles.
                ellipse(cr, x, y, 8 + (i % 4) * 5, 8 + (i % 4) * 5);
            }
            outline(cr, hex(0xFFFFFF), 3, 0.7);
            cairo_new_path(cr);
            for (double x : {60.0, 140.0, 620.0, 700.0}) {
                cairo_move_to(cr, x, H);
                cairo_curve_to(cr, x - 40, H - 120, x + 40, H - 200, x, H - 320);
            }
            outline(cr, hex(0x3FCF7A), 22);
            cairo_new_path(cr);
            // Painted after the weeds, so the sand covers their lower ends where the two overlap.
            cairo_rectangle(cr, 0, 1290, W, 120);
            fill(cr, hex(0xF5DFA8));
            floor_glow(cr, hex(0xFFFFFF));
            break;
        }
    }
    cairo_new_path(cr);
}

// Builds the ring from two nested rounded rectangles. Under the even-odd rule a point inside both
// is not filled, which leaves the middle open for the doll. The rule stays set on the context, and
// frame() has to put it back.
void ring_path(cairo_t* cr, double t) {
    box_shape(cr);
    // The inner radius of 36 is larger than the concentric 54 - 40 = 14, so with t = 40 the ring
    // thickens to about 49 pixels at the corners.
    round_rect(cr, t, t, W - 2 * t, H - 2 * t, 36);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// Colours the ring first, then adds its edge and ornaments, and the bow last. Apart from the
// shapes that reach over the inner edge, the middle of the sprite stays transparent.
void frame(cairo_t* cr, int n) {
    const double t = 40;
    cairo_new_path(cr);
    ring_path(cr, t);
    // Leaves the ring as the current path, because the outline call that follows strokes that same
    // path.
    auto ring_fill = [&](Rgb a, Rgb b) {
        fill_vgrad(cr, 0, H, a, b);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_restore(cr);
    };
    // positions along the middle of the ring, for beads, flowers and hearts
    auto along = [&](double step, const std::function<void(double, double, int)>& fn) {
        // k runs on over all four sides and alternates between opposite ones. With a step of 90, x
        // = 60 gives k = 0 at the top and 1 at the bottom, then x = 150 gives 2 and 3.
        int k = 0;
        // The row starts at 60 and ends exactly at W - 60 only if step divides W - 120.
        for (double x = 60; x <= W - 60; x += step) {
            fn(x, t / 2, k++);
            fn(x, H - t / 2, k++);
        }
        // Starts and stops one step further in than the rows do, so the corners do not get two
        // ornaments close together.
        for (double y = 60 + step; y <= H - 60 - step; y += step) {
            fn(t / 2, y, k++);
            fn(W - t / 2, y, k++);
        }
    };
    switch (n) {
        case 0:
        default:
            ring_fill(hex(0xFFFFFF), hex(0xFFE6F2));
            outline(cr, hex(0xF49AC1), 5);
            cairo_new_path(cr);
            // The stitching runs 8 pixels inside the ring's inner edge, so it lies over the
            // picture and not on the ring.
            round_rect(cr, t + 8, t + 8, W - 2 * t - 16, H - 2 * t - 16, 30);
            static const double kDash[] = {14, 10};
            cairo_set_dash(cr, kDash, 2, 0);
            outline(cr, hex(0xFFB3D1), 4);
            // Back to solid lines; the dash belongs to the context and would show in later
            // strokes.
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        case 1:
            ring_fill(hex(0xFFE27A), hex(0xE8A93A));
            outline(cr, hex(0xB07A1E), 5);
            cairo_new_path(cr);
            // The even-odd rule is still on here, so beads that overlapped would cut holes in each
            // other. A radius of 9 at a spacing of 56 keeps them apart.
            along(56, [&](double x, double y, int) { ellipse(cr, x, y, 9, 9); });
            fill(cr, hex(0xFFF6D0));
            outline(cr, hex(0xB07A1E), 2);
            break;
        case 2:
            ring_fill(hex(0x9BE27A), hex(0x59C26A));
            outline(cr, hex(0x2F8A4A), 5);
            cairo_new_path(cr);
            along(90, [&](double x, double y, int k) {
                // Each flower is filled on its own, since the colour changes with k; a shared path
                // would take one colour.
                cairo_new_path(cr);
                flower(cr, x, y, 26, 5, k);
                set(cr, k % 3 == 0 ? hex(0xFF7FB8) : k % 3 == 1 ? hex(0xFFFFFF) : hex(0xFFD43B));
                cairo_fill(cr);
                ellipse(cr, x, y, 8, 8);
                set(cr, hex(0xFF9F43));
                cairo_fill(cr);
            });
            break;
        case 3:
            ring_fill(hex(0xFF8CC0), hex(0xFF5FA2));
            outline(cr, hex(0xC23A7A), 5);
            cairo_new_path(cr);
            along(70, [&](double x, double y, int) { heart(cr, x, y + 2, 30); });
            fill(cr, hex(0xFFFFFF));
            break;
        case 4:
            cairo_save(cr);
            // The clip takes the ring's even-odd shape, so stripes laid over the full W x H show
            // on the ring only. The restore lifts it before later drawing.
            cairo_clip_preserve(cr);
            fill(cr, hex(0xFFFFFF));
            pattern(cr, Pattern::Diagonal, hex(0xFF5A6E), 0, 0, W, H, 2.0);
            cairo_restore(cr);
            outline(cr, hex(0xC23A4A), 5);
            break;
        case 5:
            ring_fill(hex(0xB28CFF), hex(0x8A5CF0));
            outline(cr, hex(0x5A34B0), 5);
            cairo_new_path(cr);
            along(80, [&](double x, double y, int) { star(cr, x, y, 17, 7, 5); });
            fill(cr, hex(0xFFE066));
            break;
        case 6: {
            ring_fill(hex(0xFFFFFF), hex(0xF3F0FF));
            outline(cr, hex(0xC8B8F0), 4);
            cairo_new_path(cr);
            along(40, [&](double x, double y, int) { ellipse(cr, x, y, 5, 5); });
            fill(cr, hex(0xD9C8FF));
            cairo_new_path(cr);
            // scalloped inner edge
            for (double x = t + 20; x < W - t - 10; x += 40) {
                // Half-widths of 20 at a spacing of 40 make the scallops touch. They are centred
                // on the ring's edge and reach 14 pixels into the picture. On the ring side they
                // start at y = 26, just clear of the beads, which end at 25.
                ellipse(cr, x, t, 20, 14);
                ellipse(cr, x, H - t, 20, 14);
            }
            for (double y = t + 20; y < H - t - 10; y += 40) {
                ellipse(cr, t, y, 14, 20);
                ellipse(cr, W - t, y, 14, 20);
            }
            set(cr, hex(0xFFFFFF));
            // Scallops of a row and a column overlap near the corners: (48, 48) lies in both the
            // one at (60, 40) and the one at (40, 60). Even-odd would leave a hole there, while
            // winding fills it.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
            break;
        }
        case 7: {
            // Runs from the top left to the bottom right corner with the six colours at 0, 0.2 and
            // so on up to 1.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, W, H);
            const uint32_t bands[] = {0xFF8A8A, 0xFFC27A, 0xFFF07A, 0x9BE88A, 0x8AC8FF, 0xC59BFF};
            for (int k = 0; k < 6; ++k) {
                Rgb c = hex(bands[k]);
                cairo_pattern_add_color_stop_rgb(g, k / 5.0, c.r, c.g, c.b);
            }
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            // The context holds its own reference to the gradient, so this gives up only the one
            // from the create call.
            cairo_pattern_destroy(g);
            outline(cr, hex(0xFFFFFF), 5);
            break;
        }
        case 8:
            ring_fill(hex(0x9FF0D4), hex(0x4FD6A6));
            outline(cr, hex(0x238A6A), 5);
            cairo_new_path(cr);
            along(60, [&](double x, double y, int) { ellipse(cr, x, y, 6, 6); });
            fill(cr, hex(0xFFFFFF));
            break;
    }
    // Undoes the even-odd rule set by ring_path before the bow, or anything else on this context,
    // is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // a bow at the top for every frame but the plain one, and a shine line
    if (n != 0 && n != 6) {
        // The colour is picked to stand out from the ring: pink on the gold one, white on the pink
        // one with hearts. The bow's centre is 4 pixels below the middle of the ring.
        Rgb b = n == 1 ? hex(0xFF6FA8) : n == 3 ? hex(0xFFFFFF) : hex(0xFF5FA2);
        bow(cr, W / 2, t / 2 + 4, 46, b, 4);
    }
}

void balloon(cairo_t* cr, double x, double y, Rgb c) {
    cairo_new_path(cr);
    // The string starts where the balloon's outline ends: half-height 60 plus half of the 4 pixel
    // line. With its string a balloon reaches down to y + 260, which matters when placing one.
    cairo_move_to(cr, x, y + 62);
    cairo_curve_to(cr, x - 20, y + 140, x + 20, y + 190, x - 6, y + 260);
    outline(cr, hex(0x9A8AAA), 3);
    cairo_new_path(cr);
    ellipse(cr, x, y, 48, 60);
    fill_rgrad(cr, x - 14, y - 18, 70, lighten(c, 0.5), c);
    outline(cr, darken(c, 0.4), 4);
    cairo_new_path(cr);
    ellipse(cr, x - 16, y - 22, 10, 16);
    fill(cr, hex(0xFFFFFF), 0.6);
    cairo_new_path(cr);
}

void butterfly(cairo_t* cr, double x, double y, double s, Rgb c) {
    // Draws the wings mirrored about x. The scale s applies to the shapes but not to the line
    // width, which stays 3.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        ellipse(cr, x + side * 22 * s, y - 12 * s, 22 * s, 26 * s);
        ellipse(cr, x + side * 18 * s, y + 20 * s, 15 * s, 17 * s);
        fill(cr, c);
        outline(cr, darken(c, 0.4), 3);
        cairo_new_path(cr);
        ellipse(cr, x + side * 24 * s, y - 14 * s, 8 * s, 8 * s);
        fill(cr, hex(0xFFFFFF), 0.8);
    }
    cairo_new_path(cr);
    // The body comes last to cover the inner edges of the wings, which meet or nearly meet at x.
    ellipse(cr, x, y + 4 * s, 6 * s, 26 * s);
    fill(cr, hex(0x5A3A5A));
    cairo_new_path(cr);
}

// There is no default: 0 or an unknown number draws nothing and leaves the sprite transparent.
void decorations(cairo_t* cr, int n) {
    cairo_new_path(cr);
    switch (n) {
        case 1:
            balloon(cr, 120, 200, hex(0xFF6FA8));
            balloon(cr, 200, 150, hex(0x4FB8FF));
            balloon(cr, 570, 170, hex(0xFFD43B));
            balloon(cr, 650, 230, hex(0xA66CFF));
            break;
        case 2: {
            cairo_move_to(cr, 40, 100);
            cairo_curve_to(cr, 250, 230, 510, 230, W - 40, 100);
            outline(cr, hex(0x9A8AAA), 4);
            cairo_new_path(cr);
            const uint32_t cols[] = {0xFF6FA8, 0xFFD43B, 0x4FB8FF, 0x3FCF9A, 0xA66CFF};
            for (int k = 0; k < 9; ++k) {
                double t = (k + 0.5) / 9.0;
                // Follows the string exactly in height: a cubic with both control points 130 below
                // its ends sags by 3 * 130 * t * (1 - t), and 4 * 130 * 0.75 is the same 390. The
                // middle flag (k = 4, t = 0.5) hangs from y = 197.5. Changing the string's 100 or
                // 230 means changing this too.
                double x = 40 + (W - 80) * t, y = 100 + 4 * 130 * t * (1 - t) * 0.75 * 1.0 + 0;
                cairo_move_to(cr, x - 30, y);
                cairo_line_to(cr, x + 30, y);
                cairo_line_to(cr, x, y + 66);
                cairo_close_path(cr);
                fill(cr, hex(cols[k % 5]));
                outline(cr, darken(hex(cols[k % 5]), 0.4), 3);
                cairo_new_path(cr);
            }
            break;
        }
        case 3:
            for (int k = 0; k < 7; ++k) {
                for (int side : {0, 1}) {
                    // Three columns 55 apart and rows 60 apart, odd flowers 22 higher, mirrored on
                    // the right. For k = 4 on the left, x = 60 + 55 = 115 and y = 1330 - 60 - 22 =
                    // 1248.
                    double x = side ? W - 60 - (k % 3) * 55 : 60 + (k % 3) * 55, y = 1330 - (k / 3) * 60 - (k % 2) * 22;
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, y);
                    // The stem leans 14 pixels outward and ends at H - 40, the inner edge of the
                    // frame's ring.
                    cairo_line_to(cr, x + (side ? 14 : -14), H - 40);
                    outline(cr, hex(0x3FAF5A), 6);
                    cairo_new_path(cr);
                    Rgb c = k % 3 == 0 ? hex(0xFF7FB8) : k % 3 == 1 ? hex(0xFFD43B) : hex(0xC8A2FF);
                    flower(cr, x, y, 32, 6, k);
                    fill(cr, c);
                    outline(cr, darken(c, 0.35), 3);
                    cairo_new_path(cr);
                    ellipse(cr, x, y, 10, 10);
                    fill(cr, hex(0xFF9F43));
                    cairo_new_path(cr);
                }
            }
            break;
        case 4:
            for (int i = 0; i < 26; ++i) {
                // Odd stars go to the left and even ones to the right, between 70 and 190 pixels
                // from their side, which keeps the middle free for the doll.
                double x = (i % 2) ? 70 + std::fmod(i * 37.0, 120) : W - 70 - std::fmod(i * 41.0, 120);
                double y = 90 + std::fmod(i * 131.0, H - 180);
                star(cr, x, y, 16 + (i % 3) * 7, 7 + (i % 3) * 3, 5, -1.57 + i * 0.3);
                Rgb c = i % 3 == 0 ? hex(0xFFD43B) : i % 3 == 1 ? hex(0xFFFFFF) : hex(0xFF9CD0);
                fill(cr, c);
                outline(cr, darken(c, 0.35), 3);
                cairo_new_path(cr);
            }
            break;
        case 5:
            butterfly(cr, 120, 300, 1.3, hex(0xFF8CC6));
            butterfly(cr, 640, 220, 1.0, hex(0x6EC6FF));
            butterfly(cr, 110, 900, 0.9, hex(0xFFD43B));
            butterfly(cr, 650, 760, 1.2, hex(0xB59CFF));
            butterfly(cr, 620, 1180, 0.8, hex(0x3FCF9A));
            break;
        case 6:
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, W / 2, 60);
                cairo_curve_to(cr, W / 2 + side * 200, 200, W / 2 + side * 300, 200, W / 2 + side * 330, 80);
                outline(cr, hex(0xE38BB5), 3);
                cairo_new_path(cr);
                for (int k = 1; k <= 5; ++k) {
                    // Hearts sit at 1/6 to 5/6 of the way. The start is left out because both
                    // sides share it, and two hearts would land on the same spot.
                    double t = k / 6.0;
                    // A sine stands in for the string's curve: y goes from 60 down to at most 60 +
                    // 135 = 195 at the middle heart, so a change to the curve above does not move
                    // the hearts.
                    double x = W / 2 + side * 330 * t, y = 60 + 150 * std::sin(t * M_PI) * 0.9 + (1 - t) * 0;
                    heart(cr, x, y + 24, 40);
                    Rgb c = k % 2 ? hex(0xFF5FA2) : hex(0xFFB3D1);
                    fill(cr, c);
                    outline(cr, darken(c, 0.4), 3);
                    cairo_new_path(cr);
                }
            }
            break;
        case 7: {
            Rgb c = hex(0xFF5FA2);
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, W / 2, 110);
                cairo_curve_to(cr, W / 2 + side * 80, 200, W / 2 + side * 260, 100, W / 2 + side * 310, 420);
                cairo_curve_to(cr, W / 2 + side * 320, 700, W / 2 + side * 280, 900, W / 2 + side * 300, 1100);
                // Two strokes of one path: the dark one is 6 pixels wider, so 3 pixels of it
                // remain as a rim on each side.
                outline(cr, darken(c, 0.3), 22);
                outline(cr, c, 16);
            }
            cairo_new_path(cr);
            // Drawn last to cover the point where the two ribbons start.
            bow(cr, W / 2, 110, 80, c);
            break;
        }
        case 8:
            cloud(cr, 130, 160, 1.0);
            cloud(cr, 620, 260, 0.9);
            cloud(cr, 110, 700, 0.7);
            cloud(cr, 660, 980, 0.8);
            for (int i = 0; i < 12; ++i) {
                cairo_new_path(cr);
                star(cr, 80 + std::fmod(i * 211.0, W - 160), 120 + std::fmod(i * 157.0, 1100), 10, 4, 4);
                fill(cr, hex(0xFFFFFF));
            }
            break;
    }
    cairo_new_path(cr);
}

// shape may only add to the path, with no painting of its own, because it is called once for the
// shadow and once for the border. The path is empty on return, so the caller has to build the
// motif again.
void sticker_outline(cairo_t* cr, const std::function<void()>& shape) {
    // die-cut look: a thick white border and a soft shadow under the motif
    cairo_save(cr);
    // Points are transformed as they are added, so the shift has to be in place before shape()
    // runs.
    cairo_translate(cr, 4, 7);
    cairo_new_path(cr);
    shape();
    cairo_set_source_rgba(cr, 0.3, 0.1, 0.3, 0.25);
    cairo_set_line_width(cr, 24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The inner half of the stroke and the fill overlap and darken the shadow there. That stays
    // hidden: the offset is about 8 pixels and the white border reaches 11 beyond the motif.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    shape();
    set(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 22);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
}

void sticker(cairo_t* cr, int n) {
    // Centre of the motif in both directions. It is a fixed number, so a new sticker size in the
    // rig does not move or scale the drawing.
    const double c = 105;
    // Puts the coloured motif on top of its white border. shape runs three times in all and must
    // give the same path each time.
    auto motif = [&](const std::function<void()>& shape, Rgb col) {
        sticker_outline(cr, shape);
        shape();
        fill_vgrad(cr, 20, 190, lighten(col, 0.3), col);
        outline(cr, darken(col, 0.4), 4);
        cairo_new_path(cr);
    };
    switch (n) {
        case 1:
            motif([&] { star(cr, c, c + 6, 86, 40, 5); }, hex(0xFFD43B));
            break;
        case 2:
            motif([&] { heart(cr, c, c + 4, 160); }, hex(0xFF5FA2));
            break;
        case 3: {
            // Calls sticker_outline directly, because motif would fill the half disc with one
            // colour.
            sticker_outline(cr, [&] {
                cairo_arc(cr, c, c + 40, 80, M_PI, 2 * M_PI);
                cairo_close_path(cr);
            });
            const uint32_t bands[] = {0xFF8A8A, 0xFFC27A, 0xFFF07A, 0x9BE88A, 0x8AC8FF, 0xC59BFF};
            for (int k = 0; k < 6; ++k) {
                cairo_new_path(cr);
                // Radii from 74 down to 19 in steps of 11, equal to the line width, so the bands
                // join without gaps. The outermost ends at 79.5, just inside the half disc of 80,
                // and white remains below 13.5.
                cairo_arc(cr, c, c + 40, 74 - k * 11, M_PI, 2 * M_PI);
                outline(cr, hex(bands[k]), 11);
            }
            cairo_new_path(cr);
            break;
        }
        case 4: {  // kitty face
            auto face = [&] {
                cairo_move_to(cr, c - 76, c + 20);
                cairo_line_to(cr, c - 70, c - 72);
                cairo_line_to(cr, c - 28, c - 46);
                cairo_line_to(cr, c + 28, c - 46);
                cairo_line_to(cr, c + 70, c - 72);
                cairo_line_to(cr, c + 76, c + 20);
                // The chin: control points at c + 80 pull the curve down to c + 65 at its lowest,
                // as a cubic covers three quarters of the 60 pixels.
                cairo_curve_to(cr, c + 76, c + 80, c - 76, c + 80, c - 76, c + 20);
                cairo_close_path(cr);
            };
            motif(face, hex(0xFFB070));
            ellipse(cr, c - 30, c + 4, 9, 12);
            ellipse(cr, c + 30, c + 4, 9, 12);
            fill(cr, hex(0x35202E));
            cairo_new_path(cr);
            heart(cr, c, c + 28, 18);
            fill(cr, hex(0xFF6FA8));
            cairo_new_path(cr);
            for (int s : {-1, 1}) {
                cairo_move_to(cr, c + s * 20, c + 32);
                cairo_line_to(cr, c + s * 62, c + 26);
                cairo_move_to(cr, c + s * 20, c + 40);
                cairo_line_to(cr, c + s * 62, c + 44);
            }
            outline(cr, hex(0x8A5A3A), 3);
            cairo_new_path(cr);
            break;
        }
        case 5:
            motif([&] { flower(cr, c, c, 80, 6); }, hex(0xC58CFF));
            ellipse(cr, c, c, 26, 26);
            fill(cr, hex(0xFFE066));
            outline(cr, darken(hex(0xFFE066), 0.4), 3);
            cairo_new_path(cr);
            break;
        case 6: {
            auto crown_shape = [&] {
                cairo_move_to(cr, c - 80, c + 50);
                cairo_line_to(cr, c - 86, c - 50);
                cairo_line_to(cr, c - 40, c - 6);
                cairo_line_to(cr, c, c - 70);
                cairo_line_to(cr, c + 40, c - 6);
                cairo_line_to(cr, c + 86, c - 50);
                cairo_line_to(cr, c + 80, c + 50);
                cairo_close_path(cr);
            };
            motif(crown_shape, hex(0xF5C542));
            for (double x : {c - 40, c, c + 40}) {
                ellipse(cr, x, c + 26, 10, 10);
                // The middle value in the list is c itself, so the exact comparison holds and the
                // centre jewel gets its own colour.
                fill(cr, x == c ? hex(0xFF5FA2) : hex(0x4FB8FF));
                cairo_new_path(cr);
            }
            break;
        }
        case 7: {  // strawberry
            auto berry = [&] {
                cairo_move_to(cr, c, c + 84);
                cairo_curve_to(cr, c - 60, c + 50, c - 84, c - 20, c - 60, c - 46);
                cairo_curve_to(cr, c - 30, c - 70, c + 30, c - 70, c + 60, c - 46);
                cairo_curve_to(cr, c + 84, c - 20, c + 60, c + 50, c, c + 84);
                cairo_close_path(cr);
            };
            motif(berry, hex(0xF03E5E));
            // Three rows of three seeds, 36 apart across and 32 down, with the middle row shifted
            // by 12. Seed 4 lands at (c + 12, c + 12).
            for (int i = 0; i < 9; ++i) ellipse(cr, c - 36 + (i % 3) * 36 + (i / 3 % 2) * 12, c - 20 + (i / 3) * 32, 4, 6);
            fill(cr, hex(0xFFE066));
            cairo_new_path(cr);
            star(cr, c, c - 56, 40, 16, 5);
            fill(cr, hex(0x4FBF5A));
            outline(cr, darken(hex(0x4FBF5A), 0.4), 3);
            cairo_new_path(cr);
            break;
        }
        case 8:
            motif([&] { star(cr, c, c, 80, 62, 12, 0); }, hex(0x4FB8FF));
            text(cr, "WOW!", c, c + 4, 46, hex(0xFFFFFF), true, hex(0x2B5BA8), 8);
            break;
    }
}

}  // namespace

// kItems has to match the cases in the drawing functions: a higher number would give repeats of
// the plain background and ring, and decorations and stickers with nothing in them.
void add_box_jobs(Jobs& jobs) {
    const rig::Layer& cutie = rig::find(rig::kPortrait, "Cutie");
    const rig::Layer& rama = rig::find(rig::kPortrait, "Rama");
    const rig::Layer& elem = rig::find(rig::kPortrait, "Elemente");
    const rig::Layer& stick = rig::find(rig::kPortrait, "Sticker");
    // Starts at 0 because the plain background and frame are pictures too; for decorations and
    // stickers 0 means none, so their loop starts at 1.
    for (int n = 0; n <= catalogue::box::kItems; ++n) {
        // n is captured by value, since the drawing runs after this loop has ended.
        jobs.push_back(layer_job(paths::box::background(n), cutie, "box_background", [n](cairo_t* cr) { background(cr, n); }));
        jobs.push_back(layer_job(paths::box::frame(n), rama, "box_frame", [n](cairo_t* cr) { frame(cr, n); }));
    }
    for (int n = 1; n <= catalogue::box::kItems; ++n) {
        jobs.push_back(layer_job(paths::box::decorations(n), elem, "box_decorations", [n](cairo_t* cr) { decorations(cr, n); }));
        // Built by hand, not with layer_job: the sticker is drawn in its own pixels around (105,
        // 105), without the layer's offset.
        Job j;
        j.path = paths::box::sticker(n);
        j.w = stick.w;
        j.h = stick.h;
        j.family = "box_sticker";
        j.draw = [n](cairo_t* cr) { sticker(cr, n); };
        jobs.push_back(std::move(j));
    }
}

}  // namespace artgen
