#pragma once
// The button of the scenes whose press may first show an ad: it plays its "Pressed" animation,
// ignores further taps for 0.5 s, and 0.1 s later runs its click handlers at once, after an
// interstitial has closed, or only when a rewarded video has paid out (a skipped or failed video
// runs nothing).
//
//   {"component": "AnimatedButton", "needAd": true, "广告类型": "激励视频", "source": "DoubleGold",
//    "onClick": [{"target": "/GameRoot", "component": "GameManager", "method": "..."}]}
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "game/config/remote/AdConfig.h"

namespace UI {

// Which ad a press shows first.
enum class AdButtonType : int { 插屏 = 0, 激励视频 = 1 };

class AnimatedButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float BLOCK_SECONDS = 0.5f;  // taps ignored after a press
    static constexpr float CLICK_DELAY = 0.1f;    // from the press to the click logic

    bool needAd = false;
    AdButtonType 广告类型 = AdButtonType::插屏;
    AdConfig::IntType intType = AdConfig::IntType::Type1;
    std::string source;  // placement name for the ad policy and analytics
    bool interactable = true;
    engine::UiEvent<> m_onClick;
    engine::Ref<engine::Animator> animator;  // taken from the same object at start
    bool blockInput = false;                 // a press is being handled

    engine::UiEvent<>& onClick() { return m_onClick; }

    void OnPointerClick(engine::PointerEventData& data) override;
    // Plays the press and runs the click logic (also for direct calls).
    void Press();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Task ClickLogic();
    void RunHandlers();

    engine::CoroutineHandle _pressLogic;
    engine::TimerHandle _unblock;
};

}  // namespace UI
