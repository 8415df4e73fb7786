/*
 * Feeds every draw from one process-wide generator, created on first use from system entropy and
 * reseeded by InitState. The integer range goes through Below and the float range through Value,
 * and both end in NextUInt64. A repeatable run therefore needs the same order of calls as well as
 * the same seed: one extra draw shifts all that follow.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
// xoshiro256** (Blackman and Vigna), seeded through splitmix64 as its authors advise.
struct Xoshiro256 {
    uint64_t s[4];

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // k must lie in 1..63, since a shift by 64 is undefined.
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed(uint64_t seed) {
        // SplitMix advances its argument by reference, so the four words come from four successive
        // states. They differ from each other, which rules out the all-zero state the generator
        // could never leave.
        for (uint64_t& word : s) word = SplitMix(seed);
    }
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        // Saved before s[1] changes below; the order of these updates is part of the algorithm.
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& Generator() {
    static Xoshiro256 generator = [] {
        Xoshiro256 g;
        std::random_device device;
        g.Seed((static_cast<uint64_t>(device()) << 32) ^ device());
        return g;
    }();
    return generator;
}
}  // namespace

void Random::InitState(uint64_t seed) { Generator().Seed(seed); }

uint64_t Random::NextUInt64() { return Generator().Next(); }

uint64_t Random::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-shift with rejection: unbiased and the same on every platform.
    unsigned __int128 product = static_cast<unsigned __int128>(NextUInt64()) * bound;
    uint64_t low = static_cast<uint64_t>(product);
    if (low < bound) {
        // This is 2^64 mod bound, by unsigned wrap-around: 4 for a bound of 6. It is smaller than
        // bound, so the test above skips the division for most draws when bound is small.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<uint64_t>(product);
        }
    }
    // The high half is the result. With bound 6, a draw of 2^63 + 1 gives 3 * 2^64 + 6: low is 6,
    // so it is accepted, and the result is 3.
    return static_cast<uint64_t>(product >> 64);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span of two ints can exceed an int. Range(-3, 4) has span 7 and
    // yields -3 to 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    const uint64_t bits = NextUInt64() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding can step just past an end; keep the promise of the closed range.
    if (minInclusive <= maxInclusive) return value < minInclusive ? minInclusive : (value > maxInclusive ? maxInclusive : value);
    // Reached with reversed ends, which are not clamped: Range(5, 2) walks down from 5 towards 2.
    return value;
}

}  // namespace engine
