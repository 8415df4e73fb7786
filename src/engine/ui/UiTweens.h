#pragma once
// Tweens of widget values on the engine's tween manager: canvas-group alpha, graphic colour and
// alpha, image fill. Each tween targets its component, so TweenManager::Kill(component) stops it,
// and it stops writing once the component is destroyed.
#include "engine/core/Tween.h"
#include "engine/render/Color.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, const Color& endColor, float duration);
Tween DOFillAmount(Image& image, float endAmount, float duration);

}  // namespace engine
