#pragma once
// The next-award line under the quiz: the prompt (rich text written by the level-upgrade
// tracker), the progress bar towards the nearest next award, and the sign of that award's kind.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class AwardSlider : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Totip_text;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> NextAwardsign;

    // Sets the bar's range (0 … range) and moves it to `value` over `seconds`.
    void ShowProgress(float range, float value, float seconds);
    // Shows the sign at the sprite's own size; a missing sprite leaves the sign as it is.
    void ShowSign(const engine::SpritePtr& sprite);

protected:
    void OnDestroy() override;

private:
    engine::Tween _barTween;
};
