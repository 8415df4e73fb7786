/*
 * Turns a tap into a delayed click that may have to pass through an ad. OnPointerClick filters and
 * locks, Press starts the ClickLogic coroutine, and that reaches RunHandlers directly or as an ad
 * callback. blockInput, _unblock and _pressLogic carry the state of a press, and OnEnable resets
 * all three.
 */
#include "game/ui/AnimatedButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdTool.h"

namespace UI {

namespace {

const char* KindName(AdButtonType kind) {
    return kind == AdButtonType::激励视频 ? "激励视频" : "插屏";
}

}  // namespace

void AnimatedButton::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimatedButton::OnEnable() {
    // A press cut short by the object going away must not leave the button locked.
    if (_pressLogic) StopCoroutine(_pressLogic);
    _pressLogic = {};
    _unblock.Cancel();
    blockInput = false;
}

void AnimatedButton::OnPointerClick(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left || !interactable) return;
    if (const auto* button = GetComponent<engine::Button>(); button && !button->IsInteractable()) return;
    if (blockInput) return;
    blockInput = true;
    Press();
    // The lock runs from the tap and does not wait for an ad: a tap at 0.3 s is dropped, one at
    // 0.6 s can start a new press.
    _unblock = GetEngine().GetScheduler().After(
        BLOCK_SECONDS, [this] { blockInput = false; }, this);
}

// A direct call skips the interactable and blockInput checks of OnPointerClick.
void AnimatedButton::Press() {
    if (!IsActiveAndEnabled() || !GetGameObject().ActiveInHierarchy()) return;
    if (engine::Animator* pressAnimation = animator.Get()) pressAnimation->SetTrigger("Pressed");
    _pressLogic = StartCoroutine(ClickLogic());
}

engine::Task AnimatedButton::ClickLogic() {
    engine::LogInfo("AdButton Click {}  {}", KindName(广告类型), source);
    co_await engine::Seconds(CLICK_DELAY);
    // Cleared before the handlers run, so a handler that re-enables this object does not make
    // OnEnable stop the coroutine it is running in.
    _pressLogic = {};
    if (!needAd) {
        RunHandlers();
    } else if (广告类型 == AdButtonType::插屏) {
        AdTool::inst().ShowIntAd(intType, source, Action<>(this, &AnimatedButton::RunHandlers));
    } else {
        // Only a video that pays out runs the handlers; a skipped or failed one runs nothing.
        AdTool::inst().ShowVideo(source, Action<>(this, &AnimatedButton::RunHandlers), {}, {}, {}, true);
    }
}

void AnimatedButton::RunHandlers() {
    m_onClick.Invoke();
}

}  // namespace UI
