// The work queue with threads, and without any (a browser page): then its jobs wait for the frame
// loop, which runs them in slices between frames, and a job not started when the queue goes breaks
// its promise rather than running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/media/WorkQueue.h"

namespace {
using namespace std::chrono_literals;

TEST(WorkQueue, WithoutThreadsNothingRunsUntilTheFrameLoopRunsIt) {
    media::WorkQueue queue(0);
    EXPECT_EQ(queue.threads(), 0);
    std::atomic<int> ran{0};
    std::vector<std::shared_future<int>> results;
    for (int i = 0; i < 3; ++i) results.push_back(queue.submit([&ran, i] { return ++ran, i * 10; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ran, 0) << "no thread of its own took them";
    EXPECT_FALSE(queue.idle());
    EXPECT_EQ(queue.run_for(0ms), 0) << "no time, no job";
    EXPECT_EQ(queue.run_for(10s), 3);
    EXPECT_TRUE(queue.idle());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(results[i].get(), i * 10);
}

TEST(WorkQueue, ASliceEndsWithTheJobThatSpentItsBudget) {
    media::WorkQueue queue(0);
    std::atomic<int> ran{0};
    for (int i = 0; i < 20; ++i) queue.submit([&ran] {
        std::this_thread::sleep_for(5ms);
        return ++ran;
    });
    // Each job takes at least 5 ms: within 12 ms at most three can start, and at least one does.
    const int first = queue.run_for(12ms);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
    EXPECT_EQ(ran, first);
    int slices = 1, total = first;
    while (!queue.idle() && slices < 100) total += queue.run_for(12ms), ++slices;
    EXPECT_EQ(total, 20) << "slice by slice, every job runs once";
    EXPECT_GE(slices, 7);
}

TEST(WorkQueue, AJobNotStartedWhenTheQueueGoesBreaksItsPromise) {
    std::shared_future<int> left;
    {
        media::WorkQueue queue(0);
        left = queue.submit([] { return 1; });
    }
    EXPECT_THROW(left.get(), std::future_error);
}

TEST(WorkQueue, WithThreadsJobsRunOnTheirOwn) {
    media::WorkQueue queue(2);
    EXPECT_EQ(queue.threads(), 2);
    std::vector<std::shared_future<int>> results;
    for (int i = 0; i < 8; ++i) results.push_back(queue.submit([i] { return i * i; }));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(results[i].get(), i * i);
    EXPECT_EQ(queue.run_for(1s), 0) << "nothing left for the caller";
}

}  // namespace
