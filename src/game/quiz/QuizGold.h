#pragma once
// The gold of a right answer: a base amount drawn at random (one time in five from 10000 to
// 14999, otherwise from 5000 to 9999) divided by a divisor that grows with the player's count of
// right answers n: (n − n/2)/10 + 1, every division dropping the fraction. So the divisor is 1 for
// n up to 18, 2 from 19 to 38, 3 from 39 to 58, and so on. The double-gold video multiplies the
// result by a random factor from 1.5 to 2.0.
#include <cstdint>

class QuizGold {
public:
    static constexpr float DOUBLE_MIN = 1.5f;
    static constexpr float DOUBLE_MAX = 2.0f;

    static std::int32_t Divisor(std::int32_t rightAnswers);
    static std::int32_t ForAnswer(std::int32_t baseAmount, std::int32_t rightAnswers);
    static std::int32_t Doubled(std::int32_t gold, float factor);

    // The same with the random draws (the base amount takes two, the factor one).
    static std::int32_t DrawBaseAmount();
    static std::int32_t DrawForAnswer(std::int32_t rightAnswers);
    static std::int32_t DrawDoubled(std::int32_t gold);
};
