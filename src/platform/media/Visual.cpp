/*
 * Walks the object trees depth first, passing each shown object to a visitor with the scale,
 * offset, alpha and clip gathered from its ancestors. Drawing, the full walk and the check for
 * platform views share this traversal and differ in the roots they take. While drawing, visuals
 * paint as they are met, and those with an overlay are set aside to paint after the walk.
 */
#include "platform/media/Visual.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace media {

rt::Rect intersect(rt::Rect a, rt::Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Touching edges count as no overlap: x from 0 to 10 and from 10 to 20 gives x1 == x0, so a
    // zero-sized rectangle.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
void visit(rt::Object& o, DrawContext ctx, std::optional<rt::Rect> clip, const Visitor& f) {
    // Returning here skips the whole subtree, so children of a hidden object are not visited
    // either.
    if (!o.shown() || o.destroyed()) return;
    bool clips = false;
    // Every modifier is applied before `f` runs, so one listed after a visual still affects it.
    for (auto& c : o.components()) {
        if (auto* m = dynamic_cast<const DrawModifier*>(c.get())) {
            float s = m->draw_scale();
            if (s != 1) {
                // Scale about the object's pivot, as drawn so far.
                rt::Vec2 pivot = ctx.map(o.world_position());
                // Keeps the pivot in place: with offset 0, pivot 100 and s 2, the offset becomes
                // -100 and 100 still maps to 100 * 2 - 100 = 100.
                ctx.offset = ctx.offset * s + pivot * (1 - s);
                ctx.scale *= s;
            }
            ctx.alpha *= m->draw_alpha();
        }
        if (auto* v = dynamic_cast<const Visual*>(c.get()); v && v->clips_children()) clips = true;
    }
    f(o, ctx, clip);
    // Set after `f`, so the object itself is not cut by its own rectangle. Nested clips can only
    // narrow.
    if (clips) {
        rt::Rect r = ctx.map(o.screen_rect());
        clip = clip ? intersect(*clip, r) : r;
    }
    // Children may be added while visiting (a handler): index, do not iterate.
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (rt::Object* ch = o.child(i)) visit(*ch, ctx, clip, f);
}

// Only the root's own components are asked; its whole tree then counts as the platform's.
bool is_platform_view(const rt::Object& root) { return root.get<PlatformView>() != nullptr; }

enum class Roots { Game, PlatformViews, All };

void walk_roots(const rt::Engine& engine, Roots which, const Visitor& f) {
    if (which != Roots::PlatformViews)
        if (auto* scene = engine.active_scene())
            for (std::size_t i = 0; i < scene->roots().size(); ++i) visit(*scene->roots()[i], {}, std::nullopt, f);
    auto& kept = engine.kept_objects();
    if (which != Roots::PlatformViews)
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!is_platform_view(*kept[i])) visit(*kept[i], {}, std::nullopt, f);
    if (which != Roots::Game)
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (is_platform_view(*kept[i])) visit(*kept[i], {}, std::nullopt, f);
}

void draw_roots(const rt::Engine& engine, Graphics& g, Roots which) {
    std::vector<Visual*> overlays;
    std::optional<rt::Rect> current_clip;
    bool clipped = false;
    walk_roots(engine, which, [&](rt::Object& o, const DrawContext& ctx, const std::optional<rt::Rect>& clip) {
        // `clip` already includes the ancestors' clips, so at most one is pushed at a time, and
        // neighbours with equal clips share it.
        if (clip != current_clip) {
            if (clipped) g.pop_clip();
            clipped = false;
            if (clip) {
                g.push_clip(*clip);
                clipped = true;
            }
            current_clip = clip;
        }
        for (auto& c : o.components())
            if (auto* v = dynamic_cast<Visual*>(c.get())) {
                rt::Engine::guarded(v, "drawing", [&] { v->paint(g, ctx); });
                if (v->has_overlay()) overlays.push_back(v);
            }
    });
    // The last clip must go before the overlays, which would otherwise be cut by it.
    if (clipped) g.pop_clip();
    for (Visual* v : overlays) rt::Engine::guarded(v, "drawing", [&] { v->paint_overlay(g); });
}
}  // namespace

void walk(const rt::Engine& engine, const Visitor& f) { walk_roots(engine, Roots::All, f); }

void draw_scene(const rt::Engine& engine, Graphics& g) { draw_roots(engine, g, Roots::Game); }

void draw_platform_views(const rt::Engine& engine, Graphics& g) {
    if (g.drawing()) draw_roots(engine, g, Roots::PlatformViews);
}

bool platform_views_shown(const rt::Engine& engine) {
    bool any = false;
    // Hidden objects never reach the visitor, so a view counts only while an object in its tree is
    // shown and has a visual.
    walk_roots(engine, Roots::PlatformViews, [&](rt::Object& o, const DrawContext&, const std::optional<rt::Rect>&) {
        for (auto& c : o.components())
            if (dynamic_cast<const Visual*>(c.get())) any = true;
    });
    return any;
}

}  // namespace media
