#pragma once
// The game's one random source: particles, the parent gate's question and every other random choice
// draw from it, so a fixed seed (--seed N) replays a run exactly. Main thread only.

#include <cstdint>

namespace rt {

// Restarts the sequence from this seed.
void seed_random(std::uint64_t seed);
// A float in [0, 1).
float random01();
// An integer in [lo, hi], both included (lo when hi < lo).
int random_int(int lo, int hi);

}  // namespace rt
