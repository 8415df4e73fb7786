/*
 * Turns normalised time into eased progress with small formulas picked from a table by the enum's
 * value. EvaluateEase clamps the time and answers both ends itself, so the formulas it calls only
 * see values strictly between 0 and 1. The InOut variants join a halved in-curve and a halved
 * out-curve at the midpoint.
 */
#include "engine/core/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979323846f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;  // of the whole duration, amplitude 1

float Linear(float t) { return t; }
float InSine(float t) { return 1.0f - std::cos(t * HALF_PI); }
float OutSine(float t) { return std::sin(t * HALF_PI); }
float InOutSine(float t) { return -0.5f * (std::cos(PI * t) - 1.0f); }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return -t * (t - 2.0f); }
// After doubling, 1 marks the midpoint. For t = 0.75 the doubled 1.5 is shifted to 0.5, giving
// -0.5 * (-0.75 - 1) = 0.875.
float InOutQuad(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    t -= 1.0f;
    return t * t * t + 1.0f;
}
// The second half shifts by 2, so t runs from -1 to 0: 0.75 becomes -0.5 and gives 0.5 * (-0.125 +
// 2) = 0.9375.
float InOutCubic(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}
float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) {
    t -= 1.0f;
    // An even power loses the sign of the shifted t, hence the negation that OutCubic does
    // without: t = 0.5 gives -(0.0625 - 1) = 0.9375.
    return -(t * t * t * t - 1.0f);
}
float InOutQuart(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}
float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) {
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}
float InOutQuint(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}
// The power alone would give 2^-10, about 0.001, at t = 0, so that end is set by hand.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}
// The root needs t within -1..1, which the clamp provides; t = 0.6 gives 1 - 0.8 = 0.2.
float InCirc(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float OutCirc(float t) {
    t -= 1.0f;
    return std::sqrt(1.0f - t * t);
}
float InOutCirc(float t) {
    t *= 2.0f;
    if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
    t -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}
// InElastic passes t - 1, so the power grows from 2^-10 towards 1 as the swing nears its end.
float ElasticCore(float t, float period) {
    // Amplitude 1: the phase shift is a quarter period.
    const float s = period / 4.0f;
    return std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * PI) / period);
}
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -ElasticCore(t - 1.0f, ELASTIC_PERIOD);
}
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float s = ELASTIC_PERIOD / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / ELASTIC_PERIOD) + 1.0f;
}
// The period is stretched to 0.45 and time is remapped to -1..1. At the midpoint the sine is -1,
// so both branches give 0.5 and the halves meet.
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float period = ELASTIC_PERIOD * 1.5f;
    const float s = period / 4.0f;
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * PI) / period);
    return 0.5f * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / period) + 1.0f;
}
// Negative until t reaches about 0.63, which is 1.70158 / 2.70158.
float InBack(float t) { return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT); }
float OutBack(float t) {
    t -= 1.0f;
    return t * t * ((BACK_OVERSHOOT + 1.0f) * t + BACK_OVERSHOOT) + 1.0f;
}
float InOutBack(float t) {
    const float s = BACK_OVERSHOOT * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}
// Four parabolas of equal steepness, 7.5625 being 2.75 squared. Each shift and offset makes
// neighbouring arcs meet at exactly 1: at t = 2 / 2.75 the third gives 0.0625 + 0.9375.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
    return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

using EaseFunction = float (*)(float);
// Entries must stand in the order of the Ease enumerators, because the enum's value is the index.
constexpr std::array<EaseFunction, static_cast<size_t>(Ease::Count)> TABLE = {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    if (t > 1.0f) t = 1.0f;
    const auto index = static_cast<size_t>(ease);
    // Count or any larger value falls back to the clamped time, which is linear.
    if (index >= TABLE.size()) return t;
    // Exact ends, whatever the formula's rounding.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return TABLE[index](t);
}

}  // namespace engine
