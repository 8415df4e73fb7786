/*
 * Pins down the quiz's gold arithmetic: the divisor that grows with right answers, the payout cut
 * by it, and the multiplied payout. Two tests use fixed inputs. The last one seeds the shared
 * random generator first, so its 5000 draws are the same on each run.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/quiz/QuizGold.h"

namespace {

TEST(QuizGoldTest, TheDivisorGrowsByOneEveryTwentyRightAnswers) {
    const struct {
        int rightAnswers;
        // The rows fit (rightAnswers + 1) / 20 + 1 in whole numbers: 18 gives 1, 19 gives 2.
        int divisor;
    } cases[] = {{0, 1}, {18, 1}, {19, 2}, {38, 2}, {39, 3}, {58, 3}, {59, 4}, {178, 9}, {179, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(QuizGold::Divisor(c.rightAnswers), c.divisor) << c.rightAnswers;
}

TEST(QuizGoldTest, GoldAndItsDoublingDropTheFraction) {
    // The divisor at 19 is 2, and 9999 / 2 = 4999.5 loses its half.
    EXPECT_EQ(QuizGold::ForAnswer(9999, 19), 4999);
    EXPECT_EQ(QuizGold::ForAnswer(14999, 0), 14999);
    EXPECT_EQ(QuizGold::Doubled(4999, 1.5f), 7498);
    EXPECT_EQ(QuizGold::Doubled(4999, 2.0f), 9998);
}

TEST(QuizGoldTest, DrawsStayInsideTheirRangesAndTheHighRangeComesUpAboutOneTimeInFive) {
    engine::Random::InitState(5);
    int high = 0;
    constexpr int DRAWS = 5000;
    for (int i = 0; i < DRAWS; ++i) {
        const int base = QuizGold::DrawBaseAmount();
        ASSERT_GE(base, 5000);
        ASSERT_LT(base, 15000);
        high += base >= 10000 ? 1 : 0;
        const int doubled = QuizGold::DrawDoubled(base);
        ASSERT_GE(doubled, QuizGold::Doubled(base, 1.5f));
        ASSERT_LE(doubled, base * 2);
    }
    EXPECT_NEAR(static_cast<double>(high) / DRAWS, 0.2, 0.03);
}

}  // namespace
