#pragma once
// Everything attached to a scene object derives from Component. Each step is a no-op by default;
// the engine calls them in the frame order of the runtime contract.

#include <string>

#include "platform/core/Log.h"

namespace rt {

class Object;
class Engine;

class Component {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Engine& engine() const;               // the engine running the object
    std::string class_name() const;       // readable class name for log lines
    Logger logger() const { return Logger(class_name()); }  // log lines headed by the class name

    // Steps, in the order a component meets them.
    virtual void on_create() {}           // first time the object is active
    virtual void on_enable() {}           // after creation, and whenever the object becomes active again
    virtual void on_scene_begin() {}      // once, after every creation step of the load, before the first frame step
    virtual void on_frame() {}            // every frame
    virtual void on_draw() {}             // immediate drawing pass, after the scene is drawn
    virtual void on_disable() {}          // when the object stops being active
    virtual void on_destroy() {}          // when destroyed or unloaded (only after a creation step)
    virtual void on_quit() {}             // application quits

    // Stops routines; overridden by Behaviour.
    virtual void stop_routines() {}

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool created_ = false;
    bool begun_ = false;
    bool enabled_ = false;  // between on_enable and on_disable
};

}  // namespace rt
