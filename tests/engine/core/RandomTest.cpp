// The seedable random source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Checks the shared random source, reseeding it before drawing so that no result depends on which
// tests ran earlier. Integer draws exclude the upper bound, while float draws may include it.
TEST(RandomTest, SameSeedSameDraws) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        values.push_back(static_cast<int>(Random::Range(0.0f, 1.0f) * 1e6f));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values -3 to 3 make 7.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // This span is 2^32 - 1, too large for a signed int, so a plain max - min would overflow.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, FloatRangeIsClosedAndRoughlyUniform) {
    Random::InitState(11);
    int low = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        if (v < 2.5f) ++low;
    }
    // The standard deviation of this count is 50, so the margin is six of them.
    EXPECT_NEAR(low, 5000, 300);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
