/*
 * Runs a view's lifecycle through animator states. Enter, pause, resume and exit go to
 * SetAnimatorState, which plays the state of that name and starts a timer for its clip length;
 * CallAnimationEnd then picks the matching hook for subclasses. One timer serves all four states.
 * If OnInit found no animator or controller, the hooks run at once.
 */
#include "game/ui/AnimateView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TweenHelpers.h"
#include "game/ui/ContextManager.h"

namespace UI {

void AnimateView::OnInit() {
    BaseView::OnInit();
    engine::Animator* animator = GetComponent<engine::Animator>();
    _animator = animator;
    if (!animator || !animator->Controller()) return;
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    clips = animator->Clips();
    animatorLayer = animator->GetLayerIndex(BASE_LAYER);
    exitAnimationLength = animator->GetClipLength("OnExit");
}

void AnimateView::OnEnter(const ContextPtr& context) {
    mContext = context;
    BaseView::OnEnter(context);
    SetAnimatorState(context, "OnEnter");
}

void AnimateView::OnExit(const ContextPtr& context) {
    BaseView::OnExit(context);
    SetAnimatorState(context, "OnExit");
}

void AnimateView::OnPause(const ContextPtr& context) {
    SetAnimatorState(context, "OnPause");
}

void AnimateView::OnResume(const ContextPtr& context) {
    mContext = context;
    SetAnimatorState(context, "OnResume");
}

void AnimateView::UIPopSelf(const UIType& type) {
    ContextManager::Instance().Pop(type, true);
}

void AnimateView::SetAnimatorState(const ContextPtr& context, std::string_view name) {
    // An exit begun 0.1 s into a 0.3 s enter cancels the enter's timer, so OnEnterAnimateEnd is
    // not called for that enter.
    ResetTimer();
    float length = 0.0f;
    engine::Animator* animator = _animator.Get();
    if (animator && animator->Controller() && animator->HasState(animatorLayer, name)) {
        length = animator->GetClipLength(name);
        animator->Play(name, animatorLayer, 0.0f);
    }
    // The timer fires after this call has returned, when the characters behind name may be gone,
    // so the callback keeps a copy.
    std::string state(name);
    // A missing state or a clip of length 0 ends inside this call, so a hook can run before
    // OnEnter or OnExit returns.
    if (!(length > 0.0f)) {
        CallAnimationEnd(context, state);
        return;
    }
    animatorTimer = GetEngine().GetScheduler().After(
        length, [this, context, state] { CallAnimationEnd(context, state); }, this, engine::TimeKind::Real);
}

// "Open" and "Close" can come only from a subclass calling SetAnimatorState; this class passes
// just the four "On" names.
void AnimateView::CallAnimationEnd(const ContextPtr& context, const std::string& name) {
    if (name == "OnEnter" || name == "Open") {
        OnEnterAnimateEnd(context);
    } else if (name == "OnPause") {
        OnPauseAnimateEnd(context);
    } else if (name == "OnResume") {
        OnResumeAnimateEnd(context);
    } else if (name == "OnExit" || name == "Close") {
        OnExitAnimateEnd(context);
    } else {
        engine::LogError("SetAnimatorState failured:{} {}", animatorLayer, name);
    }
}

void AnimateView::ResetTimer() {
    animatorTimer.Cancel();
}

float AnimateView::PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return 0.0f;
    animator->Play(stateName, layerIndex, normalizedTime);
    return animator->GetClipLength(stateName);
}

float AnimateView::GetAnimationLength(std::string_view clipName) const {
    const engine::Animator* animator = _animator.Get();
    return animator ? animator->GetClipLength(clipName) : 0.0f;
}

float AnimateView::GetAnimationStateLenght(std::string_view clipName) const {
    const engine::Animator* animator = _animator.Get();
    return animator ? animator->GetStateLength(clipName) : 0.0f;
}

void AnimateView::PlayBreathAnim(engine::GameObject* root, float timeScale) {
    if (!root) {
        engine::LogError("PlayBreathAnim error: ,rootTf is null");
        return;
    }
    // A timeScale of 2 gives 0.5 s each way, 1 s for a full breath; zero or a negative value gives
    // 1 s each way.
    const float period = timeScale > 0.0f ? 1.0f / timeScale : 1.0f;
    // There is one handle per view: a breath on a second root ends the one on the first.
    _breath.Kill();
    engine::Sequence breath = GetEngine().Tweens().NewSequence();
    breath.Append(engine::TweenScale(*root, {1.1f, 1.1f}, period))
        .Append(engine::TweenScale(*root, {1.0f, 1.0f}, period));
    breath.SetLoops(-1).SetTarget(root);
    _breath = breath;
}

}  // namespace UI
