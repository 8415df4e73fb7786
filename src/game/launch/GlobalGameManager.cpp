/*
 * Turns engine callbacks and broadcast messages into saves, ads, dialogs, reward pop-ups and scene
 * loads. Reward messages append to one queue, which CheckReward drains one pop-up at a time:
 * isOpenReward is the gate, and OnRewardClosed opens it again. A pause records in TryShowAd what
 * kind of absence began and when, and the next resume reads both to decide on an interstitial. The
 * game-flow operations mostly announce a step through analytics, ad requests and Message.
 */
#include "game/launch/GlobalGameManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/ads/AdTool.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/analytics/ThirdSDK.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleManager.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberConfig.h"
#include "game/config/remote/NumberHelper.h"
#include "game/launch/LaunchView.h"
#include "game/launch/LocalGlobalSetting.h"
#include "game/launch/Message.h"
#include "game/launch/MsgItemUpdate.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneMgr.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/TipContext.h"

namespace {
constexpr const char* RESUME_SOURCE = "AppResume";
}

// ---- lifecycle ---------------------------------------------------------------------------------

void GlobalGameManager::onAwake() {
    Message::AddListener(MsgType::ITEM_CHANGE, {this, &GlobalGameManager::OnItemChange});
    Message::AddListener(MsgType::ON_GET_RED, {this, &GlobalGameManager::OnGetRed});
}

// Must mirror onAwake pair for pair: the listeners hold a raw this, so one left behind would be
// called on a destroyed manager.
void GlobalGameManager::OnDestroy() {
    Message::RemoveListener(MsgType::ITEM_CHANGE, {this, &GlobalGameManager::OnItemChange});
    Message::RemoveListener(MsgType::ON_GET_RED, {this, &GlobalGameManager::OnGetRed});
}

void GlobalGameManager::onApplicationQuit() {
    TGameData::Instance().SaveData(true);
}

void GlobalGameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) HandleBackKey();
}

void GlobalGameManager::OnApplicationPause(bool pause) {
    if (pause) {
        Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
        // Saved here as well as on quit, because Android may kill a background app without any
        // quit callback.
        TGameData::Instance().SaveData(true);
        ThirdSDK::inst().OnPause();
    } else {
        Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
        ThirdSDK::inst().OnResume();
        // Each return to the foreground tries again until isLogin is set. With a configuration
        // already in force the fetch is skipped and the login starts directly.
        if (!BlockManager::inst().isLogin) {
            if (NumberConfig::Instance().isInited) {
                SpriteManager::GetSingleton()->Init();
            } else {
                // A fetch already running makes this one end at once; its end starts the login.
                StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
            }
        }
    }
    TryShowAd(pause);
}

void GlobalGameManager::TryShowAd(bool pause) {
    AdTool& ads = AdTool::inst();
    if (pause) {
        // A move to the background caused by one of our own full-screen ads is no absence.
        isStandardPause = !ads.IsShowing();
        if (isStandardPause) pauseStartTime = DateTime::UtcNow();
        return;
    }
    // pauseStartTime is only fresh when isStandardPause is set, so this test has to come before
    // the subtraction. The flag starts false, so a resume without an earlier pause ends here.
    if (!isStandardPause || ads.IsShowing()) return;
    // Requested before the time check, so a short absence also asks for an ad.
    ads.RequestIntDefault(RESUME_SOURCE);
    const double secondsAway = (DateTime::UtcNow() - pauseStartTime).TotalSeconds();
    // The limit is inclusive: with a setting of 30, an absence of 29.9 seconds shows nothing and
    // one of 30.0 shows the ad.
    if (secondsAway >= static_cast<double>(NumberConfig::Instance().APP_RESUME_TIME_AD))
        ads.ShowIntAd(AdConfig::IntType::Type1, RESUME_SOURCE, {});
}

// ---- back key ----------------------------------------------------------------------------------

void GlobalGameManager::HandleBackKey() {
    UI::ContextManager& stack = UI::ContextManager::Instance();
    if (UI::ContextPtr top = stack.PeekOrNull<UI::TipContext>()) {
        if (dynamic_cast<const BattleBaseContext*>(top.get())) {
            stack.Pop(top->ViewType, true);
            return;
        }
        // View types are told apart by address, so the UIType objects serve as identities and an
        // equal copy would not match.
        if (dynamic_cast<const UI::DialogContext*>(top.get()) &&
            (&top->ViewType == &UI::UIType::BattleWinView ||
             &top->ViewType == &UI::UIType::BattleFailedView)) {
            stack.Pop(top->ViewType, true);
            return;
        }
        // The exit question is already asked (a tip above it would let the stack add a second).
        if (&top->ViewType == &UI::UIType::ExitAffirmView) return;
    }
    // Reached with an empty stack as well as with any top view not handled above.
    PushExitDialog();
}

