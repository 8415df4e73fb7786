#pragma once
// The view of a tip: a rounded box with one text, faded in, kept for the tip's duration (real
// time) and faded out. A new tip entering replaces the shown one: the old tip's close timer is
// cancelled (so it cannot close the new one early) and its `completed` runs, as it has gone.
#include <memory>

#include "engine/core/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimateView.h"
#include "game/ui/TipContext.h"

namespace UI {

class TipView : public AnimateView {
public:
    static constexpr float START_DELAY = 0.15f;  // real seconds until the tip counts as shown

    engine::Ref<engine::Text> contextTxt;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> panel;  // the text box
    engine::Ref<engine::ContentSizeFitter> fitter;
    double showTime = 0.0;  // real time at which the tip counted as shown
    bool isStart = false;

    const std::shared_ptr<TipContext>& CurrentTip() const { return _tip; }

    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

private:
    void Finish();
    void CompleteTip(const std::shared_ptr<TipContext>& tip);

    std::shared_ptr<TipContext> _tip;
    engine::TimerHandle _startTimer;
    engine::TimerHandle _closeTimer;
};

}  // namespace UI
