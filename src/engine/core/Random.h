#pragma once
// The one random source of the process. Seed it (--seed) and every draw repeats, on any compiler:
// the generator (xoshiro256**) and the range mappings are our own, not the standard library's
// implementation-defined distributions. Unseeded, it starts from the system's entropy.
// Main thread only.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
    static uint64_t NextUInt64();
    // Uniform in [0, bound) without bias; 0 when bound is 0.
    static uint64_t Below(uint64_t bound);
};

}  // namespace engine
