/*
 * Keeps a behaviour's coroutines, each in its own heap entry so that its address holds while
 * routines_ grows. Both start_routine and the engine's passes go through resume. A routine may
 * stop itself: stop_routines then only marks it, and resume frees it once control returns.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace rt {

Behaviour::~Behaviour() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

RoutineHandle Behaviour::start_routine(Routine routine) {
    auto h = routine.release();
    if (!h) return {};
    if (object().destroyed() || !object().active()) {
        h.destroy();  // a hidden or destroyed object runs no routine
        logger().warn("a routine started on " + object().name() + " does not run: the object is " +
                      (object().destroyed() ? "destroyed" : "hidden"));
        return {};
    }
    routines_.push_back(std::make_unique<Running>());
    Running& r = *routines_.back();
    r.handle = h;
    // Made before resume, which may finish the routine and free r.
    RoutineHandle result(r.alive);
    resume(r);
    return result;
}

void Behaviour::resume(Running& r) {
    if (!r.handle || r.cancelled) return;
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    // The error lives in the coroutine frame, so it is copied out before destroy and rethrown
    // last, when the entry is already pruned.
    std::exception_ptr error;
    if (r.handle.done()) error = r.handle.promise().error;
    if (r.handle.done() || r.cancelled) {
        r.handle.destroy();
        r.handle = nullptr;
        r.alive.reset();
    }
    prune();
    if (error) std::rethrow_exception(error);
}

void Behaviour::stop_routines() {
    for (auto& r : routines_) {
        r->cancelled = true;
        r->alive.reset();
        if (r->handle && !r->resuming) {
            r->handle.destroy();
            r->handle = nullptr;
        }
    }
    prune();
}

void Behaviour::prune() {
    // Entries being resumed stay until their resume returns.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& r) { return !r->handle && !r->resuming; }),
                    routines_.end());
}

}  // namespace rt
