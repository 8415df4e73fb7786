#pragma once
// A whole number counted from one value to another on the engine's tweens, for labels that
// count up to a new amount: `show` gets each new whole step (floored) and the exact end value
// last; `done` runs after the end. The count is bound to its owner and stops quietly with it.
//
//   _count.Run(*this, shown, target, 0.4f, [this](std::int64_t v) { Show(v); });
#include <cstdint>
#include <functional>

#include "engine/core/Tween.h"

namespace engine {
class Component;
}

class CountUp {
public:
    void Run(engine::Component& owner, std::int64_t from, std::int64_t to, float seconds,
             std::function<void(std::int64_t)> show, std::function<void()> done = {});
    void Kill() { _tween.Kill(); }
    bool IsActive() const { return _tween.IsActive(); }

private:
    void Step(float progress);

    engine::Tween _tween;
    std::function<void(std::int64_t)> _show;
    std::int64_t _from = 0;
    std::int64_t _to = 0;
    std::int64_t _last = 0;
    float _progress = 0.0f;
};
