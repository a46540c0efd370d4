// Test-only tool: draws the face close-up and the full body for a blank doll and for a fully
// dressed one, through the stations' painters on the real art, into PNG files for a look by eye.
//   render_doll OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "doll/CharacterInit.h"
#include "doll/DollRig.h"
#include "doll/ResourcePaths.h"
#include "platform/media/Png.h"
#include "platform/ui/Image.h"
#include "stations/LoadCharracter.h"
#include "stations/LoadMakeup.h"
#include "support/HeadlessGame.h"

namespace {

// The rig's rectangles are top-left based; the canvas is y-up.
ui::Image& place(rt::Scene& s, const rig::Layer& l, float left, float top) {
    rt::Object& o = s.add_root(std::string(l.name));
    o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
    // The rig counts y downwards from `top`, while a zero anchor and pivot make the position the
    // bottom-left corner, so both y and height are subtracted: y 100 and h 50 under top 1700 give
    // 1550.
    o.rect.position = {left + float(l.x), top - float(l.y) - float(l.h)};
    o.rect.size = {float(l.w), float(l.h)};
    return o.add<ui::Image>();
}

// Searches root objects only, not their children, and takes the first match. The result is null
// for an unknown name, and most callers dereference it at once, so the layers must be placed
// first.
ui::Image* find(rt::Scene& s, std::string_view name) {
    for (auto& r : s.roots())
        if (r->name() == name) return r->get<ui::Image>();
    return nullptr;
}

void closeup(rt::Scene& s) {
    for (const rig::Layer& l : rig::kCloseup) place(s, l, 40, 1700);
    rt::Resources& res = s.engine().resources();
    find(s, "Coafura")->set_sprite(res.sprite("Sprites/ElementeMakeup/L2_coafura0"));
    for (auto n : {"Fard", "Blush", "Ochi"}) find(s, n)->object().hide();
    auto& c = s.add_root("Face").add<LoadMakeup>();
    // `layer(name)` gives the address of the painter's own image slot, which is filled here; a
    // name without a placed layer leaves null in it.
    for (std::string_view name : LoadMakeup::layer_names()) *c.layer(name) = find(s, name);
    c.Particule = &s.add_root("Particule").add<media::ParticleEffect>();
    c.PartBuze = &s.add_root("PartBuze").add<media::ParticleEffect>();
}

void full_body(rt::Scene& s) {
    for (const rig::Layer& l : rig::kPortrait) {
        // `find` returns null for these four afterwards, so nothing below may dereference them.
        if (l.name == "Cutie" || l.name == "Rama" || l.name == "Elemente" || l.name == "Sticker") continue;
        place(s, l, 160, 1750);
    }
    rt::Resources& res = s.engine().resources();
    for (auto n : {"Ochi", "Fard", "Blush"}) find(s, n)->object().hide();
    find(s, "Gura")->set_sprite(res.sprite(paths::body::lips(0, 0)));
    find(s, "Coafura")->set_sprite(res.sprite(paths::body::hair(0)));
    auto& d = s.add_root("Doll").add<LoadCharracter>();
    for (std::string_view name : LoadCharracter::layer_names()) *d.layer(name) = find(s, name);
}

// Fields not set here, such as Pantaloni, keep the defaults of a blank `Character`.
Character dressed() {
    Character c;
    c.Culoare = 2; c.FormaGura = 3; c.Nas = 2; c.FormaOchi = 2; c.Sprancene = 2;
    c.MakeupRuj = 3; c.MakeupSprancene = 2; c.MakeupFard = 2; c.MakeupBlush = 1; c.MakeupLentile = 3;
    c.Coafura = 3; c.Bluza = 2; c.Fusta = 4; c.Pantofi = 1; c.Coliere = 2; c.Poseta = 3; c.Jacheta = 1;
    c.Colanti = 2; c.Coronita = 1;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(out);
    testing_support::HeadlessOptions options;
    options.width = 540;
    options.height = 960;
    // A scene's number is its place in this list: the empty entries keep `closeup` at 2 and
    // `full_body` at 4, the numbers the loop below loads.
    testing_support::HeadlessGame game({{"Cover", {}}, {"LS", {}}, {"Makeup", closeup}, {"Makeup2", {}}, {"Dressup", full_body}},
                                       options);
    const std::pair<const char*, Character> dolls[] = {{"blank", Character{}}, {"dressed", dressed()}};
    for (const auto& [name, doll] : dolls) {
        for (auto [scene, view] : {std::pair{2, "closeup"}, std::pair{4, "body"}}) {
            *CharacterInit::Personaj = doll;
            // Loading rebuilds the scene from scratch for each doll, after the doll's values are
            // in place, so nothing painted for the previous one carries over.
            game.engine().load_scene_now(scene);
            game.backend().force_redraw();
            // `screen()` returns the last drawn frame, so frames must run between the load and the
            // capture.
            game.frames(2);
            const auto file = out / (std::string(view) + "_" + name + ".png");
            // The first failed write ends the run with exit code 1; pictures already written stay.
            if (!media::write_png(file, game.screen())) return 1;
            std::printf("%s\n", file.c_str());
        }
    }
    return 0;
}
