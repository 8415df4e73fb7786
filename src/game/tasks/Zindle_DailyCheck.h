#pragma once
// The seven-day check-in panel at the top of the task tab: one picture per day (gold or red
// packet), "已签到{0}日", "还剩{0}天领取红包" and the claim button. It folds away (alpha 0, height
// 0) while the server's list is missing, and is removed once the cycle has no later day left.
// Claiming pays a gold day's gold on the device and a red-packet day's credit into the shown
// server balance, and tells the server the day.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class Zindle_DailyCheck : public engine::Behaviour {
public:
    static constexpr float HEIGHT = 384.0f;

    engine::SpritePtr goldSprite;
    engine::SpritePtr moneySprite;
    std::vector<engine::Ref<engine::Image>> image;  // seven day pictures
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Button> btnSign;
    engine::Ref<engine::Text> btnSignTxt;

    void SignInOnClick();
    void RefreshList();
    bool IsInited() const { return isInited; }
    int AllSignDay() const { return allSignDay; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateStatus();
    void Reward();

    engine::Ref<engine::CanvasGroup> cg;
    bool isInited = false;
    int allSignDay = 0;
    bool shownLoaded = false;
    bool shownCanClaim = false;
    bool statusShown = false;
};
