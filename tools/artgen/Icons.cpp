// Item icons (the item on a card) for every catalogue row, and the category tabs of each station.

#include <cmath>
#include <string_view>
#include <vector>

#include "Art.h"
#include "Doll.h"
#include "Paint.h"
#include "doll/DollRig.h"
#include "doll/ResourcePaths.h"
#include "scenes/ArtPaths.h"

namespace artgen {

static constexpr double S = art::kIconSize;

// Draw `fn` (face units) so that the face-unit box (cx, cy) +- (hw, hh) fills the box (bx, by, bw, bh).
void face_view(cairo_t* cr, double bx, double by, double bw, double bh, double cx, double cy, double hw, double hh,
               const std::function<void(cairo_t*)>& fn) {
    double k = std::min(bw / (2 * hw), bh / (2 * hh));
    cairo_save(cr);
    cairo_translate(cr, bx + bw / 2, by + bh / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -cx, -cy);
    fn(cr);
    cairo_restore(cr);
}

// Draw a job's vector drawing scaled so its visible pixels fill the box (crisp at any scale).
void job_view(cairo_t* cr, const std::string& path, double bx, double by, double bw, double bh, double max_k) {
    const Job* j = find_job(path);
    if (!j) return;
    cairo_surface_t* s = render_job(*j);
    int x0, y0, x1, y1;
    bool any = alpha_bbox(s, x0, y0, x1, y1);
    cairo_surface_destroy(s);
    if (!any) return;
    double w = x1 - x0 + 1, h = y1 - y0 + 1;
    double k = std::min({bw / w, bh / h, max_k});
    cairo_save(cr);
    cairo_translate(cr, bx + (bw - w * k) / 2, by + (bh - h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -x0, -y0);
    j->draw(cr);
    cairo_restore(cr);
}

// Draws `draw` (in its own pixels) so that its part `crop` fills the box, clipped to the box: a
// detail shown large.
struct Crop {
    double x, y, w, h;
};
void zoomed(cairo_t* cr, Crop crop, double bx, double by, double bw, double bh, const std::function<void(cairo_t*)>& draw) {
    const double k = std::max(bw / crop.w, bh / crop.h);
    cairo_save(cr);
    cairo_new_path(cr);
    round_rect(cr, bx, by, bw, bh, 18);
    cairo_clip(cr);
    cairo_translate(cr, bx + (bw - crop.w * k) / 2, by + (bh - crop.h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -crop.x, -crop.y);
    draw(cr);
    cairo_restore(cr);
}

// The part `crop` of a job's picture, large in the box.
void crop_view(cairo_t* cr, const std::string& path, Crop crop, double bx, double by, double bw, double bh) {
    if (const Job* j = find_job(path)) zoomed(cr, crop, bx, by, bw, bh, j->draw);
}

// Layers of the full-body portrait in their places, the part `crop` of the portrait large in the box.
struct PortraitLayer {
    std::string path;
    std::string_view layer;  // its rig layer
};
void portrait_crop(cairo_t* cr, const std::vector<PortraitLayer>& layers, Crop crop, double bx, double by, double bw,
                   double bh) {
    zoomed(cr, crop, bx, by, bw, bh, [&](cairo_t* c) {
        for (const PortraitLayer& l : layers) {
            const Job* j = find_job(l.path);
            if (!j) continue;
            const rig::Layer& place = rig::find(rig::kPortrait, l.layer);
            cairo_save(c);
            cairo_translate(c, place.x, place.y);
            j->draw(c);
            cairo_restore(c);
        }
    });
}

// Draws `fn` once as it is and once more through itself in `ink` at `strength`: what it draws
// darkens, in its own shape, so a drawing in soft skin shades reads boldly on a small card.
void inked(cairo_t* cr, Rgb ink, double strength, const std::function<void(cairo_t*)>& fn) {
    cairo_push_group(cr);
    fn(cr);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    set(cr, ink, strength);
    cairo_mask(cr, picture);
    cairo_pattern_destroy(picture);
}

static void skin_patch(cairo_t* cr, int tone) {
    cairo_new_path(cr);
    ellipse(cr, S / 2, S / 2 - 4, 74, 74);
    fill(cr, kSkin[tone]);
    outline(cr, skin_line(tone), 4, 0.5);
    cairo_new_path(cr);
}

void blank_face(cairo_t* cr, int tone, int hair) {
    draw_head_base(cr, tone);
    draw_lenses(cr, 0, 0);
    draw_lashes(cr, 0);
    draw_brows(cr, 0, 0);
    draw_lips(cr, 0, 0);
    draw_hair(cr, hair);
}

namespace {

enum class Station { Face, Makeup, Dressup, Box };

Rgb station_colour(Station s) {
    switch (s) {
        case Station::Face: return hex(0xFF6FA8);
        case Station::Makeup: return hex(0xB072F0);
        case Station::Dressup: return hex(0x4FA8F0);
        case Station::Box: return hex(0x2EC4A0);
    }
    return hex(0xFF6FA8);
}

void card(cairo_t* cr, Rgb tint) {
    cairo_new_path(cr);
    round_rect(cr, 8, 10, S - 16, S - 16, 40);
    set(cr, darken(tint, 0.3), 0.25);
    cairo_fill(cr);
    round_rect(cr, 6, 4, S - 12, S - 14, 40);
    fill_vgrad(cr, 4, S - 10, hex(0xFFFFFF), lighten(tint, 0.82));
    outline(cr, lighten(tint, 0.25), 5);
    cairo_new_path(cr);
}

// What an item looks like, drawn into a 200 x 200 box (no card).
void item_picture(cairo_t* cr, Station st, int row, int n) {
    const double in = 22, box = S - 2 * in - 8;
    switch (st) {
        case Station::Face:
            switch (row) {
                case 0:
                    face_view(cr, in, in - 4, box, box, 0, -30, 370, 390, [n](cairo_t* c) { blank_face(c, n, 0); });
                    break;
                case 1:  // the station sets the shape only: bare lips, no lipstick
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 0, 200, 60, 60, [n](cairo_t* c) { draw_lips(c, n, 0); });
                    break;
                case 2:  // the nose on its own, large and inked, so each shape shows its outline
                    skin_patch(cr, 0);
                    inked(cr, skin_line(0), 0.55, [&](cairo_t* c) {
                        face_view(c, in, in - 4, box, box, 0, 96, 34, 34, [n](cairo_t* d) { draw_nose(d, 0, n, false); });
                    });
                    break;
                case 3:  // the shape only: the eyes' own colour, no coloured lenses
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 120, 18, 80, 80, [n](cairo_t* c) {
                        draw_eye_whites(c, n, 1);
                        draw_lenses(c, 0, n, 1);
                        draw_lashes(c, n, 1);
                    });
                    break;
                default:
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 125, -88, 80, 80, [n](cairo_t* c) { draw_brows(c, n, 0, 1); });
                    break;
            }
            break;
        case Station::Makeup:
            switch (row) {
                case 0:
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 0, 200, 56, 56, [n](cairo_t* c) { draw_lips(c, 1, n); });
                    break;
                case 1: {  // the colour as a broad dab of paint, and the brow in it above
                    skin_patch(cr, 0);
                    const Rgb c = kBrowColour[n];
                    cairo_new_path(cr);
                    ellipse(cr, S / 2, S / 2 + 26, 60, 38);
                    fill(cr, c);
                    outline(cr, darken(c, 0.45), 4);
                    cairo_new_path(cr);
                    ellipse(cr, S / 2 - 22, S / 2 + 14, 16, 8);
                    fill(cr, hex(0xFFFFFF), 0.35);
                    cairo_new_path(cr);
                    face_view(cr, in + 6, in, box - 12, box * 0.42, 125, -88, 70, 26, [n](cairo_t* d) { draw_brows(d, 1, n, 1); });
                    break;
                }
                case 2:  // close on the lid, so the shadow's colour fills the card
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 118, -14, 62, 62, [n](cairo_t* c) {
                        draw_eye_whites(c, 0, 1);
                        draw_eyeshadow(c, 0, n, 1);
                        draw_eyeshadow(c, 0, n, 1);
                        draw_lenses(c, 0, 0, 1);
                        draw_lashes(c, 0, 1);
                    });
                    break;
                case 3:
                    skin_patch(cr, 0);
                    // three times over, and close: on a small card a blush needs more colour than on a cheek
                    face_view(cr, in, in - 4, box, box, 165, 125, 56, 56, [n](cairo_t* c) {
                        for (int k = 0; k < 3; ++k) draw_blush(c, n, 1);
                    });
                    break;
                default:
                    skin_patch(cr, 0);
                    face_view(cr, in, in - 4, box, box, 120, 18, 78, 78, [n](cairo_t* c) {
                        draw_eye_whites(c, 1, 1);
                        draw_lenses(c, n, 1, 1);
                        draw_lashes(c, 1, 1);
                    });
                    break;
            }
            break;
        case Station::Dressup:
            if (row == 0) {
                face_view(cr, in - 6, in - 8, box + 12, box + 12, 0, -20, 420, 440, [n](cairo_t* c) { blank_face(c, 0, n); });
            } else if (row == 9) {
                // Tights and socks as worn, from the shin to the toes, so they never look like a pair
                // of trousers laid flat.
                portrait_crop(cr, {{paths::body::skin(0), "Culoare"}, {paths::body::tights(n), "Colanti"}},
                              {250, 1090, 260, 270}, in, in - 2, box, box - 4);
            } else {
                static std::string (*const kPath[11])(int) = {
                    paths::body::hair,   paths::body::dress,    paths::body::blouse,  paths::body::skirt,
                    paths::body::trousers, paths::body::necklace, paths::body::handbag, paths::body::shoes,
                    paths::body::jacket, paths::body::tights,   paths::body::crown};
                job_view(cr, kPath[row](n), in, in - 2, box, box);
            }
            break;
        case Station::Box: {
            static std::string (*const kPath[4])(int) = {paths::box::background, paths::box::frame,
                                                         paths::box::decorations, paths::box::sticker};
            if (row == 1 || row == 2) {
                // Frames and decorations, close: a corner of the frame, or the decorations' liveliest
                // part, large over the pale inside of a box.
                // A sky deep enough that white clouds, stars and frames stand out on it.
                cairo_new_path(cr);
                round_rect(cr, in, in - 2, box, box - 4, 18);
                fill_vgrad(cr, in, in + box, hex(0x9ED0FF), hex(0xC4B0FF));
                cairo_new_path(cr);
                static constexpr Crop kFrame{0, 0, 260, 260};  // a corner, the pattern large
                static constexpr Crop kDecorations[9] = {{},
                                                         {40, 70, 250, 250},     // balloons
                                                         {20, 60, 380, 380},     // bunting
                                                         {10, 1150, 280, 250},   // flowers
                                                         {555, 170, 140, 200},   // stars
                                                         {40, 210, 170, 170},    // a butterfly
                                                         {440, 110, 170, 130},   // hearts on a string
                                                         {200, 40, 360, 360},    // the ribbon's bow
                                                         {20, 80, 230, 230}};    // a cloud
                crop_view(cr, kPath[row](n), row == 1 ? kFrame : kDecorations[n], in, in - 2, box, box - 4);
                cairo_new_path(cr);
                round_rect(cr, in, in - 2, box, box - 4, 18);
                outline(cr, hex(0xFFFFFF), 3, 0.8);
                cairo_new_path(cr);
                break;
            }
            job_view(cr, kPath[row](n), in, in - 2, box, box - 4, 3.0);
            break;
        }
    }
}

