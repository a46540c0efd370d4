/*
 * Jobs wait in one first-in, first-out list, taken by the pool's threads or by a caller through
 * run_one and run_for. One mutex guards the list, the stop flag and the count of running jobs;
 * jobs themselves run outside it.
 */
#include "platform/media/WorkQueue.h"

#include <algorithm>

namespace media {

WorkQueue::WorkQueue(int threads, std::function<void()> at_thread_exit) : at_exit_(std::move(at_thread_exit)) {
    // The core count may be reported as 0, which becomes 1 thread; 16 cores give 8.
    if (threads < 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { run(); });
}

WorkQueue::~WorkQueue() {
    // Outlives the lock and the joins, so dropped jobs are destroyed without the mutex held.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    // `dropped` goes here: unfinished tasks break their promises.
}

void WorkQueue::push(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkQueue::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                lock.unlock();
                if (at_exit_) at_exit_();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Counted under the same lock as the removal, so idle() cannot miss a job between the
            // two.
            ++running_;
        }
        job();
        std::lock_guard lock(mutex_);
        --running_;
    }
}

bool WorkQueue::run_one() {
    std::function<void()> job;
    {
        std::lock_guard lock(mutex_);
        if (jobs_.empty() || stopping_) return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
    }
    job();
    std::lock_guard lock(mutex_);
    // The job's future is ready before this, so idle() may briefly still be false.
    --running_;
    return true;
}

// With 8 ms and jobs of 5 ms, two start (at 0 and 5) and it returns 2 after about 10.
int WorkQueue::run_for(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    int ran = 0;
    while (std::chrono::steady_clock::now() < end && run_one()) ++ran;
    return ran;
}

bool WorkQueue::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

}  // namespace media
