/*
 * Animates a percentage label and an optional bar from a single progress call. AnimateTo starts an
 * integer tween whose steps go through ShowProgress, which also stores the number in curProgress,
 * so a new target continues from what is on screen.
 */
#include "game/launch/LaunchView.h"

#include "engine/core/Engine.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {
constexpr float PROGRESS_SECONDS = 1.0f;
constexpr const char* LOADING_TEXT = "加载中 ...";
}  // namespace

LaunchView* LaunchView::view() {
    return _view.Get();
}

void LaunchView::Awake() {
    _view = this;
}

void LaunchView::OnDestroy() {
    _progressTween.Kill();
    // Another view may have registered since; its registration must survive this one's end.
    if (_view.Get() == this) _view.Reset();
}

void LaunchView::SetActive(bool value) {
    if (value) return;
    LaunchView* live = _view.Get();
    if (!live) return;
    _view.Reset();
    engine::Destroy(&live->GetGameObject());
}

void LaunchView::SetProgress(const std::string&, int progress) {
    if (LaunchView* live = _view.Get()) live->AnimateTo(progress);
}

void LaunchView::AnimateTo(int progress) {
    if (engine::Text* context = contextTxt.Get())
        context->SetText(LangProxy::Instance()->getText(LOADING_TEXT));
    // Stops the old count so that two tweens never write the label together: a call for 90 while
    // 40 is shown counts from 40 to 90.
    _progressTween.Kill();
    if (curProgress == progress) {
        ShowProgress(progress);
        return;
    }
    engine::Ref<LaunchView> self(this);
    _progressTween = engine::TweenInt(curProgress, progress, PROGRESS_SECONDS, [self](int value) {
                         if (LaunchView* live = self.Get()) live->ShowProgress(value);
                     }).SetTarget(this);
}

void LaunchView::ShowProgress(int value) {
    curProgress = value;
    if (engine::Text* label = progressTxt.Get()) label->SetText(GameUtil::Format("{0}%", value));
    // The fill runs from 0 to 1, so 45 percent becomes 0.45.
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(static_cast<float>(value) / 100.0f);
}
