#include "platform/core/Random.h"

#include <chrono>

namespace rt {
namespace {
// splitmix64 spreads any seed (0 included) over the state; xorshift64* draws from it.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t& state() {
    // Unseeded, a run differs from the last one.
    static std::uint64_t s = mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s;
}

std::uint64_t next() {
    std::uint64_t& s = state();
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545f4914f6cdd1dull;
}
}  // namespace

void seed_random(std::uint64_t seed) {
    std::uint64_t s = mix(seed);
    state() = s ? s : 1;  // xorshift never leaves 0
}

float random01() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

int random_int(int lo, int hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<int>(next() % span);
}

}  // namespace rt
