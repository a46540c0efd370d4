/*
 * Notes in the promise what a routine waits for at each co_await, then suspends it; a Routine
 * destroys the coroutine it still owns.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"

namespace rt {

namespace {
void mark(Routine::promise_type& p, WaitKind k, double seconds = 0) {
    Engine* e = Engine::current();
    p.wait = k;
    p.wait_frame = e ? e->frame_count() : 0;
    // At engine time 10, a wait of 1.5 seconds wakes at 11.5.
    p.wake_time = (e ? e->time() : 0) + seconds;
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    mark(*this, WaitKind::NextFrame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    mark(*this, WaitKind::EndOfFrame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    mark(*this, WaitKind::Seconds, w.seconds);
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // Emptied so that the coroutine is not destroyed twice.
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

}  // namespace rt
