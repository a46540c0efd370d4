// Routines wake after the right number of frames and seconds of frame time, and end with their owner.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Its routines note the frame number each time they go on, so the tests can compare exact frames.
// Since they are members that use the object's state, they must not run on once their owner is
// gone.
struct Waiter : rt::Behaviour {
    std::vector<std::uint64_t> woke;  // frame numbers at which the routine went on
    std::vector<std::string> where;
    rt::RoutineHandle handle;

    rt::Routine frames_then_seconds() {
        woke.push_back(engine().frame_count());
        co_await rt::next_frame();
        woke.push_back(engine().frame_count());
        co_await rt::next_frame();
        woke.push_back(engine().frame_count());
        co_await rt::wait_seconds(0.5);  // 12 frames at 24 fps
        woke.push_back(engine().frame_count());
    }
    rt::Routine end_of_frame_twice() {
        // Waiting first means that nothing is noted at the start call; the first note comes at the
        // end of the next frame to run.
        co_await rt::end_of_frame();
        woke.push_back(engine().frame_count());
        co_await rt::end_of_frame();
        woke.push_back(engine().frame_count());
    }
    rt::Routine forever() {
        // Has no end of its own, so it stops only when something outside ends it, which is what
        // the tests on hiding and destroying need.
        for (;;) {
            woke.push_back(engine().frame_count());
            co_await rt::next_frame();
        }
    }
    rt::Routine fails() {
        // The wait lets start_routine return first, so the error is thrown while the engine
        // resumes the routine in a later step.
        co_await rt::next_frame();
        throw std::runtime_error("lost the brush");
    }
};

struct RoutineTest : ::testing::Test {
    rt::Engine engine{rt::EngineOptions{.fixed_step = true}};
    Waiter* w = nullptr;
    void SetUp() override {
        // With a fixed step each frame lasts 1/24 of a second, so waits in seconds turn into exact
        // frame counts.
        engine.set_target_fps(24);
        engine.set_build_list({{"S", [this](rt::Scene& s) { w = &s.add_root("W").add<Waiter>(); }}});
        engine.load_scene_now(0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

}  // namespace

TEST_F(RoutineTest, WaitsCountFramesAndFrameTime) {
    engine.step();  // frame 1
    w->handle = w->start_routine(w->frames_then_seconds());
    EXPECT_EQ(w->woke, (std::vector<std::uint64_t>{1})) << "runs at once up to its first wait";
    EXPECT_TRUE(w->handle.running());
    // Frames 2 and 3 end the two single-frame waits. The half second starts in frame 3 and takes
    // 12 frames, so it ends in frame 15, which is 14 steps after frame 1.
    frames(14);
    EXPECT_EQ(w->woke, (std::vector<std::uint64_t>{1, 2, 3, 15}));
    EXPECT_FALSE(w->handle.running());
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
    engine.step();
    w->start_routine(w->end_of_frame_twice());
    frames(2);
    // The routine starts between frames 1 and 2, so its first wait ends with frame 2. The second
    // wait, begun at the end of that frame, is not met by the same end and lasts until frame 3.
    EXPECT_EQ(w->woke, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(RoutineTest, HidingOrDestroyingTheOwnerStopsItsRoutines) {
    auto h = w->start_routine(w->forever());
    frames(2);
    w->object().hide();
    EXPECT_FALSE(h.running());
    // Taken after the hide, so that any later growth can only come from a routine that went on
    // running.
    auto before = w->woke.size();
    frames(3);
    w->object().show();
    frames(2);
    EXPECT_EQ(w->woke.size(), before) << "a stopped routine does not come back when shown";
    auto h2 = w->start_routine(w->forever());
    w->object().destroy();
    // Checked before any further step: the routine ends inside the destroy call, not later when
    // the object is removed.
    EXPECT_FALSE(h2.running());
    frames(2);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsIt) {
    rt::capture_log(true);
    auto h = w->start_routine(w->fails());
    frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(rt::log_contains("Waiter: error in routine: lost the brush"));
}

TEST_F(RoutineTest, ARoutineStartedOnAHiddenOrDestroyedObjectIsLoggedAndDoesNotRun) {
    rt::capture_log(true);
    w->object().hide();
    // forever notes a frame before its first wait, so an empty list shows that its body was never
    // entered at all.
    auto hidden = w->start_routine(w->forever());
    EXPECT_FALSE(hidden.running());
    EXPECT_TRUE(w->woke.empty());
    EXPECT_TRUE(rt::log_contains("Waiter: a routine started on W does not run: the object is hidden"));
    w->object().show();
    w->object().destroy();
    // No step has run since destroy, so the object is still there to be called and the refusal can
    // be logged under its name.
    EXPECT_FALSE(w->start_routine(w->forever()).running());
    EXPECT_TRUE(rt::log_contains("Waiter: a routine started on W does not run: the object is destroyed"));
    EXPECT_TRUE(w->woke.empty());
    frames(2);  // the object goes, with nothing left running
}
