#pragma once
// A view with enter, pause, resume and exit animations: the states "OnEnter" (or "Open"),
// "OnPause", "OnResume" and "OnExit" (or "Close") of the animator on the view's object, played in
// unscaled time. When a state's clip has run, the matching end call follows; a missing state
// ends at once. Subclasses hide themselves in OnExitAnimateEnd, so a closing pop-up stays visible
// while its exit animation plays.
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "game/ui/BaseView.h"

namespace UI {

class AnimateView : public BaseView {
public:
    static constexpr const char* BASE_LAYER = "Base Layer";

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnPause(const ContextPtr& context) override;
    void OnResume(const ContextPtr& context) override;
    // Pops without deactivating, so the exit animation can play.
    void UIPopSelf(const UIType& type) override;
    using BaseView::UIPopSelf;

    virtual void OnEnterAnimateEnd(const ContextPtr& context) { (void)context; }
    virtual void OnPauseAnimateEnd(const ContextPtr& context) { (void)context; }
    virtual void OnResumeAnimateEnd(const ContextPtr& context) { (void)context; }
    virtual void OnExitAnimateEnd(const ContextPtr& context) { (void)context; }

    // Plays the state and returns the length of the clip of the same name (0 when absent).
    float PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime);
    float GetExitAnimationLength() const { return exitAnimationLength; }
    float GetAnimationLength(std::string_view clipName) const;
    float GetAnimationStateLenght(std::string_view clipName) const;
    // Cancels the end-of-state timer.
    void ResetTimer();
    // Scales root to 1.1 over 1 s and back, forever, at the given time scale.
    void PlayBreathAnim(engine::GameObject* root, float timeScale);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::AnimationClipPtr> clips;
    engine::TimerHandle animatorTimer;  // the running end-of-state timer
    int animatorLayer = -1;             // "Base Layer"
    float exitAnimationLength = 0.0f;   // seconds of the clip "OnExit"; 0 when none

protected:
    // Plays a state and schedules its end call (see the class comment).
    void SetAnimatorState(const ContextPtr& context, std::string_view name);

private:
    void CallAnimationEnd(const ContextPtr& context, const std::string& name);
    engine::Tween _breath;
};

}  // namespace UI
