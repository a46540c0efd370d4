#pragma once
// A fixture scene for the album viewer: an album panel holding the viewer with its 25 portrait
// layers and its three buttons, and the menu button that opens the album. The sprites it paints
// are small stand-ins written into a temporary resource folder for every item number in reach.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "album/LoadBox.h"
#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace album_test {

// A file the resource loader takes for a 1 x 1 sprite: a PNG signature and header.
inline void write_stand_in_sprite(const std::filesystem::path& root, const std::string& path) {
    auto file = root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    static const unsigned char header[24] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13,
                                             'I',  'H', 'D', 'R', 0,    0,    0,    1,    0, 0, 0, 1};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

// Stand-ins for item numbers 0 to 12 (0 to 4 where a path carries two numbers).
inline void write_portrait_sprites(const std::filesystem::path& root) {
    namespace body = paths::body;
    namespace box = paths::box;
    for (int n = 0; n <= 12; ++n) {
        for (auto p : {body::skin(n), body::hand(n), body::lashes(n), body::blush(n), body::blouse(n),
                       body::necklace(n), body::skirt(n), body::hair(n), body::trousers(n), body::shoes(n),
                       body::handbag(n), body::dress(n), body::jacket(n), body::tights(n), body::crown(n),
                       box::background(n), box::frame(n), box::decorations(n), box::sticker(n)})
            write_stand_in_sprite(root, p);
    }
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            for (auto p : {body::eyes(a, b), body::lenses(a, b), body::brows(a, b), body::lips(a, b), body::nose(a, b),
                           body::eyeshadow(a, b)})
                write_stand_in_sprite(root, p);
}

struct ViewerScene {
    rt::Object* menu = nullptr;    // holds the button that opens the album
    rt::Object* panel = nullptr;   // the album panel, the viewer's parent
    LoadBox* viewer = nullptr;
    ui::Button* next = nullptr;
    ui::Button* prev = nullptr;
    ui::Button* del = nullptr;
    ui::Button* my_dolls = nullptr;
    ui::Button* undo = nullptr;    // with `with_undo` only

    ui::Image& layer(const std::string& name) const {
        for (auto& [n, member] : kLoadBoxLayers)
            if (name == n) return *(viewer->*member);
        throw std::out_of_range("no layer " + name);
    }
    bool layer_shown(const std::string& name) const { return layer(name).object().shown(); }
    std::string layer_sprite(const std::string& name) const {
        auto& s = layer(name).sprite();
        return s ? s->path : std::string("<none>");
    }

    // Builds the scene; with `panel_open` false the album panel starts closed, with `with_undo` a
    // deletion can be undone.
    void build(rt::Scene& s, bool panel_open = true, bool with_undo = false) {
        menu = &s.add_root("Menu");
        my_dolls = &menu->add_child("MyDools").add<ui::Button>();
        panel = &s.add_root("AlbumPanel");
        auto& view = panel->add_child("Viewer");
        auto& portrait = view.add_child("Portrait");
        viewer = &view.add<LoadBox>();
        for (auto& [name, member] : kLoadBoxLayers) viewer->*member = &portrait.add_child(std::string(name)).add<ui::Image>();
        next = &panel->add_child("Next").add<ui::Button>();
        prev = &panel->add_child("Prev").add<ui::Button>();
        del = &panel->add_child("Delete").add<ui::Button>();
        viewer->Next = next;
        viewer->Prev = prev;
        viewer->Delete = del;
        viewer->MyDools = my_dolls;
        if (with_undo) {
            rt::Object& o = panel->add_child("Undo");
            undo = &o.add<ui::Button>();
            viewer->Undo = undo;
            o.hide();
        }
        if (!panel_open) panel->hide();
    }
};

}  // namespace album_test
