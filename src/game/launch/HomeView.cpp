/*
 * Connects the home screen's buttons to their actions and brings the red-packet button up to date
 * on every entry. OnEnter activates the object before the base class handles the entry, and OnExit
 * deactivates it only after the base class is done.
 */
#include "game/launch/HomeView.h"

#include <memory>
#include <string>

#include "game/analytics/RateModel.h"
#include "game/config/TGameData.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/rewards/RedPackageButton.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/ContextManager.h"
#include "game/ui/HelpContext.h"
#include "game/ui/SettingContext.h"

void HomeView::OnInit() {
    BaseView::OnInit();
    // An unassigned button is skipped. The handlers are added, not replaced, so a second OnInit
    // would make one click act twice.
    if (engine::Button* b = btnStart.Get()) b->onClick.AddListener([this] { OnStartClick(); });
    if (engine::Button* b = btnSetting.Get()) b->onClick.AddListener([this] { OnSettingClick(); });
    if (engine::Button* b = btnHelp.Get()) b->onClick.AddListener([this] { OnHelpClick(); });
}

void HomeView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    ShowRedPacketButton();
}

void HomeView::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void HomeView::ShowRedPacketButton() {
    RedPackageButton* button = redPackageButton.Get();
    SpriteManager* sprites = SpriteManager::GetSingleton();
    const bool working = SpriteManager::IsRedPacketWorking();
    // Done before the manager's null check, so the button's visibility is right even without a
    // manager.
    if (button) button->GetGameObject().SetActive(working);
    if (!sprites) return;
    if (!working) {
        sprites->Init();
        // The button stays hidden after this; this method looks at the state again only on the
        // next entry.
        return;
    }
    if (button) sprites->OnRedPacketResumeUi(button);
    sprites->SetRedPacketButtonAnimate(false);
    MonkeyUserData::Instance().hasUnopenReward = false;
}

void HomeView::OnStartClick() {
    if (TGameData::Prefs().startAppCnt > RATE_AFTER_APP_STARTS) {
        // Must be obtained before the send, or a model first created afterwards would miss this
        // announcement.
        RateModel& rate = RateModel::inst();  // listening to BACK_HOME from here on
        Message::Send(MsgType::BACK_HOME, std::any(std::string(SOURCE_LAUNCH_HOME)));
        if (rate.ShowRate()) {
            rate.GotoRate(SOURCE_LAUNCH_HOME);
            // Locked again so that the next press of start does not reopen the store page on the
            // same unlock.
            rate.SetIsUnlockRate(false);
        }
    }
    if (GlobalGameManager* game = GlobalGameManager::Instance()) game->StartGame(SOURCE_START, 0.0f);
}

void HomeView::OnSettingClick() {
    UI::ContextManager::PushContext(std::make_shared<UI::SettingContext>(), true);
}

void HomeView::OnHelpClick() {
    UI::ContextManager::PushContext(std::make_shared<UI::HelpContext>(), true);
}
