#pragma once
// Plain geometry of the 2D runtime. Canvas and screen coordinates are y-up:
// (0, 0) is the bottom-left corner, as in most game canvases, so "up" is +y.

namespace rt {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;  // 0..1 each
    friend bool operator==(const Color&, const Color&) = default;
};

// The reference canvas every scene is laid out on: a portrait phone screen.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

// The window in pixels and how the reference canvas is scaled into it (uniformly, letterboxed).
struct Screen {
    int width = 1080;
    int height = 1920;

    float scale() const {
        float sx = width / kCanvasWidth, sy = height / kCanvasHeight;
        return sx < sy ? sx : sy;
    }
    Vec2 offset() const { return {(width - kCanvasWidth * scale()) / 2, (height - kCanvasHeight * scale()) / 2}; }
    Vec2 canvas_to_screen(Vec2 c) const { return offset() + c * scale(); }
    Vec2 screen_to_canvas(Vec2 s) const { return (s - offset()) * (1 / scale()); }
    Rect canvas_to_screen(Rect r) const {
        Vec2 o = canvas_to_screen(Vec2{r.x, r.y});
        return {o.x, o.y, r.w * scale(), r.h * scale()};
    }
};

}  // namespace rt
