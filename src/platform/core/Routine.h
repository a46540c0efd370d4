#pragma once
// Routines: C++20 coroutines owned by a behaviour. A routine runs at once until its first wait,
// then the engine resumes it: after a frame, at the end of a frame, or after seconds of frame time.
//
//   rt::Routine Blink() { hide(); co_await rt::end_of_frame(); show(); }
//   start_routine(Blink());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace rt {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds };

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    double seconds;
};
inline NextFrame next_frame() { return {}; }
inline EndOfFrame end_of_frame() { return {}; }
inline WaitSeconds wait_seconds(double s) { return {s}; }

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        std::uint64_t wait_frame = 0;  // frame in which the wait began
        double wake_time = 0;          // for seconds: engine time at which it wakes
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() { auto h = h_; h_ = nullptr; return h; }

private:
    Handle h_;
};

// Says whether a started routine is still under way.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<const void> alive) : alive_(std::move(alive)) {}
    bool running() const { return !alive_.expired(); }
    explicit operator bool() const { return running(); }
    void reset() { alive_.reset(); }

private:
    std::weak_ptr<const void> alive_;
};

}  // namespace rt
