/*
 * Moves the next-award bar and swaps its sign, keeping a single tween that each ShowProgress
 * replaces and OnDestroy stops.
 */
#include "game/rewards/AwardSlider.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void AwardSlider::ShowProgress(float range, float value, float seconds) {
    engine::Slider* bar = slider.Get();
    if (!bar) return;
    bar->minValue = 0.0f;
    bar->maxValue = range;
    // Two tweens running at once would both write the slider's value.
    _barTween.Kill();
    // The callbacks hold a Ref and test it, since the slider may be gone before the tween ends.
    engine::Ref<engine::Slider> target(bar);
    _barTween = GetEngine()
                    .Tweens()
                    .To([target] { return target ? target->Value() : 0.0f; },
                        [target](float v) {
                            if (target) target->SetValue(v);
                        },
                        value, seconds)
                    .SetTarget(bar);
}

void AwardSlider::ShowSign(const engine::SpritePtr& sprite) {
    engine::Image* sign = NextAwardsign.Get();
    if (!sign || !sprite) return;
    sign->sprite = sprite;
    sign->SetNativeSize();
}

void AwardSlider::OnDestroy() {
    _barTween.Kill();
}
