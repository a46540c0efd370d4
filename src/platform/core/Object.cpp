/*
 * Implements the object tree: linking children, working out which objects are active, layout, and
 * the steps that follow from adding, hiding or destroying. Parent, scene and engine pointers are
 * plain links, while children are owned by their parent. Changes to the tree or layout mark the
 * engine dirty, and destruction is only queued here, for the engine to carry out.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
const rt::Logger kLog{"runtime"};
}  // namespace

namespace rt {

// The shared value itself is never read; only its lifetime matters, since weak pointers to it
// expire with the object.
Object::Object(std::string name) : name_(std::move(name)), life_(std::make_shared<int>(0)) {}

Object::~Object() = default;

Scene* Object::scene() const { return scene_; }
Engine* Object::engine() const { return engine_; }

Object& Object::add_child(std::string name) {
    auto child = std::make_unique<Object>(std::move(name));
    // The reference survives the move and later growth of the list, because the list holds
    // pointers and the object stays where it is.
    Object& ref = *child;
    children_.push_back(std::move(child));
    ref.attach(this, scene_, engine_);
    ref.kept_ = kept_;  // a child of a kept object is kept with it and is live at once
    touch();
    return ref;
}

void Object::attach(Object* parent, Scene* scene, Engine* engine) {
    parent_ = parent;
    scene_ = scene;
    engine_ = engine;
    // The whole subtree is updated, so a descendant never names another scene or engine than its
    // root.
    for (auto& c : children_) c->attach(this, scene, engine);
}

Object* Object::child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

Object* Object::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool Object::active() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

void Object::set_shown(bool shown) {
    if (shown_ == shown) return;
    bool was = active();
    shown_ = shown;
    touch();
    // The engine is told only when the effective state flips. Showing a child under a hidden
    // parent stores the flag, but active() is false before and after, so no step follows.
    if (was != active() && engine_ && !destroyed_) engine_->activation_changed(*this, !was);
}

void Object::on_added(Component& c) {
    touch();
    if (!engine_ || destroyed_ || !active()) return;
    bool live = kept_ || (scene_ && scene_->live());
    if (!live) return;  // the load's creation sweep will create it
    Engine::guarded(&c, "creation step", [&] {
        // Set before the call, so a creation step that throws still counts as done.
        c.created_ = true;
        c.on_create();
    });
    // Asked again because the creation step may have hidden or destroyed this object; then the
    // enable step must not run.
    if (active() && !destroyed_) {
        c.enabled_ = true;
        Engine::guarded(&c, "enable step", [&] { c.on_enable(); });
    }
}

// Recomputed up the parent chain on every call; a root lies on the reference canvas. With default
// values there, the anchor point is (540, 960), the size 100 by 100, and the result starts at
// (490, 910). A stretched root has a span of 1080 by 1920 and size 0, so it starts at (0, 0) and
// fills the canvas.
Rect Object::canvas_rect() const {
    Rect pr = parent_ ? parent_->canvas_rect() : Rect{0, 0, kCanvasWidth, kCanvasHeight};
    const RectTransform& t = rect;
    float ax0 = pr.x + t.anchor_min.x * pr.w, aw = (t.anchor_max.x - t.anchor_min.x) * pr.w;
    float ay0 = pr.y + t.anchor_min.y * pr.h, ah = (t.anchor_max.y - t.anchor_min.y) * pr.h;
    float w = aw + t.size.x, h = ah + t.size.y;
    float px = ax0 + t.pivot.x * aw + t.position.x;
    float py = ay0 + t.pivot.y * ah + t.position.y;
    return {px - t.pivot.x * w, py - t.pivot.y * h, w, h};
}

Rect Object::screen_rect() const {
    Screen s = engine_ ? engine_->screen() : Screen{};
    return s.canvas_to_screen(canvas_rect());
}

Vec2 Object::world_position() const {
    Rect r = canvas_rect();
    Vec2 pivot{r.x + rect.pivot.x * r.w, r.y + rect.pivot.y * r.h};
    Screen s = engine_ ? engine_->screen() : Screen{};
    return s.canvas_to_screen(pivot);
}

void Object::set_world_position(Vec2 screen_px) {
    Screen s = engine_ ? engine_->screen() : Screen{};
    Rect r = canvas_rect();
    Vec2 pivot{r.x + rect.pivot.x * r.w, r.y + rect.pivot.y * r.h};
    Vec2 target = s.screen_to_canvas(screen_px);
    // Position moves the pivot one for one in canvas units, so adding the remaining distance lands
    // it on the target. In a 540 by 960 window the scale is 0.5, so a target 30 pixels to the
    // right adds 60.
    rect.position = rect.position + (target - pivot);
    touch();
}

void Object::destroy() {
    if (destroyed_) return;
    // From now on no step of this object or its children runs; removal follows at the end of the step phase.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->components_) c->stop_routines();
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    touch();
    if (engine_) {
        // Only the top object is queued, as it owns its children. The two queues grow together,
        // entry for entry, so the life token can tell whether the raw pointer beside it still
        // points to an object.
        engine_->destroy_queue_.push_back(this);
        engine_->destroy_queue_life_.push_back(life_);
    }
}

void Object::keep_over_loads() {
    if (kept_) return;
    if (parent_) {
        kLog.warn("only root objects can be kept over scene loads: " + name_);
        return;
    }
    if (!engine_ || !scene_) return;
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == this; });
    if (it == roots.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete this object in the
    // middle of its own method.
    std::unique_ptr<Object> self = std::move(*it);
    roots.erase(it);
    kept_ = true;
    // Clears the scene pointer through the whole subtree, since the scene no longer owns it.
    attach(nullptr, nullptr, engine_);
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->kept_ = true;
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    engine_->kept_.push_back(std::move(self));
}

void Object::touch() const {
    if (engine_) engine_->mark_dirty();
}

}  // namespace rt
