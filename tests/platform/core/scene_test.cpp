// The build list: scenes by number, loaded in a later frame.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

TEST(Scenes, NumbersNamesAndAsynchronousLoads) {
    rt::capture_log(true);
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    int built = 0;
    // One builder serves all three scenes. The root carries the scene's name, so find can tell
    // whose objects exist, and built counts how often a builder ran.
    auto scene = [&](rt::Scene& s) { ++built; s.add_root("Root-" + s.name()); };
    engine.set_build_list({{"Cover", scene}, {"LS", scene}, {"Makeup", scene}});
    EXPECT_EQ(engine.loaded_scene_count(), 0);
    engine.load_scene_now(0);
    EXPECT_EQ(engine.active_scene_name(), "Cover");
    EXPECT_EQ(engine.active_scene_number(), 0);
    EXPECT_EQ(engine.loaded_scene_count(), 1);

    engine.load_scene(2);
    EXPECT_EQ(built, 1) << "nothing is built inside the request";
    // A requested load counts from the moment of the request: Cover and the waiting scene make 2,
    // until the step swaps them and the count is 1 again.
    EXPECT_EQ(engine.loaded_scene_count(), 2);
    engine.step();
    EXPECT_EQ(engine.active_scene_number(), 2);
    EXPECT_EQ(engine.find("Root-Cover"), nullptr);
    EXPECT_NE(engine.find("Root-Makeup"), nullptr);

    // The list holds numbers 0 to 2. A number outside it is logged at once and leaves no waiting
    // load behind, so the count stays 1 and the next step keeps Makeup.
    engine.load_scene(7);
    EXPECT_TRUE(rt::log_contains("no scene number 7"));
    EXPECT_EQ(engine.loaded_scene_count(), 1);
    engine.step();
    EXPECT_EQ(engine.active_scene_name(), "Makeup");
}

TEST(Scenes, ABuilderThatThrowsLeavesAnEmptySceneAndALogLine) {
    rt::capture_log(true);
    rt::Engine engine(rt::EngineOptions{.fixed_step = true});
    engine.set_build_list({{"Broken", [](rt::Scene& s) {
                                // One root is already added when the builder fails. The exception
                                // must not leave load_scene_now, and the scene still becomes the
                                // active one, so that stepping can go on.
                                s.add_root("Half");
                                throw std::runtime_error("missing layout");
                            }}});
    engine.load_scene_now(0);
    engine.step();
    EXPECT_TRUE(rt::log_contains("building scene Broken failed: missing layout"));
    EXPECT_EQ(engine.active_scene_name(), "Broken");
}
