#pragma once
// Where every layer of the doll sits. The art generator draws each sprite at exactly its layer's
// rectangle and size, and the scenes place their image layers from the same table, so any item of a
// layer swaps in place. Rectangles are in the portrait's own pixels (origin top-left, y down), drawn
// at 1:1 on the 1080 x 1920 reference canvas.

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace rig {

struct Layer {
    std::string_view name;
    int x, y, w, h;
};

// Full-body portrait: the doll standing in its presentation box (the box layers fill the whole frame).
inline constexpr int kPortraitWidth = 760, kPortraitHeight = 1400;

// Back to front. The box decorations sit behind the doll so they never hide her; the frame and the
// sticker sit in front. Tights lie under shoes and trousers; the hand holding the bag is drawn last
// but the crown, so its fingers close over the bag's handle.
inline constexpr auto kPortrait = std::to_array<Layer>({
    {"Cutie", 0, 0, 760, 1400},
    {"Elemente", 0, 0, 760, 1400},
    {"Culoare", 200, 150, 360, 1200},
    {"Ochi", 270, 290, 220, 80},
    {"Fard", 270, 290, 220, 80},
    {"Lentile", 270, 290, 220, 80},
    {"Gene", 270, 290, 220, 80},
    {"Blush", 260, 358, 240, 70},
    {"Sprancene", 270, 265, 220, 40},
    {"Nas", 350, 350, 60, 60},
    {"Gura", 330, 405, 100, 50},
    {"Colanti", 280, 680, 200, 670},
    {"Pantofi", 280, 1180, 200, 180},
    {"Pantaloni", 250, 680, 260, 640},
    {"Fusta", 170, 680, 420, 560},
    {"Bluza", 220, 500, 320, 340},
    {"Rochii", 150, 500, 460, 820},
    {"Jachete", 210, 490, 340, 480},
    {"Coafura", 180, 100, 400, 610},
    {"Coliere", 310, 480, 140, 190},
    {"Poseta", 450, 780, 170, 220},
    {"Mana", 484, 800, 60, 66},
    {"Coronite", 260, 60, 240, 170},
    {"Rama", 0, 0, 760, 1400},
    {"Sticker", 530, 1170, 210, 210},
});

// Face close-up of the face and makeup stations: head, neck and shoulders at twice the portrait's scale.
inline constexpr int kCloseupWidth = 1000, kCloseupHeight = 1100;

// Back to front; the hair is one layer whose face window is left open.
inline constexpr auto kCloseup = std::to_array<Layer>({
    {"Culoare", 140, 150, 720, 950},
    {"Ochi", 280, 400, 440, 160},
    {"Fard", 280, 400, 440, 160},
    {"Lentile", 280, 400, 440, 160},
    {"Gene", 280, 400, 440, 160},
    {"Blush", 260, 536, 480, 140},
    {"Sprancene", 280, 350, 440, 80},
    {"Nas", 440, 520, 120, 120},
    {"Gura", 400, 630, 200, 100},
    {"Coafura", 80, 20, 840, 1080},
});

// A layer by name; a name that is not in the table is a programming mistake.
constexpr const Layer& find(std::span<const Layer> table, std::string_view name) {
    for (const Layer& layer : table) {
        if (layer.name == name) return layer;
    }
    throw std::out_of_range("rig: no such layer");
}

}  // namespace rig
