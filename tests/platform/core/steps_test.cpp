// The order in which the runtime calls the steps of behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Recorder.h"

using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Returned as a temporary, so the engine is built directly in the caller's variable and is neither
// copied nor moved.
rt::Engine make_engine() { return rt::Engine(rt::EngineOptions{.fixed_step = true}); }

// Keeps the entries that end in the suffix, in their order. The length is tested first because the
// sizes are unsigned, and subtracting from a shorter entry would wrap round to a huge position.
Journal only(const Journal& j, const std::string& suffix) {
    Journal out;
    for (auto& s : j)
        if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(s);
    return out;
}

}  // namespace

TEST(Steps, OrderOverASmallTree) {
    // Declared before the engine, so it is destroyed after it. The engine's teardown writes quit,
    // disable and destroy lines, and the recorders hold only a pointer to this journal.
    Journal j;
    // Kept from the builder because find passes over hidden objects and could not return Late
    // before it is shown.
    rt::Object* late = nullptr;
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    engine.set_build_list({{"Tree", [&](rt::Scene& s) {
                                rt::Object& a = s.add_root("A");
                                a.add<Recorder>(j, "A");
                                rt::Object& b = a.add_child("B");
                                b.add<Recorder>(j, "B1");
                                b.add<Recorder>(j, "B2");
                                rt::Object& gone = a.add_child("Gone");
                                // The hook can be set on the result of add because creation steps
                                // wait until the builder is done. Destroying the object in its
                                // creation step means that it gets no enable, begin or frame step.
                                gone.add<Recorder>(j, "Gone").when_created = [](Recorder& r) { r.object().destroy(); };
                                late = &s.add_root("Late");
                                late->add<Recorder>(j, "Late");
                                // Hidden before any creation step has run, so the load writes
                                // nothing for Late, not even its creation.
                                late->hide();
                                s.add_root("C").add<Recorder>(j, "C");
                            }}});
    engine.load_scene_now(0);
    engine.step();
    late->show();   // shown between frames: created at once, begins before its first frame step
    engine.step();

    // The tree is walked depth first, an object's components in the order they were added and its
    // children before the next root. Late was added before C, so once shown it runs between B2 and
    // C: its place in the hierarchy decides, not the time it was shown.
    const Journal expected = {
        // the load: creation and enable steps in hierarchy order, then scene-begin steps
        "A:create", "A:enable", "B1:create", "B1:enable", "B2:create", "B2:enable", "Gone:create",
        "C:create", "C:enable", "A:begin", "B1:begin", "B2:begin", "C:begin",
        // frame 1: frame steps; the object destroyed in its creation step only gets its destroy step
        "A:frame", "B1:frame", "B2:frame", "C:frame", "Gone:destroy",
        // shown later
        "Late:create", "Late:enable",
        // frame 2
        "Late:begin", "A:frame", "B1:frame", "B2:frame", "Late:frame", "C:frame"};
    EXPECT_EQ(j, expected);
    EXPECT_EQ(engine.find("Gone"), nullptr);
}

TEST(Steps, HideShowDestroyAndUnload) {
    // Lives outside the engine's block, because the last check reads what the engine's destruction
    // wrote.
    Journal j;
    rt::Object* parent = nullptr;
    {
        rt::Engine engine(rt::EngineOptions{.fixed_step = true});
        engine.set_build_list({{"One", [&](rt::Scene& s) {
                                    parent = &s.add_root("P");
                                    parent->add<Recorder>(j, "P");
                                    parent->add_child("Kid").add<Recorder>(j, "Kid");
                                }},
                               {"Two", [&](rt::Scene& s) { s.add_root("Q").add<Recorder>(j, "Q"); }}});
        engine.load_scene_now(0);
        j.clear();
        // Kid is not hidden itself, but it loses its active state with its parent and gets its
        // disable step within the same call, after the parent's.
        parent->hide();
        EXPECT_EQ(j, (Journal{"P:disable", "Kid:disable"}));
        engine.step();
        EXPECT_TRUE(only(j, ":frame").empty()) << "a hidden object runs no frame step";
        j.clear();
        parent->show();
        EXPECT_EQ(j, (Journal{"P:enable", "Kid:enable"})) << "no second creation or scene-begin step";
        j.clear();
        engine.load_scene(1);
        EXPECT_EQ(engine.loaded_scene_count(), 2);
        EXPECT_EQ(engine.active_scene_name(), "One") << "a load is carried out in a later frame";
        engine.step();
        EXPECT_EQ(engine.active_scene_name(), "Two");
        EXPECT_EQ(engine.loaded_scene_count(), 1);
        // The first four lines belong to the unloading of One; what follows comes from Two
        // starting in the same step. That they stand first also shows that P runs no frame step in
        // the step that replaces its scene. All disable steps come before the first destroy step.
        Journal unload(j.begin(), j.begin() + 4);
        EXPECT_EQ(unload, (Journal{"P:disable", "Kid:disable", "P:destroy", "Kid:destroy"}));
        j.clear();
    }
    // Leaving the block destroys the engine, which sends quit before the usual disable and
    // destroy. P and Kid are absent, as they went with their scene.
    EXPECT_EQ(j, (Journal{"Q:quit", "Q:disable", "Q:destroy"}));
}

