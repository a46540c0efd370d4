#pragma once
// The engine runs the frame loop over the loaded scene and the kept-over objects.
//
// Frame order: 1 input; 2 a scene load requested earlier is carried out; 3 creation steps of new
// objects, then scene-begin steps; 4 UI events; 5 frame steps; 6 routines waiting for a frame or for
// time; 7 deferred destroys; 8 draw; 9 immediate drawing pass; 10 routines waiting for the end of the
// frame; 11 present, then wait for the next frame at the target rate. A backend may hold phases 8 to
// 11 back until the frame's art is decoded (FrameBackend::ready_to_draw): the steps meanwhile run
// nothing of the game, and a scene load thus goes on across frames under the last frame shown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace rt {

class Behaviour;

// What the layers above the core plug into the frame (drawing, UI, the window). All optional.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    virtual void poll_input(Engine&, Input&) {}  // phase 1
    virtual void dispatch_ui(Engine&) {}          // phase 4: taps become clicks, drags move controls
    // Before phase 8 of a frame: whether what it draws is ready (its art decoded). When it is not,
    // the frame's drawing and the phases after it wait, and the window keeps showing the last
    // frame: every following step() until it is ready calls hold() instead and runs nothing of the
    // game, so no frame of the game ever waits for a decode and no time of the game passes unseen.
    virtual bool ready_to_draw(Engine&) { return true; }
    virtual void hold(Engine&) {}                 // a step while the frame's drawing waits
    virtual void draw(Engine&) {}                 // phase 8
    virtual void end_draw(Engine&) {}             // after phase 9, before phase 10: the screen can be read
    virtual void present(Engine&) {}              // phase 11
    // The screen as drawn this frame, 24-bit RGB rows from the top; valid after end_draw.
    virtual bool read_screen_rgb(std::vector<std::uint8_t>& /*rgb*/, int& /*width*/, int& /*height*/) { return false; }
    // What the display showed last: the screen with the platform's own views (adverts) over it.
    virtual bool read_display_rgb(std::vector<std::uint8_t>& rgb, int& width, int& height) {
        return read_screen_rgb(rgb, width, height);
    }
    // The canvas as drawn this frame, without the bars beside it, at the size it is drawn in the
    // window, as the frame holds it: 0xAARRGGBB words, rows from the top, into the memory that
    // `room(width, height)` gives for width x height words. Valid after end_draw.
    virtual bool read_canvas_argb(const std::function<std::uint32_t*(int width, int height)>& /*room*/) { return false; }
};

struct EngineOptions {
    std::filesystem::path resources;     // the resource folder
    bool fixed_step = false;             // headless: every frame lasts exactly 1 / target fps, no waiting
    Screen screen{};
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();  // quit steps, unloads everything, runs the shutdown hooks
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the game runs one); nullptr when none exists.
    static Engine* current();

    // --- scenes
    void set_build_list(std::vector<SceneDef> scenes);
    int scene_count_in_build() const { return static_cast<int>(build_.size()); }
    void load_scene(int number);       // carried out in a later frame, in single mode
    void load_scene_now(int number);   // carried out at once, with its creation and scene-begin steps
    Scene* active_scene() const { return active_.get(); }
    std::string active_scene_name() const;
    int active_scene_number() const;
    int loaded_scene_count() const;    // 2 while a load is under way

    // --- objects
    // By name: the first active object of that name in hierarchy order (kept-over objects first).
    // By path "A/B/C": an active root A, its active child B, B's active child C.
    Object* find(std::string_view name_or_path) const;
    // Calls f on every object in hierarchy order, kept-over objects first (hidden ones too).
    void each_object(const std::function<void(Object&)>& f) const;
    // Objects kept over scene loads, in the order they were kept.
    const std::vector<std::unique_ptr<Object>>& kept_objects() const { return kept_; }

    // --- the frame
    void step();             // runs one frame
    void run();              // runs frames until quit
    void quit();             // the loop ends after this frame
    bool quitting() const { return quit_; }
    float frame_time() const { return dt_; }          // seconds this frame lasts
    double time() const { return time_; }             // frame time summed since start, seconds
    double step_started() const { return last_frame_start_; }  // steady clock seconds this step began
    bool holding() const { return held_; }            // a frame's drawing waits for its art
    std::uint64_t frame_count() const { return frame_; }
    void set_target_fps(int fps);
    int target_fps() const { return target_fps_; }
    bool fixed_step() const { return options_.fixed_step; }

    // Routines and callers ask for a redraw; the backend may skip frames where nothing changed.
    void mark_dirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void clear_dirty() { dirty_ = false; }

    // --- services
    Input& input() { return input_; }
    Screen& screen() { return options_.screen; }
    const Screen& screen() const { return options_.screen; }
    Resources& resources() { return resources_; }
    // Services the engine ticks every frame (steady clock seconds) and once when it shuts down,
    // such as the preference store's timed writes.
    void add_tick_hook(std::function<void(double now)> f) { tick_hooks_.push_back(std::move(f)); }
    void add_shutdown_hook(std::function<void()> f) { shutdown_hooks_.push_back(std::move(f)); }
    // Services that see the frame's input first, right after it is read (phase 1), and may take
    // some of it: a platform view over the game (a full-screen advert) takes the back key.
    void add_input_hook(std::function<void(Input&)> f) { input_hooks_.push_back(std::move(f)); }
    void set_backend(FrameBackend* backend) { backend_ = backend; }
    FrameBackend* backend() const { return backend_; }

    // Runs f, logging an escaping error as "<Class>: error in <step>: <what>". Returns false on error.
    static bool guarded(const Component* c, std::string_view step, const std::function<void()>& f);

private:
    friend class Object;
    friend class Behaviour;
    void carry_out_load(int number);
    void unload(std::unique_ptr<Scene> scene);
    void collect_active(std::vector<Object*>& out) const;
    void each_active_component(const std::function<void(Component&)>& f);
    void create_pending();
    void begin_pending();
    void create_object(Object& o);          // creation then enable steps of an active object's components
    void activation_changed(Object& o, bool now_active);
    void destroy_now(Object& o);            // disable and destroy steps, then removal
    void flush_destroys();
    void resume_routines(bool end_of_frame);
    void wait_for_next_frame();
    void finish_frame();                    // phases 8 to 11

    EngineOptions options_;
    Resources resources_;
    std::vector<std::function<void(double)>> tick_hooks_;
    std::vector<std::function<void()>> shutdown_hooks_;
    std::vector<std::function<void(Input&)>> input_hooks_;
    FrameBackend* backend_ = nullptr;
    std::vector<SceneDef> build_;
    std::unique_ptr<Scene> active_;
    std::optional<int> pending_load_;
    std::vector<std::unique_ptr<Object>> kept_;
    std::vector<std::weak_ptr<const void>> destroy_queue_life_;
    std::vector<Object*> destroy_queue_;
    Input input_;
    float dt_ = 1.0f / 60;
    double time_ = 0;
    std::uint64_t frame_ = 0;
    int target_fps_ = 60;
    bool quit_ = false;
    bool dirty_ = true;
    bool in_load_ = false;
    bool held_ = false;           // this frame's drawing (phases 8 to 11) waits for its art
    double next_frame_at_ = 0;    // steady clock seconds
    double last_frame_start_ = 0;
};

}  // namespace rt
