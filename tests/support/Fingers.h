#pragma once
// Input for a game without a window: taps and the back key from an input feed, through the game's
// own pointer dispatch and hit testing, and nothing drawn. For tests that need many frames and no
// pixels:
//
//   rt::Engine engine({.resources = DM_TEST_RESOURCES, .fixed_step = true, .screen = {540, 960}});
//   testing_support::Fingers fingers;
//   engine.set_backend(&fingers);
//   fingers.feed.tap(button.screen_rect().centre());

#include <functional>

#include "platform/core/Engine.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/PointerDispatcher.h"

namespace testing_support {

struct Fingers : rt::FrameBackend {
    ui::InputFeed feed;
    ui::PointerDispatcher dispatcher;
    std::function<void(rt::Engine&, rt::Input&)> also;  // more input of the frame, after the feed's
    void poll_input(rt::Engine& e, rt::Input& in) override {
        feed.apply(in);
        if (also) also(e, in);
    }
    void dispatch_ui(rt::Engine& e) override { dispatcher.dispatch(e); }
};

}  // namespace testing_support
