// Every doll sprite the portrait and the close-up can load, at the paths the game builds.

#include "Art.h"
#include "Doll.h"
#include "doll/Catalogue.h"
#include "doll/ResourcePaths.h"

namespace artgen {

namespace {

// Face shapes and makeup colours offered: 1..kShapes, plus the default 0.
constexpr int kShapes = catalogue::face::kItems;
// add_doll_jobs runs one square loop over 0..kShapes and reads the same index as a shape in one
// job and as a colour in the next. Unequal counts would leave some sprites without a job or ask
// for ones that do not exist.
static_assert(catalogue::makeup::kItems == kShapes, "a shape's sprites come in every makeup colour");

// The path builders also live in a namespace called body. Before :: the compiler considers the
// namespace and not this function, so body::eyes(a, b) and body("Mana") can stand in one
// statement.
const rig::Layer& body(std::string_view name) { return rig::find(rig::kPortrait, name); }
const rig::Layer& close(std::string_view name) { return rig::find(rig::kCloseup, name); }

// A face feature job in either frame: the drawing runs in face units.
Job face_job(std::string path, const rig::Layer& layer, HeadFrame head, std::string family,
             std::function<void(cairo_t*)> draw) {
    // to_head runs inside the translation that layer_job has already applied, so a point goes from
    // face units to frame coordinates and then to sprite pixels. The lambda holds copies, because
    // the drawing runs after this call has returned.
    return layer_job(std::move(path), layer, std::move(family), [head, draw](cairo_t* cr) {
        to_head(cr, head);
        draw(cr);
    });
}

}  // namespace

// The sprite takes the layer's size, and the drawing keeps using whole-frame coordinates.
Job layer_job(std::string path, const rig::Layer& layer, std::string family, std::function<void(cairo_t*)> draw) {
    Job j;
    j.path = std::move(path);
    j.w = layer.w;
    j.h = layer.h;
    j.family = std::move(family);
    const double x = layer.x, y = layer.y;
    j.draw = [x, y, draw](cairo_t* cr) {
        // Moves the layer's corner to the sprite's origin: with a layer at (300, 500), the frame
        // point (380, 560) lands on pixel (80, 60).
        cairo_translate(cr, -x, -y);
        draw(cr);
    };
    return j;
}

void add_doll_jobs(Jobs& jobs) {
    using namespace paths;
    for (int frame = 0; frame < 2; ++frame) {
        const bool is_body = frame == 0;
        const HeadFrame head = is_body ? kBodyHead : kCloseHead;
        // The written return type keeps this a reference; a deduced one would copy the layer.
        auto L = [&](std::string_view n) -> const rig::Layer& { return is_body ? body(n) : close(n); };
        const std::string fam = is_body ? "body_" : "face_";
        // The drawing calls take (a, b) in both frames, but the close-up path builders for eyes,
        // nose and lenses take (b, a). Swapping only one of the two would save a picture under
        // another combination's name.
        for (int a = 0; a <= kShapes; ++a) {
            for (int b = 0; b <= kShapes; ++b) {
                // eyes: skin tone a, shape b
                jobs.push_back(face_job(is_body ? body::eyes(a, b) : face::eyes(b, a), L("Ochi"), head, fam + "eyes",
                                        [a, b](cairo_t* cr) { draw_eyes(cr, a, b); }));
                // nose: skin tone a, shape b
                jobs.push_back(face_job(is_body ? body::nose(a, b) : face::nose(b, a), L("Nas"), head, fam + "nose",
                                        [a, b](cairo_t* cr) { draw_nose(cr, a, b); }));
                // lenses: colour a, eye shape b
                jobs.push_back(face_job(is_body ? body::lenses(a, b) : face::lenses(b, a), L("Lentile"), head,
                                        fam + "lenses", [a, b](cairo_t* cr) { draw_lenses(cr, a, b); }));
                // brows: shape a, colour b
                jobs.push_back(face_job(is_body ? body::brows(a, b) : face::brows(a, b), L("Sprancene"), head,
                                        fam + "brows", [a, b](cairo_t* cr) { draw_brows(cr, a, b); }));
                // lips: shape a, lipstick b
                jobs.push_back(face_job(is_body ? body::lips(a, b) : face::lips(a, b), L("Gura"), head, fam + "lips",
                                        [a, b](cairo_t* cr) { draw_lips(cr, a, b); }));
                // eyeshadow: eye shape a, shade b
                jobs.push_back(face_job(is_body ? body::eyeshadow(a, b) : face::eyeshadow(a, b), L("Fard"), head,
                                        fam + "eyeshadow", [a, b](cairo_t* cr) { draw_eyeshadow(cr, a, b); }));
            }
            // Lashes and blush depend on a alone, so they stay outside the inner loop, which would
            // queue the same path repeatedly.
            jobs.push_back(face_job(is_body ? body::lashes(a) : face::lashes(a), L("Gene"), head, fam + "lashes",
                                    [a](cairo_t* cr) { draw_lashes(cr, a); }));
            jobs.push_back(face_job(is_body ? body::blush(a) : face::blush(a), L("Blush"), head, fam + "blush",
                                    [a](cairo_t* cr) { draw_blush(cr, a); }));
        }
    }
    for (int t = 0; t <= kShapes; ++t) {
        jobs.push_back(layer_job(body::skin(t), body("Culoare"), "body_skin", [t](cairo_t* cr) { draw_body(cr, t); }));
        jobs.push_back(layer_job(body::hand(t), body("Mana"), "body_hand", [t](cairo_t* cr) { draw_hand(cr, t, 1, true); }));
        jobs.push_back(
            layer_job(face::skin(t), close("Culoare"), "face_skin", [t](cairo_t* cr) { draw_closeup_base(cr, t); }));
    }
    constexpr int items = catalogue::dressup::kItems;
    // Hair has a style 0 and starts there, while the garments below start at item 1.
    for (int n = 0; n <= items; ++n) {
        jobs.push_back(layer_job(body::hair(n), body("Coafura"), "body_hair", [n](cairo_t* cr) {
            to_head(cr, kBodyHead);
            draw_hair(cr, n);
        }));
        jobs.push_back(layer_job(face::hair(n), close("Coafura"), "face_hair", [n](cairo_t* cr) {
            to_head(cr, kCloseHead);
            draw_hair(cr, n);
        }));
    }
    for (std::size_t k = 0; k < kDressupArt.size(); ++k) {
        const DressupArt& art = kDressupArt[k];
        if (art.garment == Garment::Hair) continue;
        // kDressupArt and kCategories are read with the same k, so their entries must stay in the
        // same order.
        const catalogue::Category& c = catalogue::dressup::kCategories[k];
        for (int n = 1; n <= items; ++n)
            jobs.push_back(layer_job(c.sprite(n), body(c.layer), art.family,
                                     [g = art.garment, n](cairo_t* cr) { draw_garment(cr, g, n); }));
    }
}

}  // namespace artgen