void GlobalGameManager::PushExitDialog() {
    auto dialog = std::make_shared<UI::DialogContext>(UI::UIType::ExitAffirmView);
    dialog->title = EXIT_TITLE;
    dialog->content = EXIT_CONTENT;
    dialog->okText = EXIT_OK;
    dialog->centerText = EXIT_CONTINUE;
    dialog->onOk = [] {
        if (engine::Engine* engine = engine::Engine::CurrentOrNull()) engine->RequestQuit();
    };
    dialog->isShowAD = false;
    UI::ContextManager::PushContext(dialog, true);
}

// ---- reward queue ------------------------------------------------------------------------------

void GlobalGameManager::OnItemChange(const std::any& obj) {
    // The pointer form of any_cast gives null instead of throwing when the payload is another
    // type. The match is exact: a const MsgItemUpdate* would be ignored.
    const MsgItemUpdate* const* msg = std::any_cast<MsgItemUpdate*>(&obj);
    if (!msg || !*msg) return;
    const MsgItemUpdate& update = **msg;
    // An addValue of 0 without items is dropped, while 0 with a filled item list still queues a
    // pop-up.
    if (!update.isPopup || (update.addValue <= 0 && update.items.empty())) return;
    waitRewards.push_back(WaitReward{update.itemType, static_cast<float>(update.addValue), update.items});
    CheckReward();
}

void GlobalGameManager::OnGetRed(const std::any& obj) {
    const float* amount = std::any_cast<float>(&obj);
    if (!amount) return;
    waitRewards.push_back(WaitReward{ItemType::RedPack, *amount, {}});
    CheckReward();
}

// Safe to call at any time: it does nothing while a pop-up is open. For a queue of an empty NONE
// reward and then a red packet, the first is discarded, the gate reopens, and the second is shown.
void GlobalGameManager::CheckReward() {
    // Without the reward screens nothing can be shown yet: keep the rewards for when they are.
    if (!ShowRewardPopup) return;
    while (!isOpenReward && !waitRewards.empty()) {
        // Closed before the pop-up is requested, so a reward message arriving during that call
        // only queues. The entry also leaves the deque first, so such a push cannot disturb it.
        isOpenReward = true;
        WaitReward reward = std::move(waitRewards.front());
        waitRewards.pop_front();
        if (!reward.items.empty() || reward.itemType != ItemType::NONE) {
            ShowRewardPopup(reward, {this, &GlobalGameManager::OnRewardClosed});
            // The gate stays closed on this path; only OnRewardClosed reopens it, so a pop-up that
            // never calls onClose holds back all later rewards.
            return;
        }
        isOpenReward = false;
    }
}

void GlobalGameManager::OnRewardClosed() {
    isOpenReward = false;
    CheckReward();
}

// ---- score and game flow -----------------------------------------------------------------------

void GlobalGameManager::SetCurScore(int value) {
    score = value;
    // A tie counts as a record: with a best of 50, a score of 50 sets the flag and 49 does not.
    if (score >= TGameData::BestScore()) {
        newScoreRecord = true;
        TGameData::SetBestScore(score);
    }
}

void GlobalGameManager::StartGame(const std::string& source, float) {
    AnalyticsTool::inst().EventBuild("GameStart", {"source", source});
    AdTool::inst().RequestDefault(source);
    UI::ContextManager::Instance().PopAll({&UI::UIType::SceneLoadingView});
    // This game plays in the quiz scene; there is no separate game scene to load.
    SceneMgr::Instance()->LoadSceneAsync(LocalGlobalSetting::SCENE_PLAY, true, {}, 0.0f);
}

void GlobalGameManager::GameOver(const std::string& source) {
    state = GameRunState::LOSE;
    AnalyticsTool::inst().EventBuild("GameFinish", {"source", source});
    AdTool::inst().RequestDefault(source);
}

void GlobalGameManager::ResurrectionGame() {
    AnalyticsTool::inst().EventBuild("GameResurrection");
    AdTool::inst().RequestDefault("ReviveGame");
    // Sent before the state changes, so a listener reading state during the send still finds the
    // earlier value, such as LOSE after GameOver.
    Message::Send(MsgType::GAME_REVIVAL);
    state = GameRunState::PLAYING;
}

void GlobalGameManager::RestartGame(const std::string& source, float) {
    AnalyticsTool::inst().EventBuild("GameRestart", {"source", source});
    Message::Send(MsgType::GAME_RESTART);
}

// Only announces the stop; loading the home scene is the work of LaunchToHome.
void GlobalGameManager::ToHome(const std::string& source, float) {
    AdTool::inst().RequestDefault(source);
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_STOP));
}

void GlobalGameManager::LaunchToHome(Action<> callback) {
    UI::ContextManager::Instance().PopAll({&UI::UIType::SceneLoadingView});
    // The callback is captured by value because the load can finish after this function has
    // returned. It runs last, once the launch view is hidden.
    SceneMgr::Instance()->LoadSceneAsync(LocalGlobalSetting::SCENE_HOME, false, [callback] {
        BattleManager::GetSingleton()->StartHeart();
        LaunchView::SetActive(false);
        if (callback) callback();
    });
}