TEST(Steps, DestroyTakesEffectAtEndOfStepPhaseButStopsStepsAtOnce) {
    Journal j;
    rt::Engine engine = make_engine();
    engine.set_build_list({{"S", [&](rt::Scene& s) {
                                // Killer is the earlier root, so its frame step comes before
                                // Victim's and the destroy falls in the middle of the phase. The
                                // null test is needed for later frames, when find no longer has a
                                // Victim to return.
                                s.add_root("Killer").add<Recorder>(j, "Killer").each_frame = [](Recorder& r) {
                                    if (rt::Object* v = r.engine().find("Victim")) v->destroy();
                                };
                                s.add_root("Victim").add<Recorder>(j, "Victim");
                            }}});
    engine.load_scene_now(0);
    rt::Object* victim = engine.find("Victim");
    rt::Ref<rt::Object> ref("Victim");
    ref = victim;
    EXPECT_TRUE(ref);
    j.clear();
    engine.step();
    // There is no Victim:frame, since a destroyed object is skipped at its turn. Its disable and
    // destroy steps still come in the same engine step.
    EXPECT_EQ(j, (Journal{"Killer:frame", "Victim:disable", "Victim:destroy"}));
    EXPECT_FALSE(ref) << "a reference knows its target is gone";
    EXPECT_EQ(ref.get(), nullptr);
    // get answers a lost target with null, while the arrow throws. Code that expects the target to
    // vanish should therefore test the reference or use get first.
    EXPECT_THROW(ref->name(), rt::MissingReference);
}

struct Thrower : rt::Behaviour {
    void on_frame() override { throw std::runtime_error("the paint ran out"); }
};

struct UsesEmptyRef : rt::Behaviour {
    // Never set by the test, so the arrow below throws. The text given here is the label that
    // appears in the logged message, reference 'Target' is not set.
    rt::Ref<rt::Object> Target{"Target"};
    void on_scene_begin() override { Target->show(); }
};

TEST(Steps, ErrorsAreLoggedWithClassAndStepAndTheFrameGoesOn) {
    Journal j;
    rt::capture_log(true);
    rt::Engine engine = make_engine();
    engine.set_build_list({{"S", [&](rt::Scene& s) {
                                rt::Object& o = s.add_root("O");
                                o.add<Thrower>();
                                // Stands right after the failing component on the same object, so
                                // its frame line shows that an error ends just the step that
                                // threw, not the object's other components or the frame.
                                o.add<Recorder>(j, "Next");
                                o.add<UsesEmptyRef>();
                            }}});
    engine.load_scene_now(0);
    engine.step();
    EXPECT_NE(std::find(j.begin(), j.end(), "Next:frame"), j.end());
    EXPECT_TRUE(rt::log_contains("Thrower: error in frame step: the paint ran out"));
    EXPECT_TRUE(rt::log_contains("UsesEmptyRef: error in scene-begin step: reference 'Target' is not set"));
}

TEST(Steps, ErrorsInTickAndShutdownHooksAreLoggedAndTheGameGoesOn) {
    rt::capture_log(true);
    int later_ticks = 0, later_shutdowns = 0;
    {
        rt::Engine engine = make_engine();
        // In both pairs the throwing hook is added first. The counters in the second hooks can
        // then rise only if the error is caught around each hook and not around the whole list.
        engine.add_tick_hook([](double) { throw std::runtime_error("the store broke"); });
        engine.add_tick_hook([&](double) { ++later_ticks; });
        engine.add_shutdown_hook([] { throw std::runtime_error("the store broke again"); });
        engine.add_shutdown_hook([&] { ++later_shutdowns; });
        engine.set_build_list({{"S", [](rt::Scene& s) { s.add_root("O"); }}});
        engine.load_scene_now(0);
        EXPECT_NO_THROW(engine.step());
        EXPECT_NO_THROW(engine.step());
    }
    EXPECT_EQ(later_ticks, 2);
    // Shutdown hooks run when the engine is destroyed at the end of the block, which is why this
    // count is read after it. The tick count is 2, one for each step.
    EXPECT_EQ(later_shutdowns, 1);
    EXPECT_TRUE(rt::log_contains("runtime: error in tick hook: the store broke"));
    EXPECT_TRUE(rt::log_contains("runtime: error in shutdown hook: the store broke again"));
}

