#pragma once
// The daily video task: "看视频10个", a bar of today's rewarded videos (GameData::PlayVideo, −1
// once claimed). Every rewarded video watched to its reward counts one; the day's reset sets the
// count back to 0.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class EveryDayTaskVideo : public engine::Behaviour {
public:
    static constexpr std::int32_t CLAIMED = -1;

    engine::SpritePtr sprite;  // the ready look
    engine::Ref<engine::Slider> musicTaskSlider;
    engine::Ref<engine::Button> musicTaskButton;
    engine::Ref<engine::Image> musicTaskButtonImages;
    engine::Ref<engine::Text> musicTaskText;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> text2;  // "<color=red>count</color>/10"
    std::int32_t num = 10;

    void TaskOnClick();
    // One more rewarded video today (nothing once the task is claimed or the bar is full).
    static void CountVideo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnDayChange();
    bool listening = false;
};
