#pragma once
// A small pool of threads for work that must not hold up the frame (decoding sprites, encoding photos).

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
    // threads 0: one per core, at most 8 (none in a build without threads, DM_NO_THREADS). `at_thread_exit` runs on each thread as it ends (a library's
    // per-thread cleanup).
    explicit WorkQueue(int threads = 0, std::function<void()> at_thread_exit = {});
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
