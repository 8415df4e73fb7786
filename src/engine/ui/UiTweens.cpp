/*
 * Each function hands the engine's tween manager a getter, a setter, an end value and a duration,
 * then registers the component itself as the tween's target. The manager comes from the engine the
 * component belongs to. The lambdas capture a handle by value, so nothing in them depends on the
 * caller's reference staying valid.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

// Getters and setters hold weak handles: a tween outliving its widget reads a default and writes
// nothing.

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
    Ref<CanvasGroup> ref(group);
    return group.GetEngine()
        .Tweens()
        .To<float>([ref]() { return ref ? ref->alpha : 0.0f; },
                   [ref](float v) {
                       // The end value is not clamped, only each write. With linear progress from
                       // 0 to 1.5, the group would be fully opaque after two thirds of the
                       // duration and then hold.
                       if (ref) ref->alpha = std::clamp(v, 0.0f, 1.0f);
                   },
                   endAlpha, duration)
        .SetTarget(&group);
}

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> ref(graphic);
    return graphic.GetEngine()
        .Tweens()
        .To<float>([ref]() { return ref ? ref->color.a : 0.0f; },
                   [ref](float v) {
                       // Only alpha is written, while DOColor writes the whole colour; running
                       // both on one graphic makes them compete for alpha.
                       if (ref) ref->color.a = std::clamp(v, 0.0f, 1.0f);
                   },
                   endAlpha, duration)
        .SetTarget(&graphic);
}

Tween DOColor(Graphic& graphic, const Color& endColor, float duration) {
    Ref<Graphic> ref(graphic);
    return graphic.GetEngine()
        .Tweens()
        .To<Color>([ref]() { return ref ? ref->color : Color::White(); },
                   [ref](Color v) {
                       if (ref) ref->color = v;
                   },
                   endColor, duration)
        .SetTarget(&graphic);
}

// The end is clamped before the tween starts, so a request for 1.5 becomes 1 and the motion uses
// the whole duration.
Tween DOFillAmount(Image& image, float endAmount, float duration) {
    Ref<Image> ref(image);
    return image.GetEngine()
        .Tweens()
        .To<float>([ref]() { return ref ? ref->fillAmount : 0.0f; },
                   [ref](float v) {
                       if (ref) ref->SetFillAmount(v);
                   },
                   std::clamp(endAmount, 0.0f, 1.0f), duration)
        .SetTarget(&image);
}

}  // namespace engine
