#pragma once
// A daily task on today's right answers: "累计猜对{num}首歌", num × 100 gold, claimable once a
// day. The day's reset ("DayChange") forgets the claim and today's count.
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

class EveryDayTask : public engine::Behaviour {
public:
    static constexpr const char* KEY_PREFIX = "task";

    engine::SpritePtr sprite;  // the ready look
    engine::Ref<engine::Slider> musicTaskSlider;
    engine::Ref<engine::Button> musicTaskButton;
    engine::Ref<engine::Image> musicTaskButtonImages;
    engine::Ref<engine::Text> musicTaskText;
    engine::Ref<engine::Text> text;
    std::int32_t num = 10;

    void TaskOnClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnDayChange();
    bool listening = false;
};
