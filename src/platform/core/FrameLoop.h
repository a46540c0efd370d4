#pragma once
// The frame loop: runs the engine's frames until it quits, then `finish`, whose exit code it returns.
// On the desktop it blocks, waiting between frames for the target rate. In the browser nothing may
// block: the frames run from the page's frame callback and this returns at once (0); when the game
// ends, `finish` runs after the last frame and its exit code goes to the page.

#include <functional>

#include "platform/core/Engine.h"

namespace rt {

int run_frames(Engine& engine, std::function<int()> finish);

}  // namespace rt
