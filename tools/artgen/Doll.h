#pragma once
// The doll: body, face features and hair. Face features and hair are drawn in "face units", a frame
// centred on the head whose scale is the close-up's; the full body uses the same drawings at half
// size, so a feature sits in the same place on both and the small face matches the close-up.

#include "Paint.h"

namespace artgen {

// Head centre and scale in each frame.
struct HeadFrame {
    double cx, cy, scale;
};
inline constexpr HeadFrame kBodyHead{380, 330, 0.5};
inline constexpr HeadFrame kCloseHead{500, 480, 1.0};
void to_head(cairo_t* cr, HeadFrame f);

inline constexpr double kBodyCx = 380;  // the doll's centre line in the portrait

extern const Rgb kSkin[6];
Rgb skin_line(int tone);

// Face units.
void head_path(cairo_t* cr);
void draw_head_base(cairo_t* cr, int tone);  // ears, head, default eyes and nose
void draw_eyes(cairo_t* cr, int tone, int shape);        // covers the default eyes, draws this shape
void draw_eye_whites(cairo_t* cr, int shape, int side);  // one eye (side -1 left of the picture, +1 right)
void draw_lenses(cairo_t* cr, int colour, int shape, int side_only = 0);
void draw_lashes(cairo_t* cr, int shape, int side_only = 0);
void draw_eyeshadow(cairo_t* cr, int shape, int shade, int side_only = 0);
void draw_brows(cairo_t* cr, int shape, int colour, int side_only = 0);
// Shape 0 is the default nose, covering nothing; the others first cover it with skin, unless `cover`
// is false (a nose on its own, as on its icon).
void draw_nose(cairo_t* cr, int tone, int shape, bool cover = true);
void draw_lips(cairo_t* cr, int shape, int lipstick);
void draw_blush(cairo_t* cr, int n, int side_only = 0);
void draw_hair(cairo_t* cr, int style);
Rgb hair_colour(int style);

extern const Rgb kBrowColour[6];
extern const Rgb kLipstick[6];
extern const Rgb kShadow[6];
extern const Rgb kBlush[6];
extern const Rgb kIris[6];

// Portrait coordinates.
void draw_body(cairo_t* cr, int tone);
void draw_hand(cairo_t* cr, int tone, int side, bool gripping);
void draw_closeup_base(cairo_t* cr, int tone);

enum class Garment { Dress, Blouse, Skirt, Trousers, Necklace, Handbag, Shoes, Jacket, Tights, Crown };
void draw_garment(cairo_t* cr, Garment g, int n);

}  // namespace artgen
