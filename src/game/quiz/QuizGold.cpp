/*
 * Works out gold amounts, with the arithmetic kept apart from the random draws so that it can be
 * called with fixed inputs.
 */
#include "game/quiz/QuizGold.h"

#include "engine/core/Random.h"

// Integer division at both steps: 18 gives (18 − 9)/10 + 1 = 1, while 19 gives (19 − 9)/10 + 1 =
// 2.
std::int32_t QuizGold::Divisor(std::int32_t rightAnswers) {
    return (rightAnswers - rightAnswers / 2) / 10 + 1;
}

std::int32_t QuizGold::ForAnswer(std::int32_t baseAmount, std::int32_t rightAnswers) {
    return baseAmount / Divisor(rightAnswers);
}

// The cast drops the fraction: 5001 at 1.5 gives 7501.
std::int32_t QuizGold::Doubled(std::int32_t gold, float factor) {
    // A 32-bit product, as the gold count itself is kept.
    return static_cast<std::int32_t>(static_cast<float>(gold) * factor);
}

std::int32_t QuizGold::DrawBaseAmount() {
    const int r = engine::Random::Range(0, 5);
    return r == 0 ? engine::Random::Range(10000, 15000) : engine::Random::Range(5000, 10000);
}

std::int32_t QuizGold::DrawForAnswer(std::int32_t rightAnswers) {
    return ForAnswer(DrawBaseAmount(), rightAnswers);
}

std::int32_t QuizGold::DrawDoubled(std::int32_t gold) {
    return Doubled(gold, engine::Random::Range(DOUBLE_MIN, DOUBLE_MAX));
}