struct Catalogue {
    Station st;
    std::span<const std::string_view> rows;
    int count;
    const char* family;
};

// The item each tab shows as its pictogram.
int tab_item(Station st, int row) {
    if (st == Station::Dressup) {
        static const int kPick[11] = {1, 3, 1, 2, 1, 2, 3, 3, 1, 2, 1};
        return kPick[row];
    }
    if (st == Station::Box) {
        static const int kPick[4] = {6, 1, 1, 1};
        return kPick[row];
    }
    if (st == Station::Makeup) {
        static const int kPick[5] = {2, 1, 2, 4, 5};
        return kPick[row];
    }
    return 1;
}

void tab(cairo_t* cr, Station st, int row, bool on) {
    const double w = art::kTabWidth, h = art::kTabHeight;
    Rgb c = station_colour(st);
    cairo_new_path(cr);
    if (on) {
        round_rect(cr, 6, 10, w - 12, h - 12, 34);
        set(cr, darken(c, 0.35), 0.35);
        cairo_fill(cr);
        round_rect(cr, 4, 2, w - 8, h - 12, 34);
        fill_vgrad(cr, 2, h - 10, lighten(c, 0.35), c);
        outline(cr, hex(0xFFFFFF), 6);
        cairo_new_path(cr);
        ellipse(cr, w / 2, h / 2 - 4, 56, 52);
        fill(cr, hex(0xFFFFFF), 0.92);
        cairo_new_path(cr);
        round_rect(cr, 22, 10, w - 44, 16, 8);
        fill(cr, hex(0xFFFFFF), 0.35);
        cairo_new_path(cr);
    } else {
        round_rect(cr, 10, 16, w - 20, h - 24, 30);
        fill_vgrad(cr, 16, h - 8, lighten(c, 0.82), lighten(c, 0.7));
        outline(cr, lighten(c, 0.45), 4);
        cairo_new_path(cr);
    }
    // The picture at full strength, selected or not, ringed in the station's dark ink like a sticker,
    // so even a pale item stands out from the card.
    cairo_push_group(cr);
    const double k = on ? 0.62 : 0.54;
    cairo_translate(cr, w / 2 - S * k / 2, h / 2 - 4 - S * k / 2 + (on ? 0 : 4));
    cairo_scale(cr, k, k);
    item_picture(cr, st, row, tab_item(st, row));
    cairo_pattern_t* picture = cairo_pop_group(cr);
    set(cr, darken(c, 0.62));
    constexpr int kSteps = 16;
    constexpr double kRing = 3.5;
    for (int i = 0; i < kSteps; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kRing * std::cos(i * 2 * M_PI / kSteps), kRing * std::sin(i * 2 * M_PI / kSteps));
        cairo_mask(cr, picture);
        cairo_restore(cr);
    }
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    cairo_pattern_destroy(picture);
}

}  // namespace

