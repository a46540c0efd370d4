#pragma once
// Fixture scenes of the stations, run headless. A stub art folder holds a small real PNG at every
// path the stations load for the items their menus offer (and nothing else, so a wrong path loads
// no sprite); the data folder and the preference store are private to the test; the build list puts
// placeholder scenes at 0 and 1, the stations at 2 "Makeup", 3 "Makeup2", 4 "Dressup", 5 "Cutie" and
// a scene of another name, "Album", at 6.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "doll/CharacterInit.h"
#include "doll/ResourcePaths.h"
#include "doll/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "stations/CutieControl.h"
#include "stations/LoadCharracter.h"
#include "stations/LoadMakeup.h"
#include "stations/RunState.h"
#include "stations/SelectMenuScript.h"
#include "support/TempDir.h"

namespace fixture {

namespace fs = std::filesystem;

// A 1 x 1 white RGBA picture.
inline void write_png(const fs::path& root, const std::string& path) {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
        0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    fs::path file = root / (path + ".png");
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

// How many items each station's menus offer in the fixture art; one more names no sprite.
inline constexpr int kFaceItems = paths::kFaceItems;        // also the makeup colours
inline constexpr int kDressItems = paths::kDressupItems;
inline constexpr int kBoxItems = paths::kBoxItems;

inline std::vector<std::string> art_paths() {
    namespace b = paths::body;
    namespace f = paths::face;
    std::vector<std::string> p;
    for (int m = 0; m <= kFaceItems; ++m) {
        p.push_back(b::skin(m)); p.push_back(b::hand(m)); p.push_back(b::lashes(m)); p.push_back(b::blush(m));
        p.push_back(f::skin(m)); p.push_back(f::lashes(m)); p.push_back(f::blush(m));
        for (int n = 0; n <= kFaceItems; ++n) {
            p.push_back(b::eyes(m, n)); p.push_back(b::lenses(m, n)); p.push_back(b::brows(m, n));
            p.push_back(b::lips(m, n)); p.push_back(b::nose(m, n)); p.push_back(b::eyeshadow(m, n));
            p.push_back(f::eyes(m, n)); p.push_back(f::lenses(m, n)); p.push_back(f::brows(m, n));
            p.push_back(f::lips(m, n)); p.push_back(f::nose(m, n)); p.push_back(f::eyeshadow(m, n));
        }
    }
    p.push_back(b::hair(0));
    for (int n = 1; n <= kDressItems; ++n)
        for (auto fn : {b::blouse, b::necklace, b::skirt, b::hair, b::trousers, b::shoes, b::handbag, b::dress, b::jacket,
                        b::tights, b::crown, f::hair})
            p.push_back(fn(n));
    for (int n = 0; n <= kBoxItems; ++n) {
        p.push_back(paths::box::background(n));
        p.push_back(paths::box::frame(n));
        if (n > 0) { p.push_back(paths::box::decorations(n)); p.push_back(paths::box::sticker(n)); }
    }
    auto icons = [&](auto& catalogue, int items) {
        for (auto prefix : catalogue)
            for (int n = 1; n <= items; ++n) p.push_back(paths::cat(prefix, n));
    };
    icons(paths::icons::kFace, kFaceItems);
    icons(paths::icons::kMakeup, kFaceItems);
    icons(paths::icons::kDressup, kDressItems);
    icons(paths::icons::kBox, kBoxItems);
    for (const char* station : {"Face", "Makeup", "Dressup", "Box"})
        for (int k = 1; k <= 11; ++k)
            for (auto end : {paths::tabs::kOn, paths::tabs::kOff}) p.push_back(paths::tabs::prefix(station, k) + std::string(end));
    return p;
}

// The look a scene authored for a layer: a sprite of its own that no path names.
inline rt::SpritePtr authored(const std::string& layer) {
    auto s = std::make_shared<rt::Sprite>();
    s->path = "authored/" + layer;
    return s;
}

enum class Station { Face, Makeup, Dressup, Box };

struct StationDef {
    Station station = Station::Face;
    int tabs = -1;                      // -1: the station's number of categories
    int items = -1;                     // -1: the buttons its highlight walks
    bool effects = true;
    bool chenar = true;
    int id_function = -1;               // -1: the station's catalogue
    std::set<std::string> hidden;       // layers authored hidden
    bool highlights_on = false;         // how the item buttons' highlight images are authored
};

inline const char* tab_name(Station s) {
    switch (s) {
        case Station::Face: return "Face";
        case Station::Makeup: return "Makeup";
        case Station::Dressup: return "Dressup";
        default: return "Box";
    }
}

// The look the real scenes open with for values of 0.
inline std::set<std::string> default_hidden(Station s) {
    switch (s) {
        case Station::Face:
        case Station::Makeup: return {"Ochi", "Fard", "Blush", "Nas"};
        case Station::Dressup:
            return {"Ochi", "Fard", "Blush", "Pantofi", "Fusta", "Pantaloni", "Bluza", "Rochii", "Coliere",
                    "Poseta", "Jachete", "Colanti", "Coronite"};
        default: return {"Elemente", "Sticker"};
    }
}

inline ui::Image& add_layer(rt::Object& parent, const std::string& name, const StationDef& def) {
    rt::Object& o = parent.add_child(name);
    auto& image = o.add<ui::Image>();
    image.set_sprite(authored(name));
    if (def.hidden.count(name)) o.hide();
    return image;
}

// One layer object per entry of the painter's table, handed to its field.
template <class Painter, std::size_t N>
void add_layers(Painter& painter, rt::Object& parent, const std::array<layer::Field<Painter>, N>& fields,
                const StationDef& def) {
    for (const auto& f : fields) painter.*f.field = &add_layer(parent, std::string(f.name), def);
}

inline media::ParticleEffect& add_effect(rt::Object& parent, const std::string& name) {
    return parent.add_child(name).add<media::ParticleEffect>();
}

// Controller "Doll" (or "Box"), then the tab strip "Tabs" (children "Tab1".. with an image and a
// button) and the item container "Items" (children "Item0".. with a highlight image, a button and
// an "Icon" child), wired as the station scenes wire them.
inline void build_station(rt::Scene& s, StationDef def) {
    const Station st = def.station;
    const int categories = st == Station::Dressup ? 11 : st == Station::Box ? 4 : 5;
    const int walked = st == Station::Dressup ? 20 : st == Station::Box ? 8 : 5;
    if (def.tabs < 0) def.tabs = categories;
    if (def.items < 0) def.items = walked;

    std::function<void(int)> press;
    rt::Object& root = s.add_root(st == Station::Box ? "Box" : "Doll");
    if (st == Station::Face || st == Station::Makeup) {
        auto& c = root.add<LoadMakeup>();
        add_layers(c, root, kLoadMakeupLayers, def);
        if (def.effects) {
            c.Particule = &add_effect(root, "Particule");
            c.PartBuze = &add_effect(root, "PartBuze");
        }
        if (st == Station::Face) press = [&c](int j) { c.ChangeItem(j); };
        else press = [&c](int j) { c.ChangeItem2(j); };
    } else if (st == Station::Dressup) {
        auto& c = root.add<LoadCharracter>();
        add_layers(c, root, kLoadCharracterLayers, def);
        if (def.effects) {
            for (auto [ref, name] : std::initializer_list<std::pair<rt::Ref<media::ParticleEffect>*, const char*>>{
                     {&c.PartCuafura, "PartCuafura"}, {&c.PartBluza, "PartBluza"}, {&c.PartFusta, "PartFusta"},
                     {&c.PartGeanta, "PartGeanta"}, {&c.PartPantofi, "PartPantofi"}, {&c.PartRochie, "PartRochie"},
                     {&c.PartColier, "PartColier"}})
                ref->set(&add_effect(root, name));
        }
        press = [&c](int j) { c.ChangeItem(j + 1); };  // dress-up buttons pass the item number
    } else {
        auto& c = root.add<CutieControl>();
        add_layers(c, root, kCutieControlLayers, def);
        press = [&c](int j) { c.ChangeItem(j); };
    }

    rt::Object& strip = s.add_root("Tabs");
    auto& sel = strip.add<SelectMenuScript>();
    for (int k = 1; k <= categories; ++k) sel.NumeButoane.push_back(paths::tabs::prefix(tab_name(st), k));
    sel.TerminatieOn = std::string(paths::tabs::kOn);
    sel.TerminatieOff = std::string(paths::tabs::kOff);
    sel.IdFunction = def.id_function >= 0 ? def.id_function : static_cast<int>(st) + 1;
    std::function<void()> refresh = [&sel, st] {
        switch (st) {
            case Station::Face: sel.RefreshHighlight1(); break;
            case Station::Makeup: sel.RefreshHighlight2(); break;
            case Station::Dressup: sel.RefreshHighlight3(); break;
            default: sel.RefreshHighlight4(); break;
        }
    };
    for (int k = 1; k <= def.tabs; ++k) {
        rt::Object& tab = strip.add_child("Tab" + std::to_string(k));
        tab.add<ui::Image>().set_sprite(authored("Tab" + std::to_string(k)));
        tab.add<ui::Button>().on_click.add([&sel, refresh, k] {
            sel.ChangeSelected(k);
            refresh();
        });
    }

    rt::Object& items = s.add_root("Items");
    if (def.chenar) sel.Chenar = &items;
    for (int j = 0; j < def.items; ++j) {
        rt::Object& button = items.add_child("Item" + std::to_string(j));
        button.add<ui::Image>().set_enabled(def.highlights_on);
        button.add<ui::Button>().on_click.add([press, refresh, j] {
            press(j);
            refresh();
        });
        button.add_child("Icon").add<ui::Image>();
    }
}

// The process-wide state every test starts from.
inline void reset_statics() {
    doll::reset_run_state();
    stations::reset_run_state();
}

class World {
public:
    explicit World(rt::Screen screen = {}) : prefs_(data_ / "prefs.json") {
        reset_statics();
        rt::set_data_dir(data_.path());
        rt::Prefs::install(&prefs_);
        engine_ = std::make_unique<rt::Engine>(rt::EngineOptions{.resources = art().path(), .fixed_step = true, .screen = screen});
        const char* names[] = {"Cover", "LS", "Makeup", "Makeup2", "Dressup", "Cutie", "Album"};
        std::vector<rt::SceneDef> list;
        for (int n = 0; n < 7; ++n) list.push_back({names[n], [this, n](rt::Scene& s) { if (build[n]) build[n](s); }});
        engine_->set_build_list(std::move(list));
        for (Station st : {Station::Face, Station::Makeup, Station::Dressup, Station::Box})
            station(st, StationDef{.station = st, .hidden = default_hidden(st)});
        rt::capture_log(true);
    }
    ~World() {
        engine_.reset();
        rt::Prefs::install(nullptr);
    }

    // Scenes built on the next load; slots 0, 1 and 6 start empty.
    std::array<std::function<void(rt::Scene&)>, 7> build;
    static int number(Station s) { return static_cast<int>(s) + 2; }
    void station(Station s, StationDef def) {
        def.station = s;
        build[static_cast<std::size_t>(number(s))] = [def](rt::Scene& scene) { build_station(scene, def); };
    }

    rt::Engine& engine() { return *engine_; }
    void open(int scene) { engine_->load_scene_now(scene); }
    void open(Station s) { open(number(s)); }

    rt::Object& object(const std::string& path) {
        rt::Object* o = engine_->find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    ui::Image& layer(const std::string& name) {
        rt::Object* o = engine_->find("Doll");
        if (!o) o = engine_->find("Box");
        rt::Object* l = o ? o->child(std::string_view(name)) : nullptr;
        if (!l) throw std::runtime_error("no layer " + name);
        return *l->get<ui::Image>();
    }
    static std::string sprite(const ui::Image& i) { return i.sprite() ? i.sprite()->path : std::string("<none>"); }
    std::string sprite(const std::string& layer_name) { return sprite(layer(layer_name)); }
    bool shown(const std::string& layer_name) { return layer(layer_name).object().shown(); }
    media::ParticleEffect& effect(const std::string& name) { return *object("Doll/" + name).get<media::ParticleEffect>(); }

    // A tap: the runtime catches and logs what escapes a click handler.
    void click(const std::string& path) {
        ui::Button* b = object(path).get<ui::Button>();
        rt::Engine::guarded(b, "click", [b] { b->click(); });
    }
    void tab(int k) { click("Tabs/Tab" + std::to_string(k)); }
    void item(int j) { click("Items/Item" + std::to_string(j)); }
    // Indexes of the highlighted item buttons.
    std::vector<int> highlighted() {
        std::vector<int> out;
        rt::Object& items = object("Items");
        for (std::size_t j = 0; j < items.child_count(); ++j)
            if (items.child(j)->get<ui::Image>()->enabled()) out.push_back(static_cast<int>(j));
        return out;
    }
    std::string icon(int j) { return sprite(*object("Items").child(static_cast<std::size_t>(j))->child(std::size_t{0})->get<ui::Image>()); }

    Character& doll() { return *CharacterInit::Personaj; }

private:
    // Written once per process and shared by every world of it.
    struct Art {
        Art() { for (auto& p : art_paths()) write_png(dir.path(), p); }
        testing_support::TempDir dir;
    };
    static const testing_support::TempDir& art() {
        static const Art a;
        return a.dir;
    }

    testing_support::TempDir data_;
    rt::Prefs prefs_;
    std::unique_ptr<rt::Engine> engine_;
};

}  // namespace fixture
