#pragma once
// The progress bar towards the next money milestone. Its maximum is the span of the milestone
// being worked towards (9, 18, 20, 30, …); it shows the right answers made since the previous
// milestone, or stands full while a milestone reward waits to be collected. Refreshed when it
// wakes and on "MusicRight", moving to the new value in 0.2 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

namespace engine {
class Slider;
}

class MusicRightSliderSet : public engine::Behaviour {
public:
    static constexpr float MOVE_SECONDS = 0.2f;

    engine::Ref<engine::Slider> musicRightSlider;  // the slider on the same object when not set
    engine::Tween sequence;
    float sliderValue = 0.0f;     // the value the bar moves to
    std::vector<float> maxValue;  // the span of each milestone

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