TEST(Steps, KeptObjectsSurviveLoadsAndRunFirst) {
    Journal j;
    rt::Engine engine = make_engine();
    auto scene = [&](const std::string& tag) {
        // The tag is captured by copy because the builder runs long after this call has returned
        // and its parameter is gone; the journal is captured by reference and outlives the engine.
        return [&, tag](rt::Scene& s) {
            s.add_root(tag).add<Recorder>(j, tag);
            rt::Object& m = s.add_root("Manager");
            // Both scenes make a Manager. In One nothing is kept yet, so that manager keeps
            // itself; in Two the search finds it and the new copy destroys itself. Keeping comes
            // after the search, so an object cannot take itself for an earlier manager.
            m.add<Recorder>(j, "Manager-" + tag).when_created = [](Recorder& r) {
                // The first manager stays; later copies remove themselves.
                for (auto& k : r.engine().kept_objects())
                    if (k->name() == "Manager") { r.object().destroy(); return; }
                r.object().keep_over_loads();
            };
        };
    };
    engine.set_build_list({{"One", scene("One")}, {"Two", scene("Two")}});
    engine.load_scene_now(0);
    engine.load_scene(1);
    engine.step();
    // Clears away the lines of the load, so that the next step shows one plain frame: the kept
    // manager first, then the roots of the scene.
    j.clear();
    engine.step();
    EXPECT_EQ(j, (Journal{"Manager-One:frame", "Two:frame"}));
    EXPECT_EQ(engine.kept_objects().size(), 1u);
}

TEST(Steps, AChildAddedToAKeptObjectIsCreatedAtOnceAndKeptWithIt) {
    Journal j;
    rt::Engine engine = make_engine();
    rt::Object* manager = nullptr;
    auto scene = [&](const std::string& tag) {
        return [&, tag](rt::Scene& s) {
            s.add_root(tag).add<Recorder>(j, tag);
            // The pointer also serves as a flag: the first builder to run makes the manager, and
            // Two adds just its own root.
            if (manager) return;
            manager = &s.add_root("Manager");
            manager->add<Recorder>(j, "Manager").when_created = [](Recorder& r) { r.object().keep_over_loads(); };
        };
    };
    engine.set_build_list({{"One", scene("One")}, {"Two", scene("Two")}});
    engine.load_scene_now(0);
    engine.step();

    // A sound object made by the manager while the game runs, as a click makes one.
    j.clear();
    rt::Object& sfx = manager->add_child("Sfx");
    // Outside a builder, add runs the creation and enable steps before it returns. A when_created
    // hook set on its result would come too late here.
    sfx.add<Recorder>(j, "Sfx");
    EXPECT_EQ(j, (Journal{"Sfx:create", "Sfx:enable"})) << "created in the frame it was added";
    // Being kept passes down from the parent at every depth, without a call to keep_over_loads on
    // the child or the grandchild.
    EXPECT_TRUE(sfx.kept());
    rt::Object& grandchild = sfx.add_child("Echo");
    EXPECT_TRUE(grandchild.kept());

    engine.load_scene(1);
    engine.step();
    engine.step();
    // The address is compared, so an object of the same name built anew would not pass.
    ASSERT_EQ(manager->child("Sfx"), &sfx);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Sfx:destroy"), 0);
    EXPECT_NE(std::find(j.begin(), j.end(), "Two:frame"), j.end());

    // Hidden and shown again after the load, it comes back like any kept object.
    j.clear();
    sfx.hide();
    sfx.show();
    // There is no second create line: a kept child keeps its state over the load and is only
    // enabled again.
    EXPECT_EQ(j, (Journal{"Sfx:disable", "Sfx:enable"}));
    engine.step();
    EXPECT_NE(std::find(j.begin(), j.end(), "Sfx:frame"), j.end());
}

TEST(Steps, AQuitArrivingWithTheInputEndsThePlayBeforeAnotherFrame) {
    // The window closed (or the script ended) while the frame's input was read: that frame runs no
    // frame step; the play ends there.
    Journal j;
    rt::Engine engine = make_engine();
    engine.set_build_list({{"One", [&](rt::Scene& s) { s.add_root("Q").add<Recorder>(j, "Q"); }}});
    engine.load_scene_now(0);
    engine.step();
    j.clear();
    int frames = 0;
    // The input hook runs once in each frame, before the frame steps. The first frame passes and
    // writes Q:frame; in the second the hook quits, so two calls of the hook stand against one
    // line in the journal.
    engine.add_input_hook([&](rt::Input&) {
        if (++frames == 2) engine.quit();
    });
    engine.run();
    EXPECT_EQ(frames, 2);
    // Q:quit is not there yet, because run has returned but the engine still exists; that line is
    // written when the engine is torn down.
    EXPECT_EQ(j, (Journal{"Q:frame"})) << "only the frame before the quit stepped";
}
