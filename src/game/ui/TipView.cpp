#include "game/ui/TipView.h"

#include "engine/core/Engine.h"

namespace UI {

void TipView::OnEnter(const ContextPtr& context) {
    auto tip = std::dynamic_pointer_cast<TipContext>(context);
    if (_tip && _tip != tip) CompleteTip(_tip);  // replaced before it could fade out
    _tip = tip;
    _startTimer.Cancel();
    _closeTimer.Cancel();
    isStart = false;

    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    if (engine::Text* label = contextTxt.Get()) label->SetText(tip ? tip->content : std::string());
    SetActive(true);
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    AnimateView::OnEnter(context);

    engine::Scheduler& scheduler = GetEngine().GetScheduler();
    _startTimer = scheduler.After(
        START_DELAY,
        [this] {
            showTime = GetEngine().GetTime().RealtimeSinceStartup();
            isStart = true;
        },
        this, engine::TimeKind::Real);
    if (tip) {
        _closeTimer = scheduler.After(
            tip->duraction,
            [this, tip] {
                if (_tip == tip) UIPopSelf();
            },
            this, engine::TimeKind::Real);
    }
}

void TipView::OnExit(const ContextPtr& context) {
    _closeTimer.Cancel();
    if (GetGameObject().ActiveInHierarchy()) {
        AnimateView::OnExit(context);
    } else {
        BaseView::OnExit(context);
        Finish();
    }
}

void TipView::OnExitAnimateEnd(const ContextPtr&) {
    Finish();
}

void TipView::Finish() {
    SetActive(false);
    const std::shared_ptr<TipContext> tip = std::move(_tip);
    _tip.reset();
    isStart = false;
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (tip) CompleteTip(tip);
}

void TipView::CompleteTip(const std::shared_ptr<TipContext>& tip) {
    // Called once per tip: the action is cleared before it runs.
    Action<> completed = std::move(tip->completed);
    tip->completed = {};
    completed();
}

}  // namespace UI
