/*
 * Drives the game: run() repeats step(), which advances the clock, takes input, carries out a
 * waiting scene load and brings components through creation, enabling, scene begin and frame
 * steps, then resumes routines and carries out queued destroys. Drawing and end-of-frame routines
 * follow in finish_frame(), which waits for a later step() while the backend is not ready. The
 * flags created_, enabled_ and begun_ record how far a component has come, so sweeps can be
 * repeated. Component steps run through guarded(), so one that throws is logged and the rest go
 * on.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"

namespace {
const rt::Logger kLog{"runtime"};
}  // namespace

namespace rt {
namespace {
Engine* g_current = nullptr;

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Lists an object before its children, hidden and destroyed ones included, so that teardown also
// reaches what is not on show.
void preorder(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (auto& c : o.children()) preorder(*c, out);
}

// Active, not destroyed objects in hierarchy order.
void preorder_active(Object& o, std::vector<Object*>& out) {
    if (!o.shown() || o.destroyed()) return;
    out.push_back(&o);
    for (auto& c : o.children()) preorder_active(*c, out);
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), resources_(options_.resources) {
    if (options_.fixed_step) dt_ = 1.0f / target_fps_;
    g_current = this;
}

Engine::~Engine() {
    std::vector<Object*> all;
    for (auto& k : kept_) preorder(*k, all);
    if (active_)
        for (auto& r : active_->roots()) preorder(*r, all);
    for (Object* o : all)
        for (auto& c : o->components())
            if (c->created_) guarded(c.get(), "quit step", [&] { c->on_quit(); });
    if (active_) unload(std::move(active_));
    // Moved to a local list because destroy_now erases from kept_, which must not change while it
    // is walked. The objects are freed with this list, after the shutdown hooks.
    auto kept = std::move(kept_);
    for (auto& k : kept) destroy_now(*k);
    for (auto& h : shutdown_hooks_) guarded(nullptr, "shutdown hook", h);
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

// Returns false when the step threw. Callers set created_ before the call, so a failed creation
// step is not tried again.
bool Engine::guarded(const Component* c, std::string_view step, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        (c ? c->logger() : kLog).warn("error in " + std::string(step) + ": " + e.what());
    } catch (...) {
        (c ? c->logger() : kLog).warn("error in " + std::string(step));
    }
    return false;
}

// --- scenes

void Engine::set_build_list(std::vector<SceneDef> scenes) { build_ = std::move(scenes); }

// Only notes the number; the load waits for stage 2 of step(), so the caller's own scene is not
// freed under it. Asking for 1 and then 2 before that loads only 2.
void Engine::load_scene(int number) {
    if (number < 0 || number >= scene_count_in_build()) {
        kLog.warn("no scene number " + std::to_string(number) + " in the build");
        return;
    }
    pending_load_ = number;
}

// Unloads and loads before returning, so a step or routine of the active scene must use load_scene
// instead: its object would be freed while it runs. A waiting request is dropped, or it would
// replace this scene.
void Engine::load_scene_now(int number) {
    if (number < 0 || number >= scene_count_in_build()) {
        kLog.warn("no scene number " + std::to_string(number) + " in the build");
        return;
    }
    pending_load_.reset();
    carry_out_load(number);
    create_pending();
    begin_pending();
    resources_.release_unused();
}

std::string Engine::active_scene_name() const { return active_ ? active_->name() : std::string(); }
int Engine::active_scene_number() const { return active_ ? active_->number() : -1; }
int Engine::loaded_scene_count() const { return (active_ ? 1 : 0) + (pending_load_ ? 1 : 0); }

void Engine::carry_out_load(int number) {
    if (active_) unload(std::move(active_));
    active_ = std::make_unique<Scene>(*this, build_[number].name, number);
    in_load_ = true;
    try {
        // A build that throws this way leaves the objects made so far in place, and the scene
        // still gets its steps.
        if (build_[number].build) build_[number].build(*active_);
    } catch (const std::exception& e) {
        kLog.warn("building scene " + active_->name() + " failed: " + e.what());
    }
    in_load_ = false;
    mark_dirty();
}

// Works in two passes: all components are disabled and their routines stopped before the first
// destroy step, so on_destroy can still reach the scene's other objects, which are freed by the
// reset at the end.
void Engine::unload(std::unique_ptr<Scene> scene) {
    std::vector<Object*> all;
    for (auto& r : scene->roots()) preorder(*r, all);
    for (Object* o : all)
        for (auto& c : o->components()) {
            if (c->enabled_) {
                c->enabled_ = false;
                guarded(c.get(), "disable step", [&] { c->on_disable(); });
            }
            c->stop_routines();
        }
    for (Object* o : all)
        for (auto& c : o->components())
            if (c->created_) guarded(c.get(), "destroy step", [&] { c->on_destroy(); });
    scene.reset();
}

// --- objects

void Engine::collect_active(std::vector<Object*>& out) const {
    out.clear();
    for (auto& k : kept_) preorder_active(*k, out);
    if (active_)
        for (auto& r : active_->roots()) preorder_active(*r, out);
}

void Engine::each_object(const std::function<void(Object&)>& f) const {
    std::vector<Object*> all;
    for (auto& k : kept_) preorder(*k, all);
    if (active_)
        for (auto& r : active_->roots()) preorder(*r, all);
    for (Object* o : all) f(*o);
}

// With a slash the query is a path from a root; without one it is a name sought at any depth.
// Hidden and destroyed objects are passed over, and kept objects come before the scene's.
Object* Engine::find(std::string_view query) const {
    auto usable = [](const Object* o) { return o && o->active() && !o->destroyed(); };
    if (query.find('/') != std::string_view::npos) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        // The bound includes size() so that an empty last part counts: "Menu/Play" gives Menu and
        // Play, "Menu/" gives Menu and an empty name.
        while (start <= query.size()) {
            std::size_t end = query.find('/', start);
            if (end == std::string_view::npos) end = query.size();
            parts.push_back(query.substr(start, end - start));
            start = end + 1;
        }
        auto descend = [&](Object* root) -> Object* {
            Object* o = root;
            // Takes the first usable child of the name and does not go back: of two children named
            // Panel, only the first is searched further.
            for (std::size_t i = 1; o && i < parts.size(); ++i) {
                Object* next = nullptr;
                for (auto& c : o->children())
                    if (c->name() == parts[i] && usable(c.get())) {
                        next = c.get();
                        break;
                    }
                o = next;
            }
            return o;
        };
        auto try_roots = [&](const std::vector<std::unique_ptr<Object>>& roots) -> Object* {
            for (auto& r : roots)
                if (r->name() == parts[0] && usable(r.get()))
                    if (Object* hit = descend(r.get())) return hit;
            return nullptr;
        };
        if (Object* hit = try_roots(kept_)) return hit;
        return active_ ? try_roots(active_->roots()) : nullptr;
    }
    std::vector<Object*> list;
    collect_active(list);
    for (Object* o : list)
        if (o->name() == query) return o;
    return nullptr;
}

// --- steps

void Engine::create_object(Object& o) {
    auto& comps = o.components();
    // The size is read anew each time because a step may add components, which are handled in this
    // same pass. A step may also hide or destroy the object, which ends the pass.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (o.destroyed() || !o.active()) return;
        Component* c = comps[i].get();
        if (!c->created_) {
            // Set before the call, so a creation step that leads back here for its own object does
            // not run twice.
            c->created_ = true;
            guarded(c, "creation step", [&] { c->on_create(); });
        }
        if (!c->enabled_ && o.active() && !o.destroyed()) {
            c->enabled_ = true;
            guarded(c, "enable step", [&] { c->on_enable(); });
        }
    }
}

void Engine::create_pending() {
    // Creation steps may show further objects; sweep until every active object is created.
    for (int round = 0; round < 64; ++round) {
        // Each round needs a new list, since objects shown in the last round may be missing from
        // the old one. The limit of 64 ends the sweep even if steps keep showing further objects.
        std::vector<Object*> list;
        collect_active(list);
        bool any = false;
        for (Object* o : list) {
            if (o->destroyed() || !o->active()) continue;
            bool needs = false;
            for (auto& c : o->components())
                if (!c->created_ || !c->enabled_) needs = true;
            if (!needs) continue;
            any = true;
            create_object(*o);
        }
        if (!any) break;
    }
    // From now on activation_changed creates a newly shown object of this scene at once instead of
    // leaving it to a sweep.
    if (active_) active_->live_ = true;
}

void Engine::each_active_component(const std::function<void(Component&)>& f) {
    std::vector<Object*> list;
    collect_active(list);
    for (Object* o : list) {
        auto& comps = o->components();
        // By index: a step may add components to its own object.
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (o->destroyed() || !o->active()) break;
            f(*comps[i]);
        }
    }
}

// Runs again after the taps in step(); begun_ lets a component through once. Hiding does not clear
// it, so showing an object again brings on_enable but no second on_scene_begin.
void Engine::begin_pending() {
    each_active_component([](Component& c) {
        if (c.created_ && c.enabled_ && !c.begun_) {
            c.begun_ = true;
            guarded(&c, "scene-begin step", [&] { c.on_scene_begin(); });
        }
    });
}

void Engine::activation_changed(Object& root, bool now_active) {
    // In a scene that is not live yet, showing is left to create_pending, while hiding takes
    // effect either way.
    bool live = root.kept() || (root.scene() && root.scene()->live());
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o != &root && !o->shown()) continue;  // its own hiding keeps it as it was
        if (o->destroyed()) continue;
        if (now_active) {
            if (live) create_object(*o);
        } else {
            for (auto& c : o->components()) {
                c->stop_routines();
                if (c->enabled_) {
                    c->enabled_ = false;
                    guarded(c.get(), "disable step", [&] { c->on_disable(); });
                }
            }
        }
        // Children in order: push reversed so the first child is handled first.
        auto& ch = o->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
}

void Engine::destroy_now(Object& root) {
    std::vector<Object*> all;
    preorder(root, all);
    for (Object* o : all)
        for (auto& c : o->components()) {
            c->stop_routines();
            if (c->enabled_) {
                c->enabled_ = false;
                guarded(c.get(), "disable step", [&] { c->on_disable(); });
            }
        }
    for (Object* o : all)
        for (auto& c : o->components())
            if (c->created_) guarded(c.get(), "destroy step", [&] { c->on_destroy(); });
    // Remove it from whatever holds it.
    auto erase_from = [&](std::vector<std::unique_ptr<Object>>& v) {
        auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &root; });
        if (it == v.end()) return false;
        auto keep_alive = std::move(*it);  // freed after erase, when no iterator points at it
        v.erase(it);
        return true;
    };
    if (Object* p = root.parent_) erase_from(p->children_);
    else if (root.kept()) erase_from(kept_);
    else if (root.scene_) erase_from(root.scene_->roots_);
    mark_dirty();
}

void Engine::flush_destroys() {
    while (!destroy_queue_.empty()) {
        // Destroy steps may queue more objects, so the batch is moved out first and the loop goes
        // on until nothing new was queued.
        auto queue = std::move(destroy_queue_);
        auto lives = std::move(destroy_queue_life_);
        destroy_queue_.clear();
        destroy_queue_life_.clear();
        // If a parent and its child are both queued, destroying the parent frees the child too;
        // the child's expired life token then keeps its dangling pointer from being used.
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (!lives[i].expired()) destroy_now(*queue[i]);
    }
}

void Engine::resume_routines(bool end_of_frame) {
    std::vector<Object*> list;
    collect_active(list);
    for (Object* o : list) {
        std::weak_ptr<const void> olife = o->life();
        auto& comps = o->components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (olife.expired() || o->destroyed() || !o->active()) break;
            auto* b = dynamic_cast<Behaviour*>(comps[i].get());
            if (!b || !b->enabled_ || b->routines_.empty()) continue;
            // A snapshot: routines started while resuming wait for their own turn.
            std::vector<std::pair<Behaviour::Running*, std::weak_ptr<const void>>> snap;
            for (auto& r : b->routines_) snap.emplace_back(r.get(), r->alive);
            for (auto& entry : snap) {
                Behaviour::Running* r = entry.first;  // not a structured binding: the routine lambda below captures it
                // The token is tested before r is followed, because a routine resumed earlier in
                // this loop may have stopped this one and freed its entry.
                if (entry.second.expired() || !r->handle || o->destroyed() || !o->active()) continue;
                auto& p = r->handle.promise();
                bool due = false;
                // The other two waits also need a later frame: with wait_frame 10 the routine is
                // first due in frame 11, even for zero seconds. The tolerance absorbs rounding in
                // the summed clock, so a wake time of 2.0 is met at 1.9999995.
                if (end_of_frame)
                    due = p.wait == WaitKind::EndOfFrame && r->resumed_stamp != frame_ * 2 + 1;
                else if (p.wait == WaitKind::NextFrame)
                    due = p.wait_frame < frame_;
                else if (p.wait == WaitKind::Seconds)
                    due = p.wait_frame < frame_ && time_ + 1e-6 >= p.wake_time;
                if (!due) continue;
                // Doubling the frame number tells the two passes apart: frame 7 gives 14 at stage
                // 6 and 15 at stage 10. A routine resumed at stage 6 can therefore still run at
                // the end of the same frame.
                r->resumed_stamp = frame_ * 2 + (end_of_frame ? 1 : 0);
                guarded(b, "routine", [&] { b->resume(*r); });
            }
        }
    }
}

void Engine::set_target_fps(int fps) {
    target_fps_ = fps > 0 ? fps : 60;
    if (options_.fixed_step) dt_ = 1.0f / target_fps_;
}

void Engine::quit() { quit_ = true; }

void Engine::step() {
    double now = steady_seconds();
    // While held_ is set, stages 1 to 7 of the frame are done and only finish_frame() is owed, so
    // nothing of the game may advance. Quitting now leaves the frame undrawn.
    if (held_) {
        // No frame of the game: its clock stands still, and the next frame lasts one period.
        last_frame_start_ = now;
        if (backend_) backend_->hold(*this);
        if (quit_ || (backend_ && !backend_->ready_to_draw(*this))) return;
        held_ = false;
        finish_frame();
        return;
    }
    if (options_.fixed_step) {
        dt_ = 1.0f / target_fps_;
    } else if (frame_ > 0) {
        // The cap keeps a long stall from making the game leap: after 3 seconds without a frame,
        // the clock moves by 0.25.
        dt_ = static_cast<float>(std::clamp(now - last_frame_start_, 0.0, 0.25));
    } else {
        dt_ = 1.0f / target_fps_;
    }
    last_frame_start_ = now;
    ++frame_;
    time_ += dt_;

    input_.begin_frame();                                   // 1
    if (backend_) backend_->poll_input(*this, input_);
    for (auto& h : input_hooks_) h(input_);
    if (quit_) return;  // the window was closed (or the script ended): no more frames
    bool loaded = false;
    if (pending_load_) {                                    // 2
        int n = *pending_load_;
        // Cleared before the load, so that a request made by the scene's own teardown or build
        // survives until the next frame.
        pending_load_.reset();
        carry_out_load(n);
        loaded = true;
    }
    create_pending();                                       // 3
    begin_pending();
    if (loaded) resources_.release_unused();                // the sprites only the old scene used
    if (backend_) backend_->dispatch_ui(*this);             // 4
    begin_pending();                                        // objects shown by a tap begin before their first frame step

    // Components that have not begun are passed over, so one shown during this stage gets its
    // scene-begin step first, in a later frame.
    each_active_component([](Component& c) {                // 5
        if (c.begun_ && c.enabled_) guarded(&c, "frame step", [&] { c.on_frame(); });
    });
    resume_routines(false);                                 // 6
    flush_destroys();                                       // 7
    for (auto& h : tick_hooks_) guarded(nullptr, "tick hook", [&] { h(now); });
    if (backend_ && !backend_->ready_to_draw(*this)) {
        held_ = true;
        return;
    }
    finish_frame();
}

void Engine::finish_frame() {
    if (backend_) backend_->draw(*this);                    // 8
    each_active_component([](Component& c) {                // 9
        if (c.begun_ && c.enabled_) guarded(&c, "drawing step", [&] { c.on_draw(); });
    });
    if (backend_) backend_->end_draw(*this);
    resume_routines(true);                                  // 10
    flush_destroys();
    if (backend_) backend_->present(*this);                 // 11
}

void Engine::wait_for_next_frame() {
    double period = 1.0 / target_fps_;
    double now = steady_seconds();
    // Counted from the last deadline, not from now, so a sleep that runs long shortens the next
    // one and the rate holds. At 60 frames a second the period is about 16.7 ms, so 5 ms of work
    // leaves 11.7 to sleep.
    next_frame_at_ += period;
    // A frame that overran its period: the next one starts at once, and the beat restarts from here.
    if (next_frame_at_ <= now) {
        next_frame_at_ = now;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(next_frame_at_ - now));
}

void Engine::run() {
    while (!quit_) {
        step();
        // With a fixed step there is no pacing: frames follow one another as fast as they are
        // computed, whatever game time they count.
        if (!options_.fixed_step) wait_for_next_frame();
    }
}

}  // namespace rt
