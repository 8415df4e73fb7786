#include "game/launch/GameSetup.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdComponents.h"
#include "game/ads/AdTool.h"
#include "game/ads/desktop/AdPluginSetup.h"
#include "game/analytics/ThirdSDK.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleManager.h"
#include "game/config/ConfigComponents.h"
#include "game/config/LocalCfgManager.h"
#include "game/config/My.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/LaunchComponents.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/QuizPlayComponents.h"
#include "game/quiz/SoundAndEnergyComponents.h"
#include "game/rewards/AwardComponents.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/LotteryComponents.h"
#include "game/rewards/MoneyWidgetComponents.h"
#include "game/rewards/RedPackageComponents.h"
#include "game/rewards/RewardContext.h"
#include "game/tasks/EveryDayTaskVideo.h"
#include "game/tasks/TaskComponents.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LocalizationComponents.h"
#include "game/ui/ViewComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterConfigComponents(registry);
    UI::RegisterLocalizationComponents(registry);
    RegisterQuizPlayComponents(registry);
    RegisterLaunchComponents(registry);
    RegisterSoundAndEnergyComponents(registry);
    RegisterAdComponents(registry);
    RegisterAwardComponents(registry);
    UI::RegisterViewComponents(registry);
    RegisterMoneyWidgetComponents(registry);
    RegisterBattleComponents(registry);
    RegisterRedPackageComponents(registry);
    RegisterTaskComponents(registry);
    RegisterLotteryComponents(registry);
}

void InstallGameHooks() {
    // The key configuration falls back to the packaged "keyConfig" text.
    LocalCfgManager::InstallKeyConfigProvider();
    // The ad plug-in stand-in the settings ask for ("instant", "overlay" or "nofill").
    InstallAdPluginFromSettings();
    // Finishing the tutorial unlocks ads.
    TGameData::UnlockAd = [] { AdTool::inst().UnlockAd(); };
    // The player record's notices appear as tips.
    TGameData::PushTip = [](const std::string& content, float seconds) {
        UI::ContextManager::PushTip(content, seconds);
    };
    // The gold-to-money exchange speaks through the quiz scene's tip toast and closes its panel
    // there, unless the player has closed it already.
    My::ShowTip = [](const std::string& text) {
        if (MenuManager* menu = MenuManager::Instance()) menu->ShowTips(text);
    };
    My::ClosePanel = [](engine::CanvasGroup* panel) {
        MenuManager* menu = MenuManager::Instance();
        if (!menu || menu->inIndex <= 0) return;
        if (menu->inCanvasGroup[static_cast<size_t>(menu->inIndex - 1)].Get() == panel)
            menu->ReturnButtonOnclick();
    };
    // A remote configuration that does not decode is reported as a caught failure.
    NumberConfig::RecordException = [](const std::string& failure) {
        ThirdSDK::inst().RecordException(failure);
    };
    // The robbed-player notice's OK opens the battle screen on its battle tab.
    BattleManager::OpenBattleMain = [] { BattleMainContext::Push(BattleMainContext::PAGE_BATTLE); };
    // Queued rewards pop up one after another in the reward pop-up.
    GlobalGameManager::ShowRewardPopup = [](const WaitReward& reward, Action<> onClose) {
        RewardContext::Show(reward, std::move(onClose));
    };
    // Every rewarded video watched to its reward counts for the day's video task.
    AdTool::VideoRewarded = [] { EveryDayTaskVideo::CountVideo(); };
    // Every right answer may unlock a background or a music player.
    GameManager::AwardCheck = [] {
        if (AwardMgr* awards = AwardMgr::INSTANCE()) awards->PassUpdata();
    };
}

}  // namespace game
