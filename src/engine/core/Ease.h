#pragma once
// Penner easing functions over normalised time: EvaluateEase(ease, t) for t in 0..1 gives 0 at
// t = 0 and 1 at t = 1 (Back and Elastic overshoot in between). One table indexed by the enum.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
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
    Count,
};

// The ease a new tween gets (sequences default to Linear).
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// t is clamped to 0..1.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
