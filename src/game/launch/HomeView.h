#pragma once
// The framework home screen: start, settings and help, and the red-packet button.
//
// Entering it hands its red-packet button to the red-packet manager while red packets work (the
// waiting-packet animation is cleared: the player is back home) and hides the button otherwise,
// starting the login then. Start asks the rating prompt first, from the third app start on: the
// BACK_HOME announcement may unlock it, an invitation opens the store page and locks it again;
// then the game starts in the quiz.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseView.h"

class RedPackageButton;

class HomeView : public UI::BaseView {
public:
    static constexpr const char* SOURCE_LAUNCH_HOME = "LaunchHome";
    static constexpr const char* SOURCE_START = "HomeStart";
    // The rating prompt is left out of the first two app starts.
    static constexpr int RATE_AFTER_APP_STARTS = 2;

    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnHelp;
    engine::Ref<RedPackageButton> redPackageButton;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

    void OnStartClick();
    void OnSettingClick();
    void OnHelpClick();

private:
    void ShowRedPacketButton();
};
