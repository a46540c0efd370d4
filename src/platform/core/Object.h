#pragma once
// Scene objects: a named tree whose child order carries meaning, with components attached.

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace rt {

class Engine;
class Scene;

// Where an object sits inside its parent, in canvas units (y up).
// With both anchors equal, the object has a fixed `size`; with different anchors it spans that
// share of the parent and `size` is added to the span (0 fills it exactly).
struct RectTransform {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};   // the point of the object that `position` places
    Vec2 position{};          // the pivot's offset from the anchor point, canvas units
    Vec2 size{100, 100};      // canvas units

    // Fills the parent completely.
    void stretch() { anchor_min = {0, 0}; anchor_max = {1, 1}; size = {0, 0}; position = {}; }
};

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    Object* parent() const { return parent_; }
    Scene* scene() const;        // the scene it belongs to; nullptr for a kept-over object
    Engine* engine() const;      // the engine running it; nullptr while not attached

    // Children keep their order: child k is meaningful to the game.
    Object& add_child(std::string name);
    std::size_t child_count() const { return children_.size(); }
    Object* child(std::size_t index) const;          // shown or hidden; nullptr past the end
    Object* child(std::string_view name) const;      // first child of that name, shown or hidden
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    // An object is active when it and all its parents are shown.
    void set_shown(bool shown);
    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    bool shown() const { return shown_; }
    bool active() const;

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    RectTransform rect;
    Rect canvas_rect() const;               // canvas units, y up
    Rect screen_rect() const;               // screen pixels, y up
    Vec2 world_position() const;            // the pivot in screen pixels, y up
    void set_world_position(Vec2 screen_px);

    // Takes effect at the end of the frame's step phase; from now on its behaviours run no step.
    void destroy();
    bool destroyed() const { return destroyed_; }

    // Root objects only: carried over every later scene load with its children, those added later too.
    void keep_over_loads();
    bool kept() const { return kept_; }

    // Expires when the object is destroyed; references watch it.
    std::weak_ptr<const void> life() const { return life_; }

    // Changes to look or layout mark the screen for a redraw.
    void touch() const;

private:
    friend class Engine;
    friend class Scene;
    void attach(Object* parent, Scene* scene, Engine* engine);
    void on_added(Component& c);
    void activation_changed(bool was_active);

    std::string name_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
    std::shared_ptr<const void> life_;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from rt::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->object_ = this;
    components_.push_back(std::move(c));
    on_added(ref);
    return ref;
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

}  // namespace rt
