/*
 * Draws packet amounts straight from the policy, without a server, and checks their limits. The
 * amount depends on the kind, the balance so far, the threshold and whether it is the first
 * packet, with chance supplied by a random source passed in. The first test feeds each amount back
 * into the balance until the threshold is met; the second holds the balance fixed and compares the
 * ranges.
 */
#include <gtest/gtest.h>

#include "devserver/RandomSource.h"
#include "devserver/RedPacketPolicy.h"

namespace {

using devserver::RedPacketPolicy;

TEST(RedPacketPolicyTest, PacketsShrinkTowardsTheThresholdAndReachIt) {
    devserver::RandomSource random(11);
    const int32_t threshold = 10000;
    int32_t total = 0;
    std::vector<int32_t> amounts;
    for (int i = 0; i < 400 && total < threshold; ++i) {
        // The fourth argument is true for the first packet only, which makes it the welcome
        // packet.
        const int32_t amount =
            RedPacketPolicy::Amount(devserver::RED_TYPE_RED, total, threshold, i == 0, random);
        ASSERT_GE(amount, 1);
        // With at least 1 and at most the rest, a balance of 9999 leaves 1 as the only possible
        // amount, so the threshold is met exactly.
        ASSERT_LE(amount, threshold - total) << "a packet never overshoots the threshold";
        amounts.push_back(amount);
        total += amount;
    }
    EXPECT_EQ(total, threshold) << "the balance reaches the threshold exactly";
    ASSERT_GT(amounts.size(), 20u);
    EXPECT_GE(amounts[0], 3000) << "the welcome packet is a big share";
    EXPECT_GT(amounts[1], amounts[amounts.size() / 2]);
    EXPECT_GT(amounts[amounts.size() / 2], amounts.back());
    EXPECT_EQ(amounts.back(), 1);
}

TEST(RedPacketPolicyTest, KindsDifferInShareAndPastTheThresholdOnlyFen) {
    devserver::RandomSource random(3);
    for (int i = 0; i < 50; ++i) {
        // At a balance of 0 the threshold of 10000 is still fully open: a box pays 10 to 18
        // percent of it, a wheel 3 to 8.
        const int32_t box = RedPacketPolicy::Amount(devserver::RED_TYPE_BOX, 0, 10000, false, random);
        const int32_t wheel = RedPacketPolicy::Amount(devserver::RED_TYPE_WHEEL, 0, 10000, false, random);
        EXPECT_GE(box, 1000);
        EXPECT_LE(box, 1800);
        EXPECT_GE(wheel, 300);
        EXPECT_LE(wheel, 800);
        // At 12000 the rest is negative, so the amount cannot be a share of it and stays between 1
        // and 5.
        const int32_t past = RedPacketPolicy::Amount(devserver::RED_TYPE_RED, 12000, 10000, false, random);
        EXPECT_GE(past, 1);
        EXPECT_LE(past, 5);
    }
    EXPECT_FALSE(RedPacketPolicy::IsKnownType(3));
    EXPECT_FALSE(RedPacketPolicy::IsKnownType(-1));
}

}  // namespace
