#pragma once
// A small pool of threads for work that must not hold up the frame (decoding sprites).
//
// Where there are no threads (a browser page without them) the queue has none: its jobs wait until
// the frame loop runs them itself, in slices between frames (run_for with what is left of the
// frame), and a thread that waits for a job's result runs the waiting jobs meanwhile (run_one).
//
//   media::WorkQueue queue(0);                  // no threads
//   auto picture = queue.submit([] { return decode(); });
//   queue.run_for(std::chrono::milliseconds(8));  // after a frame: some of the work, then back

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace media {

class WorkQueue {
public:
    static constexpr int kOnePerCore = -1;  // one thread per core, at most 8
    // `threads`: how many, kOnePerCore, or 0 for none (the caller runs the jobs). `at_thread_exit`
    // runs on each thread as it ends (a library's per-thread cleanup).
    explicit WorkQueue(int threads = kOnePerCore, std::function<void()> at_thread_exit = {});
    ~WorkQueue();                         // work not yet started is dropped (its futures report broken promises)
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    template <class F>
    auto submit(F f) -> std::shared_future<decltype(f())> {
        using R = decltype(f());
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
        auto fut = task->get_future().share();
        push([task] { (*task)(); });
        return fut;
    }
    int threads() const { return static_cast<int>(workers_.size()); }
    // Runs one job that no thread has started yet on the calling thread (a thread that would
    // otherwise only wait for the work helps with it); false when none is waiting.
    bool run_one();
    // Runs waiting jobs on the calling thread until none waits or `budget` is spent, and returns how
    // many ran. A job once started runs to its end, so the last one may overrun the budget; a budget
    // of zero or less runs none. The frame loop calls it between frames when the queue has no threads.
    int run_for(std::chrono::steady_clock::duration budget);
    // No job waiting or running.
    bool idle() const;

private:
    void push(std::function<void()> job);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    int running_ = 0;
    std::function<void()> at_exit_;
    std::vector<std::thread> workers_;
};

}  // namespace media
