#pragma once
// The pause pop-up of the framework's game flow: "继续游戏" closes it and "重新开始" closes it and
// restarts the game, each after the interstitial of its placement ("PAUSE_CONTINUE",
// "PAUSE_RESTART") is over.
#include "engine/ui/Button.h"
#include "game/ui/AnimateView.h"

namespace UI {

class PauseView : public AnimateView {
public:
    static constexpr const char* SOURCE_CONTINUE = "PAUSE_CONTINUE";
    static constexpr const char* SOURCE_RESTART = "PAUSE_RESTART";

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnRestart;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void OnContinueClick();
    void OnRestartClick();

private:
    void Continue();
    void Restart();
    void SetButtonsInteractable(bool interactable);
};

}  // namespace UI
