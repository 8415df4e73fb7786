#pragma once
// Ready-made tweens for the targets the core owns: a GameObject's layout data, and plain counters.
// Object tweens are targeted at the object: Kill(obj) finds them and they stop when it is
// destroyed. Widget targets (alpha, fill, colour) live with the widgets.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"

namespace engine {

Tween TweenAnchoredPosition(GameObject& obj, Vector2 end, float duration);
Tween TweenScale(GameObject& obj, Vector2 end, float duration);
// Degrees, not wrapped: 0 → 720 turns twice.
Tween TweenRotationZ(GameObject& obj, float endDegrees, float duration);
// Counters from a start value, written through the setter (labels counting up, progress).
// They use Engine::Current()'s tween manager; give them a target to kill them by.
Tween TweenFloat(float from, float to, float duration, std::function<void(float)> setter);
Tween TweenInt(int from, int to, float duration, std::function<void(int)> setter);

}  // namespace engine
