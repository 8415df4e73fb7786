/*
 * Builds ready-made tweens for common object properties and for plain numbers by handing a getter
 * and a setter to the tween manager. The object versions use the object's own engine and tie the
 * tween to the object; the number versions use the current engine and set no target.
 */
#include "engine/core/TweenHelpers.h"

#include "engine/core/Engine.h"

namespace engine {

// The raw pointers below are safe: the tween is targeted at the object, and the manager stops
// it before stepping once the object is marked for destruction.

Tween TweenAnchoredPosition(GameObject& obj, Vector2 end, float duration) {
    // The lambdas copy this pointer and outlive the call, so they do not capture the parameter
    // itself.
    GameObject* target = &obj;
    return obj.GetEngine()
        .Tweens()
        .To([target] { return target->rectTransform.anchoredPosition; },
            [target](Vector2 v) { target->rectTransform.anchoredPosition = v; }, end, duration)
        .SetTarget(static_cast<const Object*>(target));
}

Tween TweenScale(GameObject& obj, Vector2 end, float duration) {
    GameObject* target = &obj;
    return obj.GetEngine()
        .Tweens()
        .To([target] { return target->rectTransform.localScale; },
            [target](Vector2 v) { target->rectTransform.localScale = v; }, end, duration)
        .SetTarget(static_cast<const Object*>(target));
}

// Degrees are passed on as a plain number; no wrapping at 360 is done here.
Tween TweenRotationZ(GameObject& obj, float endDegrees, float duration) {
    GameObject* target = &obj;
    return obj.GetEngine()
        .Tweens()
        .To([target] { return target->rectTransform.localRotationZ; },
            [target](float v) { target->rectTransform.localRotationZ = v; }, endDegrees, duration)
        .SetTarget(static_cast<const Object*>(target));
}

Tween TweenFloat(float from, float to, float duration, std::function<void(float)> setter) {
    // The getter returns the fixed from value whenever it is read, even after a delay. Whatever
    // the setter refers to must outlive the tween, unless the caller sets a target or kills it in
    // time.
    return Engine::Current().Tweens().To([from] { return from; }, std::move(setter), to, duration);
}

Tween TweenInt(int from, int to, float duration, std::function<void(int)> setter) {
    return Engine::Current().Tweens().To([from] { return from; }, std::move(setter), to, duration);
}

}  // namespace engine
