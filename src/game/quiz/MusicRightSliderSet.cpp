/*
 * Shows progress within one milestone span on a slider. Awake turns the cumulative milestones into
 * spans and subscribes Refresh to the hub; each Refresh sets the maximum, works out the value and
 * tweens the bar there. Refresh does nothing until Awake has filled the spans.
 */
#include "game/quiz/MusicRightSliderSet.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"

void MusicRightSliderSet::Awake() {
    if (!musicRightSlider) musicRightSlider = GetComponent<engine::Slider>();
    const GameData& data = GameData::Instance();
    maxValue.clear();
    std::int32_t previous = 0;
    // Milestones are running totals, so each span is the difference from the one before: 9, 27, 47
    // give 9, 18, 20.
    for (std::int32_t milestone : data.moneyMusicNumber) {
        maxValue.push_back(static_cast<float>(milestone - previous));
        previous = milestone;
    }
    if (musicRightSlider && !maxValue.empty()) musicRightSlider->maxValue = maxValue[0];
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &MusicRightSliderSet::Refresh});
        _listening = true;
    }
    Refresh();
}

// The tween is killed even when no hub was found in Awake; only the unsubscribing depends on
// _listening.
void MusicRightSliderSet::OnDestroy() {
    sequence.Kill();
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_MUSIC_RIGHT, {this, &MusicRightSliderSet::Refresh});
    _listening = false;
}

void MusicRightSliderSet::Refresh() {
    engine::Slider* slider = musicRightSlider.Get();
    if (!slider || maxValue.empty()) return;
    const GameData& data = GameData::Instance();
    const std::int32_t collected = data.MoneyNumber();
    const std::int32_t index = data.MoneyMusicNumberIndex();
    const auto spans = static_cast<std::int32_t>(maxValue.size());
    if (collected < 0 || collected >= spans) {
        // Every milestone collected: nothing left to work towards, the bar stays full.
        slider->maxValue = maxValue.back();
        sliderValue = slider->maxValue;
    } else {
        slider->maxValue = maxValue[static_cast<size_t>(collected)];
        // The milestone minus its span is the previous milestone. With 20 right answers, milestone
        // 27 and span 18, the bar shows 20 − (27 − 18) = 11 of 18.
        if (collected == data.AllMoneyNumber() && index >= 0 && index < spans) {
            sliderValue =
                static_cast<float>(data.RightMusicNumber() -
                                   (data.moneyMusicNumber[static_cast<size_t>(index)] -
                                    static_cast<std::int32_t>(maxValue[static_cast<size_t>(collected)])));
        } else {
            sliderValue = slider->maxValue;  // a milestone reward is waiting
        }
    }
    // The earlier move must end first, or two tweens would write the same slider.
    sequence.Kill();
    engine::Ref<engine::Slider> target(slider);
    sequence = GetEngine()
                   .Tweens()
                   .To([target] { return target ? target->Value() : 0.0f; },
                       [target](float v) {
                           if (target) target->SetValue(v);
                       },
                       sliderValue, MOVE_SECONDS)
                   .SetTarget(slider);
}
