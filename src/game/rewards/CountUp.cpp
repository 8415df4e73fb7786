/*
 * Drives a whole-number count from an engine tween: Run stores the range and callbacks, and Step
 * turns each progress value into a number and reports it only when it changes.
 */
#include "game/rewards/CountUp.h"

#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

void CountUp::Run(engine::Component& owner, std::int64_t from, std::int64_t to, float seconds,
                  std::function<void(std::int64_t)> show, std::function<void()> done) {
    _tween.Kill();
    _show = std::move(show);
    _from = _last = from;
    _to = to;
    _progress = 0.0f;
    // The tween stops with its owner, which holds this count, so `this` is alive in every call.
    _tween = owner.GetEngine()
                 .Tweens()
                 .To([this] { return _progress; }, [this](float progress) { Step(progress); }, 1.0f, seconds)
                 .SetTarget(&owner);
    if (done) _tween.OnComplete(std::move(done));
}

void CountUp::Step(float progress) {
    _progress = progress;
    // Flooring also works downwards: from 10 to 0 at progress 0.25, floor(-2.5) is -3, so 7 is
    // shown. At full progress the end value is taken directly, free of rounding.
    const std::int64_t value =
        progress >= 1.0f
            ? _to
            : _from + static_cast<std::int64_t>(std::floor(static_cast<double>(_to - _from) * progress));
    // _last begins at the start value, so show never gets that value first; the caller must
    // already display it.
    if (value == _last) return;
    _last = value;
    if (_show) _show(value);
}
