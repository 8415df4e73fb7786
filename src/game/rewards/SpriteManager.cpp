/*
 * Decides when a red packet may be shown and keeps the packet button in step with the account.
 * Button presses and trigger messages meet in TryShowRedPacket, which checks the switch, the login
 * and the chance roll before it pushes a screen and pauses the game; OnRedPacketDismiss restores
 * the button and can resume play. The button is held as a component reference, and its setters do
 * nothing while none is attached. Login is started from the stage start or the returning UI, and a
 * temporary listener refreshes the button when it succeeds.
 */
#include "game/rewards/SpriteManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdTool.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/battle/BattleManager.h"
#include "game/config/TGameData.h"
#include "game/config/remote/GameConfig.h"
#include "game/config/remote/MonkeyConfig.h"
#include "game/config/remote/NumberConfig.h"
#include "game/config/remote/NumberHelper.h"
#include "game/launch/LocalGlobalSetting.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgTriggerRed.h"
#include "game/launch/MsgType.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageFlyContext.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/OPERATION.h"
#include "game/ui/ContextManager.h"
#include "game/util/GameUtil.h"

namespace {
constexpr float LOGIN_TIP_SECONDS = 2.0f;
// The answers after which the stored balance may differ from the one the button shows.
constexpr OPERATION BALANCE_ANSWERS[] = {OPERATION::QUERY_REWARD, OPERATION::PERFORM_REWARD,
                                         OPERATION::PERFORM_REDRAW};
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------------

void SpriteManager::Awake() {
    Message::AddListener(MsgType::ON_TRIGGER_RED, {this, &SpriteManager::onTriggerRed});
    Message::AddListener(MsgType::TUTORIAL_FINISH, {this, &SpriteManager::OnSwitchChanged});
    for (OPERATION op : BALANCE_ANSWERS)
        Message::AddListener(op, {this, &SpriteManager::OnBalanceAnswer});
}

void SpriteManager::OnDestroy() {
    Message::RemoveListener(MsgType::ON_TRIGGER_RED, {this, &SpriteManager::onTriggerRed});
    Message::RemoveListener(MsgType::TUTORIAL_FINISH, {this, &SpriteManager::OnSwitchChanged});
    for (OPERATION op : BALANCE_ANSWERS)
        Message::RemoveListener(op, {this, &SpriteManager::OnBalanceAnswer});
    // This listener comes and goes with the login, so it is removed here just when the flag says
    // it is still registered.
    if (_listeningStartUser)
        Message::RemoveListener(OPERATION::START_USER_ACCOUNT, {this, &SpriteManager::OnStartUser});
}

// ---- queries ----------------------------------------------------------------------------------------

bool SpriteManager::IsRedPacketWorking() {
    // Both conditions must hold. The end of the tutorial can change the result, which is why
    // TUTORIAL_FINISH leads to OnSwitchChanged.
    return BlockManager::inst().isEnable && TGameData::HasFinishTutorial();
}

std::string SpriteManager::GetTaskLeftTime() {
    const std::int64_t left = MonkeyUserData::Instance().lastTaskTime + GameConfig::inst().taskTimeDt -
                              GameUtil::Time::GetMillisecondsByUtcNow();
    // An empty string means the wait is over. Otherwise 125000 ms gives 2 and 5, so "02:05";
    // fractions of a second are cut off, so the last 999 ms read "00:00".
    if (left <= 0) return {};
    const std::int64_t minutes = (left / 60000) % 60;
    const std::int64_t seconds = (left / 1000) % 60;
    return GameUtil::Format("{0:00}:{1:00}", minutes, seconds);
}

void SpriteManager::ResetTaskTime() {
    MonkeyUserData& user = MonkeyUserData::Instance();
    user.lastTaskTime = GameUtil::Time::GetMillisecondsByUtcNow();
    user.SaveData();  // the pause outlasts a restart and the account record's next load
}

// ---- showing a packet ----------------------------------------------------------------------------------

bool SpriteManager::TryShowRedPacket(bool canOpen, bool isNew, std::string_view source, bool ignoreChance,
                                     std::int32_t redType) {
    // The result is true when a screen was opened. A packet that just flies to the button returns
    // false, so OnTriggerRedPackage does not mark the stage as triggered for it.
    if (!IsRedPacketWorking()) return false;
    BlockManager& server = BlockManager::inst();
    if (!server.isLogin) {
        // A press by the player gets an explanation; a packet offered by the game itself is
        // dropped without a tip.
        if (!isNew) UI::ContextManager::PushTip("账号初始化中，请稍后", LOGIN_TIP_SECONDS);
        return false;
    }
    MonkeyUserData& user = MonkeyUserData::Instance();
    if (!canOpen) {
        // With canOpen false the wallet opens instead, with no roll, no ad request and no RED_GET
        // event.
        RedPackageContext3::Push();
    } else {
        if (!CheckChance(isNew, ignoreChance)) {
            engine::LogWarning("red packet: the chance roll failed ({} in a row)", tryShowNumber);
            return false;
        }
        // Must be set before the fly branch below, which tests it. With ignoreChance the flag
        // keeps its earlier value, so such a packet opens its screen directly unless an unopened
        // one was already waiting.
        if (redType == RED_TYPE_RED && !ignoreChance) user.hasUnopenReward = true;
        AdTool& ads = AdTool::inst();
        // Requested when the packet is offered, which gives the video time to load before the
        // player presses open.
        if (!ads.IsRewardAvaiable(!TGameData::HasFreeRedPack())) ads.RequestReward(source);
        // A new plain packet is parked and not opened: the flag stays set, and play goes on
        // because this path returns before PauseGame. The later button press arrives with isNew
        // false, skips this branch and opens the screen.
        if (isNew && redType == RED_TYPE_RED && user.hasUnopenReward) {
            RedPackageFlyContext::Push();
            SendRedGetEvent(source);
            engine::LogWarning("red packet: a new packet flies to the button");
            return false;
        }
        RedPackageContext1::Push(redType);
        SendRedGetEvent(source);
    }
    if (redType == RED_TYPE_RED) SetRedPacketButtonAnimate(false);
    PauseGame();
    return true;
}

bool SpriteManager::CheckChance(bool isNew, bool ignoreChance) {
    if (!TGameData::HasFinishTutorial()) return false;
    // A button press, a free packet and an ignoreChance trigger pass without a roll and leave
    // tryShowNumber as it was.
    if (!isNew || TGameData::HasFreeRedPack() || ignoreChance) return true;
    const MonkeyConfig& odds = MonkeyConfig::inst();
    const float cash = static_cast<float>(MonkeyUserData::Instance().totalCash) / 100.0f;
    const float roll = engine::Random::Value();
    // The bands are tested from the highest level down, so the first match is the highest one
    // exceeded; this relies on the levels rising from step 1 to step 4. With levels of, say, 10,
    // 20, 30 and 40 yuan, a balance of 25 fails the first two tests and takes ControlStep2Value.
    double rate = odds.defaultRate;
    if (cash > static_cast<float>(odds.ControlStep4Lv))
        rate = odds.ControlStep4Value;
    else if (cash > static_cast<float>(odds.ControlStep3Lv))
        rate = odds.ControlStep3Value;
    else if (cash > static_cast<float>(odds.ControlStep2Lv))
        rate = odds.ControlStep2Value;
    else if (cash > static_cast<float>(odds.ControlStep1Lv))
        rate = odds.ControlStep1Value;
    const bool hit = rate > static_cast<double>(roll);
    // From the first level up the roll is final. Below it attempts are counted, and the one that
    // reaches ControlStep1Number succeeds whatever the roll: with 3, two misses are followed by a
    // certain packet. A hit also resets the count.
    if (cash >= static_cast<float>(odds.ControlStep1Lv)) return hit;
    ++tryShowNumber;
    if (hit || tryShowNumber >= odds.ControlStep1Number) {
        tryShowNumber = 0;
        return true;
    }
    return false;
}

void SpriteManager::OnRedPacketClick(bool canOpen) {
    TryShowRedPacket(canOpen, false, "ClickRedBtn", false, RED_TYPE_RED);
}

void SpriteManager::OnTriggerRedPackage(bool ignoreChance, std::int32_t redType) {
    if (TryShowRedPacket(true, true, "ClickSpot", ignoreChance, redType)) isCurStageTriggered = true;
}

void SpriteManager::onTriggerRed(const std::any& payload) {
    if (LocalGlobalSetting::IS_DEBUG_AUTO_RUNTIME) return;
    const UI::ContextPtr top = UI::ContextManager::Instance().PeekOrNull();
    // A trigger is ignored while a red-packet screen is on top, so packets do not pile up. With no
    // view at all the cast of a null pointer yields null and the trigger goes on.
    if (dynamic_cast<const RedBaseContext*>(top.get())) return;
    auto* const* msg = std::any_cast<MsgTriggerRed*>(&payload);
    // Two separate checks: msg is null when the payload holds another type, *msg when the sender
    // stored a null pointer.
    if (!msg || !*msg) return;
    OnTriggerRedPackage((*msg)->ignoreChance, (*msg)->redType);
}

void SpriteManager::OnRedPacketDismiss(std::string_view param, bool needResume) {
    // The parameter has the form "first|second". "true|false" starts the button animation and
    // "true|true" stops it; a first part other than "true" leaves it alone. Without a bar the
    // second part is empty, so a plain "true" also stops it.
    const size_t bar = param.find('|');
    const std::string_view first = param.substr(0, bar);
    const std::string_view second =
        bar == std::string_view::npos ? std::string_view() : param.substr(bar + 1);
    SetRedPacketButtonActive(IsRedPacketWorking());
    if (first == "true") SetRedPacketButtonAnimate(second == "false");
    if (needResume) ResumeGame();
}

// ---- the button and the stage -----------------------------------------------------------------------

IRedPackageButton* SpriteManager::Button() const {
    return dynamic_cast<IRedPackageButton*>(redPackageButton.Get());
}

engine::GameObject* SpriteManager::RedPacketButtonObject() const {
    engine::Component* button = Button() ? redPackageButton.Get() : nullptr;
    return button ? &button->GetGameObject() : nullptr;
}

void SpriteManager::ShowButtonState(engine::Component* button) {
    // Null, or a component without the button interface, clears the reference, so a button
    // attached earlier is no longer updated.
    if (dynamic_cast<IRedPackageButton*>(button))
        redPackageButton = button;
    else
        redPackageButton.Reset();
    SetRedPacketButtonActive(IsRedPacketWorking());
    const MonkeyUserData& user = MonkeyUserData::Instance();
    SetRedPacketButtonText(user.GetTotalCashStr());
    SetRedPacketButtonAnimate(user.hasUnopenReward);
}

void SpriteManager::OnRedPacketResumeUi(engine::Component* button) {
    ShowButtonState(button);
    if (BlockManager::inst().isLogin) return;
    // Login needs the number configuration: if it is loaded, Init logs in now, otherwise the
    // configuration is requested first.
    if (NumberConfig::Instance().isInited)
        Init();
    else
        StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    SubscribeStartUser();
}

void SpriteManager::AttachRedPacketButton(engine::Component* button) {
    // Unlike OnRedPacketResumeUi, this starts no login; it just listens for the answer to one
    // begun elsewhere.
    ShowButtonState(button);
    if (!BlockManager::inst().isLogin) SubscribeStartUser();
}

void SpriteManager::SubscribeStartUser() {
    // Several callers may ask before the login succeeds; the flag keeps the handler registered
    // once, so one answer is handled once.
    if (_listeningStartUser) return;
    _listeningStartUser = true;
    Message::AddListener(OPERATION::START_USER_ACCOUNT, {this, &SpriteManager::OnStartUser});
}

void SpriteManager::OnStartUser(const std::any& payload) {
    if (!payload.has_value()) return;  // the request failed: stay subscribed for the next login
    // The button's visibility, amount and animation are all set again, since what it showed before
    // the login may be out of date.
    if (IsRedPacketWorking() && Button()) ShowButtonState(redPackageButton.Get());
    _listeningStartUser = false;
    Message::RemoveListener(OPERATION::START_USER_ACCOUNT, {this, &SpriteManager::OnStartUser});
}

void SpriteManager::OnBalanceAnswer(const std::any& payload) {
    // The server client has stored the answer's balance already (its listeners come first).
    if (payload.has_value()) SetRedPacketButtonText(MonkeyUserData::Instance().GetTotalCashStr());
}

void SpriteManager::OnRedPacketRefreshAmount(const std::string& amount) {
    SetRedPacketButtonText(amount);
}

void SpriteManager::SetRedPacketButtonActive(bool active) {
    if (engine::GameObject* object = RedPacketButtonObject()) object->SetActive(active);
}

void SpriteManager::SetRedPacketButtonAnimate(bool animate) {
    if (IRedPackageButton* button = Button()) button->SetAnim(animate);
}

void SpriteManager::SetRedPacketButtonText(const std::string& text) {
    if (IRedPackageButton* button = Button()) button->SetText(text);
}

void SpriteManager::OnStageStart() {
    // Set ahead of the early return below, because PauseGame and ResumeGame depend on it whether
    // or not packets are switched on.
    isStageStarted = true;
    isCurStageTriggered = false;
    if (!IsRedPacketWorking()) {
        SetRedPacketButtonActive(false);
        return;
    }
    // Each stage start is another chance to log in, so an earlier failure does not last for the
    // whole session.
    if (!BlockManager::inst().isLogin) {
        if (NumberConfig::Instance().isInited)
            Init();
        else
            StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    }
    // Follows the stored flag, so a packet left unopened in an earlier stage animates the button
    // again.
    SetRedPacketButtonAnimate(MonkeyUserData::Instance().hasUnopenReward);
}

void SpriteManager::OnStageFinish() {
    isStageStarted = false;
    isCurStageTriggered = false;
}

void SpriteManager::PauseGame() {
    // Packets can also be opened outside a stage; no pause message is sent then, and ResumeGame
    // applies the same test.
    if (!isStageStarted) {
        engine::LogWarning("red packet: no stage to pause");
        return;
    }
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
}

void SpriteManager::ResumeGame() {
    if (!isStageStarted) {
        engine::LogWarning("red packet: no stage to resume");
        return;
    }
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
}

// ---- server and rewards ------------------------------------------------------------------------------

void SpriteManager::Init() {
    // Called when the remote switch has just been read: the button follows it at once.
    SetRedPacketButtonActive(IsRedPacketWorking());
    BlockManager::inst().Login();
}

void SpriteManager::OnSwitchChanged(const std::any&) {
    SetRedPacketButtonActive(IsRedPacketWorking());
}

void SpriteManager::SendLogin(std::int32_t day) {
    BlockManager::inst().CheckIn(day);
}

void SpriteManager::RewardRedPack(std::int32_t type, float money, std::string_view source) {
    engine::LogDebug("red packet: {} yuan of kind {} from {}", money, type, source);
    // Banking adds the packet the server announced (the pending amount of a reward query) to the
    // balance at once; the balance then grows only by what that left out, so a packet that was
    // asked for first is not counted twice.
    MonkeyUserData& user = MonkeyUserData::Instance();
    // Has to be read before PerformReward: user is a reference to the shared data, so totalCash
    // changes under it and the difference is what was banked.
    const std::int32_t before = user.totalCash;
    BlockManager::inst().PerformReward(type);
    const std::int32_t banked = user.totalCash - before;
    Message::Send(MsgType::ON_GET_RED, std::any(money));
    // Rounded to the nearest fen: 0.29 yuan is 29 fen, not the 28 that truncation gives.
    const auto fen = static_cast<std::int32_t>(std::lround(static_cast<double>(money) * 100.0));
    if (BattleManager* battle = BattleManager::GetSingleton())
        battle->ChangeUserCredit(std::max(fen - banked, 0));
}

// ---- analytics ---------------------------------------------------------------------------------------

void SpriteManager::SendRedInitEvent(float total) {
    // Event parameters are one flat list of names and values in turn, so a name must be followed
    // directly by its value.
    AnalyticsTool::inst().EventBuild("RED_INIT", {"storage", total});
}

void SpriteManager::SendRedGetEvent(std::string_view source) {
    AnalyticsTool::inst().EventBuild("RED_GET", {"source", source});
}

void SpriteManager::SendRedOpenSendEvent(std::string_view source) {
    AnalyticsTool::inst().EventBuild("RED_OPEN_SEND", {"source", source});
}

void SpriteManager::SendRedOpenFinishEvent(float reward, std::string_view source, std::string_view errMsg) {
    AnalyticsTool::inst().EventBuild("RED_OPEN_FINISH", {"msg", errMsg, "reward", reward, "source", source});
}

void SpriteManager::SendRedSaveSendEvent(float reward, std::string_view source) {
    AnalyticsTool::inst().EventBuild("RED_SAVE_SEND", {"reward", reward, "source", source});
}

void SpriteManager::SendRedSaveFinishEvent(float reward, std::string_view source, std::string_view errMsg) {
    // The balance is read at the moment of sending, so the event has to follow the banking if it
    // is to report the new total.
    AnalyticsTool::inst().EventBuild(
        "RED_SAVE_FINISH",
        {"msg", errMsg, "reward", reward, "storage", MonkeyUserData::Instance().totalCash, "source", source});
}

void SpriteManager::SendRedRedrawSendEvent(std::string_view source) {
    AnalyticsTool::inst().EventBuild("RED_REDRAW_SEND", {"source", source});
}
