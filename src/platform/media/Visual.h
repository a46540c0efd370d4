#pragma once
// Components that draw themselves when the scene is drawn, in hierarchy order: parents below their
// children, later siblings on top, the scene's objects below the kept-over ones.

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/media/Graphics.h"

namespace rt {
class Engine;
class Object;
}  // namespace rt

namespace media {

// How an object is drawn after its animated ancestors (and itself) had their say.
struct DrawContext {
    float alpha = 1;          // multiplies every colour's alpha
    float scale = 1;          // screen point p is drawn at p * scale + offset
    rt::Vec2 offset{};        // screen pixels

    rt::Vec2 map(rt::Vec2 p) const { return p * scale + offset; }
    rt::Rect map(rt::Rect r) const {
        rt::Vec2 o = map(rt::Vec2{r.x, r.y});
        return {o.x, o.y, r.w * scale, r.h * scale};
    }
    rt::Color tint(rt::Color c) const { return {c.r, c.g, c.b, c.a * alpha}; }
};

class Visual : public rt::Component {
public:
    // Draws the component for its object; `ctx` maps its screen rectangle.
    virtual void paint(Graphics&, const DrawContext&) {}
    // Drawn after the whole scene, over everything (an open list).
    virtual bool has_overlay() const { return false; }
    virtual void paint_overlay(Graphics&) {}
    // The object's children are drawn (and hit) only inside its rectangle.
    virtual bool clips_children() const { return false; }
};

// A component that changes how its object and everything below it are drawn (an animation).
class DrawModifier {
public:
    virtual ~DrawModifier() = default;
    virtual float draw_alpha() const { return 1; }
    virtual float draw_scale() const { return 1; }
};

// Marks a root object (kept over scene loads) as one of the platform's own views over the game, such
// as an advert: it and everything below it are drawn after the immediate drawing pass, over
// everything, and take the pointer before anything of the game.
class PlatformView : public rt::Component {};

// Visits every active object in drawing order (the platform's views last) with its context and the clip rectangle (screen
// pixels) that limits it, if any.
using Visitor = std::function<void(rt::Object&, const DrawContext&, const std::optional<rt::Rect>& clip)>;
void walk(const rt::Engine& engine, const Visitor& visit);

// Draws every active object's visuals, then the overlays; the platform's views are left out.
void draw_scene(const rt::Engine& engine, Graphics& g);
// Draws the platform's views, after the immediate drawing pass.
void draw_platform_views(const rt::Engine& engine, Graphics& g);
// Whether any of the platform's views shows something (an advert on screen).
bool platform_views_shown(const rt::Engine& engine);

// The overlap of two rectangles (empty when they do not meet).
rt::Rect intersect(rt::Rect a, rt::Rect b);

}  // namespace media