void add_icon_jobs(Jobs& jobs) {
    using namespace paths;
    const Catalogue cats[] = {{Station::Face, icons::kFace, kFaceItems, "icons_face"},
                              {Station::Makeup, icons::kMakeup, kMakeupItems, "icons_makeup"},
                              {Station::Dressup, icons::kDressup, kDressupItems, "icons_dressup"},
                              {Station::Box, icons::kBox, kBoxItems, "icons_box"}};
    for (const Catalogue& c : cats) {
        for (size_t row = 0; row < c.rows.size(); ++row) {
            for (int n = 1; n <= c.count; ++n) {
                Job j;
                j.path = std::string(c.rows[row]) + std::to_string(n);
                j.w = j.h = art::kIconSize;
                j.family = c.family;
                j.draw = [st = c.st, row, n](cairo_t* cr) {
                    card(cr, station_colour(st));
                    item_picture(cr, st, int(row), n);
                };
                jobs.push_back(std::move(j));
            }
        }
    }
    struct TabSet {
        const char* station;
        Station st;
        int count;
    };
    const TabSet sets[] = {{"Face", Station::Face, 5}, {"Makeup", Station::Makeup, 5}, {"Dressup", Station::Dressup, 11},
                           {"Box", Station::Box, 4}};
    for (const TabSet& t : sets) {
        for (int k = 1; k <= t.count; ++k) {
            for (bool on : {true, false}) {
                Job j;
                j.path = tabs::prefix(t.station, k) + std::string(on ? tabs::kOn : tabs::kOff);
                j.w = art::kTabWidth;
                j.h = art::kTabHeight;
                j.family = "tabs";
                j.draw = [st = t.st, k, on](cairo_t* cr) { tab(cr, st, k - 1, on); };
                jobs.push_back(std::move(j));
            }
        }
    }
}

}  // namespace artgen
