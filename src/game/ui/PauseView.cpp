#include "game/ui/PauseView.h"

#include "game/ads/AdTool.h"
#include "game/launch/GlobalGameManager.h"

namespace UI {

void PauseView::OnInit() {
    AnimateView::OnInit();
    if (engine::Button* button = btnContinue.Get())
        button->onClick.AddListener([this] { OnContinueClick(); });
    if (engine::Button* button = btnRestart.Get()) button->onClick.AddListener([this] { OnRestartClick(); });
}

void PauseView::OnEnter(const ContextPtr& context) {
    SetActive(true);
    SetButtonsInteractable(true);
    AnimateView::OnEnter(context);
}

void PauseView::OnContinueClick() {
    // One choice per opening: the buttons wait until the placement is over.
    SetButtonsInteractable(false);
    AdTool::inst().ShowIntAd(AdConfig::IntType::Type1, SOURCE_CONTINUE, Action<>(this, &PauseView::Continue));
}

void PauseView::OnRestartClick() {
    SetButtonsInteractable(false);
    AdTool::inst().ShowIntAd(AdConfig::IntType::Type1, SOURCE_RESTART, Action<>(this, &PauseView::Restart));
}

void PauseView::Continue() {
    UIPopSelf();
}

void PauseView::Restart() {
    UIPopSelf();
    if (GlobalGameManager* game = GlobalGameManager::Instance()) game->RestartGame(SOURCE_RESTART, 0.0f);
}

void PauseView::OnExitAnimateEnd(const ContextPtr&) {
    SetActive(false);
}

void PauseView::SetButtonsInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>* button : {&btnContinue, &btnRestart}) {
        if (engine::Button* b = button->Get()) b->SetInteractable(interactable);
    }
}

}  // namespace UI
