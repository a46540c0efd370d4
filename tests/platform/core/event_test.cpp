// Events run their handlers in order; a handler can be removed by the token its adding gave.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Event.h"

// The handler taken out is the middle one of three, so the text "a1c1" shows both that b is gone
// and that a still runs before c.
TEST(Event, RemovesAHandlerByItsTokenAndKeepsTheOthersInOrder) {
    rt::Event<int> e;
    std::string seen;
    auto a = e.add([&](int v) { seen += "a" + std::to_string(v); });
    auto b = e.add([&](int v) { seen += "b" + std::to_string(v); });
    e.add([&](int v) { seen += "c" + std::to_string(v); });
    EXPECT_NE(a, b);
    EXPECT_TRUE(e.remove(b));
    EXPECT_FALSE(e.remove(b)) << "already gone";
    EXPECT_FALSE(e.remove(0)) << "no handler has token 0";
    e.invoke(1);
    EXPECT_EQ(seen, "a1c1");
    EXPECT_EQ(e.size(), 2u);
}

TEST(Event, AHandlerRemovedByAnEarlierOneInTheSameRunDoesNotRun) {
    rt::Event<> e;
    int later_runs = 0;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // invoked. By then it holds the second handler's token and no longer 0.
    rt::Event<>::Token later = 0;
    e.add([&] { e.remove(later); });
    later = e.add([&] { ++later_runs; });
    e.invoke();
    EXPECT_EQ(later_runs, 0);
}
