/*
 * Follows one pointer gesture from press to release and hands it to a click handler, a drag
 * handler or an open dropdown. Each dispatch runs press, move and release in that order, so a
 * press and release arriving together can still make a click. The chosen handlers are remembered
 * with the life token of their object and tested again between steps, because a callback may
 * destroy or hide them. A release ends by clearing the gesture.
 */
#include "platform/ui/PointerDispatcher.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/media/Visual.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

rt::Object* hit_test(const rt::Engine& engine, rt::Vec2 p) {
    rt::Object* top = nullptr;
    media::walk(engine, [&](rt::Object& o, const media::DrawContext& ctx, const std::optional<rt::Rect>& clip) {
        if (clip && !clip->contains(p)) return;
        for (auto& c : o.components()) {
            auto* t = dynamic_cast<PointerTarget*>(c.get());
            if (t && t->receives_pointer() && ctx.map(o.screen_rect()).contains(p)) {
                // The return leaves only this object's check; the walk goes on, and an object
                // visited later overwrites this one, which is how the last drawn wins.
                top = &o;
                return;
            }
        }
    });
    return top;
}

Dropdown* open_dropdown(const rt::Engine& engine) {
    Dropdown* found = nullptr;
    media::walk(engine, [&](rt::Object& o, const media::DrawContext&, const std::optional<rt::Rect>&) {
        for (auto& c : o.components())
            if (auto* d = dynamic_cast<Dropdown*>(c.get()); d && d->is_open()) found = d;
    });
    return found;
}

bool PointerDispatcher::Target::valid() const {
    // The life token must be tested before component is followed, since the pointer may dangle
    // once the object is gone.
    return component && !life.expired() && !component->object().destroyed() && component->object().active();
}

PointerDispatcher::Target PointerDispatcher::handler(rt::Object* hit, bool click) {
    // Climbing through the parents lets a press on a button's caption reach the button. Within one
    // object the first suitable component is taken.
    for (rt::Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && (click ? t->handles_click() : t->handles_drag()))
                return {c.get(), t, o->life()};
    return {};
}

void PointerDispatcher::reset() {
    down_ = dragging_ = click_eligible_ = false;
    click_ = drag_ = list_ = {};
}

void PointerDispatcher::dispatch(rt::Engine& engine) {
    rt::Input& in = engine.input();
    if (in.pointer_pressed) press(engine, in.press_position);
    // Release also runs a move first, so the last stretch of the finger's path reaches the drag
    // before drag_end.
    if (down_ && (in.pointer_held || in.pointer_released)) move(engine, in.pointer);
    if (down_ && in.pointer_released) release(engine, in.pointer);
    if (in.wheel != 0) {
        // An open list takes the wheel wherever the pointer rests, as it takes every press.
        Target w;
        if (Dropdown* d = open_dropdown(engine)) w = {d, d, d->object().life()};
        for (rt::Object* o = w ? nullptr : hit_test(engine, in.pointer); o && !w; o = o->parent())
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->handles_wheel()) {
                    w = {c.get(), t, o->life()};
                    break;
                }
        float steps = in.wheel;
        if (w) rt::Engine::guarded(w.component, "scroll", [&] { w.target->wheel(steps); });
    }
}

void PointerDispatcher::press(rt::Engine& engine, rt::Vec2 p) {
    reset();
    down_ = true;
    press_pos_ = last_pos_ = p;
    if (Dropdown* d = open_dropdown(engine)) {
        // Target stays null because the list is driven through component alone; move and release
        // cast that back to Dropdown.
        list_ = {d, nullptr, d->object().life()};
        rt::Engine::guarded(d, "list press", [&] { d->list_press(p); });
        return;
    }
    rt::Object* hit = hit_test(engine, p);
    // The two may differ: on a button inside a scroll view, click_ is the button and drag_ the
    // scroll view.
    click_ = handler(hit, true);
    drag_ = handler(hit, false);
    click_eligible_ = static_cast<bool>(click_);
    if (click_) rt::Engine::guarded(click_.component, "press", [&] { click_.target->pointer_down(p); });
    if (drag_ && drag_.target->drags_at_once()) {
        dragging_ = true;
        // A component that handles both keeps its click; a drag by a different one cancels it.
        if (!(drag_ == click_)) click_eligible_ = false;
        rt::Engine::guarded(drag_.component, "drag", [&] { drag_.target->drag_begin(p); });
    }
}

void PointerDispatcher::move(rt::Engine& engine, rt::Vec2 p) {
    if (list_) {
        auto* d = static_cast<Dropdown*>(list_.component);
        rt::Engine::guarded(d, "list drag", [&] { d->list_move(p); });
        last_pos_ = p;
        return;
    }
    if (!dragging_ && drag_) {
        // The threshold is scaled to pixels: 16 units at scale 0.5 means 8 px of movement.
        float threshold = drag_threshold * engine.screen().scale();
        if (std::hypot(p.x - press_pos_.x, p.y - press_pos_.y) >= threshold) {
            dragging_ = true;
            if (!(drag_ == click_)) {
                // The drag takes the gesture: the press no longer becomes a click.
                click_eligible_ = false;
                if (click_) rt::Engine::guarded(click_.component, "press", [&] { click_.target->pointer_up(); });
            }
            rt::Engine::guarded(drag_.component, "drag", [&] { drag_.target->drag_begin(press_pos_); });
            // Rewinding to the press makes the first delta include the distance spent reaching the
            // threshold. Pressed at x = 100 and now at 120, the drag starts with a delta of 20, so
            // the content does not lag behind the finger.
            last_pos_ = press_pos_;
        }
    }
    if (dragging_ && drag_ && (p.x != last_pos_.x || p.y != last_pos_.y)) {
        rt::Vec2 delta = p - last_pos_;
        rt::Engine::guarded(drag_.component, "drag", [&] { drag_.target->drag_move(p, delta); });
    }
    last_pos_ = p;
}

void PointerDispatcher::release(rt::Engine& engine, rt::Vec2 p) {
    if (list_) {
        auto* d = static_cast<Dropdown*>(list_.component);
        rt::Engine::guarded(d, "value-changed handler", [&] { d->list_release(p); });
        reset();
        return;
    }
    if (dragging_ && drag_) rt::Engine::guarded(drag_.component, "drag", [&] { drag_.target->drag_end(p); });
    if (click_) {
        rt::Engine::guarded(click_.component, "press", [&] { click_.target->pointer_up(); });
        if (click_eligible_) {
            Target again = handler(hit_test(engine, p), true);
            // Two empty targets compare equal, and pointer_up may just have removed the component,
            // so click_ is tested for life as well.
            if (again == click_ && click_) {
                rt::Vec2 from = press_pos_;
                rt::Engine::guarded(click_.component, "click handler", [&] { click_.target->pointer_click(from, p); });
            }
        }
    }
    reset();
}

}  // namespace ui
