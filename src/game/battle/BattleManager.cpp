/*
 * Holds the battle record and both history lists, sends the battle requests and applies their
 * answers. Init adds the listeners and loads the record; answers then arrive as messages with a
 * typed value and are stored here, where the screens read them. Duels change cash and attempts at
 * once, without waiting for the server, and end in SaveAndNotify, which stores the record and
 * sends BATTLE_REFRESH_UI. Update watches for a change of date and, once StartHeart was called,
 * sends the heartbeat, whose answer can take cash away.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleInfos.h"
#include "game/battle/PostBattleHistory.h"
#include "game/battle/PostBattleStart.h"
#include "game/config/remote/BattleConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BasePostInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/LangProxy.h"
#include "game/ui/UIType.h"
#include "game/util/GameUtil.h"

namespace {

BasePostInfo VersionPost() {
    BasePostInfo post;
    post.version = MonkeyDefine::AppVersion();
    return post;
}

void NotifyBattleUi() {
    Message::Send(MsgType::BATTLE_REFRESH_UI);
}

}  // namespace

void BattleManager::Init() {
    // A second call must not add the listeners again, or each answer would be handled twice.
    if (_inited) return;
    _inited = true;
    Message::AddListener(OPERATION::REVENGE_INFOS, {this, &BattleManager::onRevengeInfo});
    Message::AddListener(OPERATION::BATTLE_HISTORY, {this, &BattleManager::onBattleHistory});
    Message::AddListener(OPERATION::BATTLE_INFOS, {this, &BattleManager::onBattleInfos});
    Message::AddListener(OPERATION::BATTLE_START, {this, &BattleManager::onBattleStart});
    Message::AddListener(OPERATION::BATTLE_HEART, {this, &BattleManager::onBattleHeart});
    Message::AddListener(MsgType::TOMORROW_COMMING, {this, &BattleManager::onTomorrowComming});

    _userData = BattleInfo::ReadData();
    // A stamp of -1 means never saved and is no new day. As the old stamp stays after this reset,
    // the next Update sees the date change too, unless a save came between, and tells the rest of
    // the game.
    if (_userData && _userData->lastSaveTime > 0 && !BattleInfo::IsToday(_userData->lastSaveTime)) {
        // Not saved here: the first save of the day stamps it.
        ResetForNewDay();
    }
}

BattleInfo& BattleManager::UserData() {
    // Made on first use when nothing was stored, with its counts unset until a group answer fills
    // them.
    if (!_userData) _userData.emplace();
    return *_userData;
}

void BattleManager::Update() {
    if (_userData && _userData->lastSaveTime > 0 && !BattleInfo::IsToday(_userData->lastSaveTime)) {
        // Saving moves the stamp to today, so the message goes out once per change of date.
        // Without it the condition would hold again in the next frame.
        _userData->SaveData();
        Message::Send(MsgType::TOMORROW_COMMING);
    }
    if (startHeartTimeCount) {
        const float now = GetEngine().GetTime().RealtimeSinceStartup();
        if (now - lastHeartSendTime >= static_cast<float>(heartTimeDt)) SendHeartMsg();
    }
}

void BattleManager::OnDestroy() {
    if (_inited) {
        Message::RemoveListener(OPERATION::REVENGE_INFOS, {this, &BattleManager::onRevengeInfo});
        Message::RemoveListener(OPERATION::BATTLE_HISTORY, {this, &BattleManager::onBattleHistory});
        Message::RemoveListener(OPERATION::BATTLE_INFOS, {this, &BattleManager::onBattleInfos});
        Message::RemoveListener(OPERATION::BATTLE_START, {this, &BattleManager::onBattleStart});
        Message::RemoveListener(OPERATION::BATTLE_HEART, {this, &BattleManager::onBattleHeart});
        Message::RemoveListener(MsgType::TOMORROW_COMMING, {this, &BattleManager::onTomorrowComming});
    }
    if (_userData) _userData->SaveData();
}

void BattleManager::StartHeart() {
    startHeartTimeCount = true;
    SendHeartMsg();
}

void BattleManager::SendHeartMsg() {
    // Without a token the send time is left alone, so a heartbeat that is due is tried again on
    // each Update until the player has a token.
    if (UserSetting::Token().empty()) return;
    lastHeartSendTime = GetEngine().GetTime().RealtimeSinceStartup();
    BlockManager::inst().SendHttpPost(OPERATION::BATTLE_HEART, VersionPost());
    const BattleConfig& config = BattleConfig::inst();
    // The gap to the next heartbeat is drawn anew after each send, between the two configured
    // bounds.
    heartTimeDt = engine::Random::Range(config.HEART_DT_MIN, config.HEART_DT_MAX);
}

void BattleManager::RequestBattleInfos() {
    BlockManager::inst().SendHttpPost(OPERATION::BATTLE_INFOS, VersionPost());
}

void BattleManager::RequestNewGroup() {
    // SetInfo takes over an opponent list only when none is held. Until the answer arrives HeldSig
    // gives 0.
    UserData().lastNetInfo.reset();
    RequestBattleInfos();
}

// Applies a finished robbery. The opponent may be an entry of the held group or a copy of one, and
// in both cases the held entry has to end up marked as fought.
void BattleManager::RequestBattlePlayer(BattleUserInfo& oppo) {
    oppo.hasBattle = true;
    BattleInfo& info = UserData();
    if (info.lastNetInfo) {
        auto& list = info.lastNetInfo->list;
        // Compares addresses, not names: only the very entry in the list counts as held.
        const bool held =
            std::any_of(list.begin(), list.end(), [&](const BattleUserInfo& e) { return &e == &oppo; });
        if (!held) {
            const auto match = std::find_if(list.begin(), list.end(), [&](const BattleUserInfo& e) {
                // Names may repeat in a group. If two entries are called A and the first is
                // already fought, the second is marked.
                return e.name == oppo.name && !e.hasBattle;
            });
            if (match != list.end()) match->hasBattle = true;
        }
    }
    // Only a win is paid and reported; a lost robbery just uses up an attempt.
    if (oppo.result == 1) {
        ChangeUserCredit(oppo.credit);
        PostBattleStart post;
        post.version = MonkeyDefine::AppVersion();
        post.type = BattleDefine::TYPE_FIGHT;
        post.sig = HeldSig();
        post.credit = oppo.credit;
        post.name = oppo.name;
        BlockManager::inst().SendHttpPost(OPERATION::BATTLE_START, post);
    }
    // Comes last because it saves and notifies: the stored record and the redrawn rows then
    // include the fought mark set above.
    ReduceBattleCnt();
}

// Unlike a robbery, fighting back is reported whether won or lost, a loss with credit 0. Cash
// changes only on a win, while the attempt is used up either way.
void BattleManager::RequestRevengePlayer(HistoryUserInfo& oppo) {
    const bool won = oppo.backResult == 1;
    if (won) ChangeUserCredit(oppo.backCredit);
    oppo.type = BattleDefine::TYPE_FIGHT_BACK;
    PostBattleStart post;
    post.version = MonkeyDefine::AppVersion();
    post.type = BattleDefine::TYPE_FIGHT_BACK;
    post.sig = HeldSig();
    post.credit = won ? oppo.backCredit : 0;
    post.name = oppo.name;
    BlockManager::inst().SendHttpPost(OPERATION::BATTLE_START, post);
    ReduceBattleCnt();
}

void BattleManager::RequestHistory(bool isRevenge) {
    PostBattleHistory post;
    post.version = MonkeyDefine::AppVersion();
    post.type = isRevenge ? 1 : 0;
    // The operation also decides where the answer goes: REVENGE_INFOS reaches onRevengeInfo,
    // BATTLE_HISTORY reaches onBattleHistory.
    BlockManager::inst().SendHttpPost(isRevenge ? OPERATION::REVENGE_INFOS : OPERATION::BATTLE_HISTORY, post);
}

bool BattleManager::HasBattleCnt(bool hasTips) {
    // An unset count (-1) is treated as no attempts left.
    const bool has = UserData().leftBattleCnt > 0;
    if (!has && hasTips) UI::ContextManager::PushTip(TIP_NO_BATTLE_CNT, TIP_SECONDS);
    return has;
}

void BattleManager::ReduceBattleCnt() {
    UserData().leftBattleCnt -= 1;
    SaveAndNotify();
}

void BattleManager::AddBattleCnt() {
    BattleInfo& info = UserData();
    // Checked here too, since time passes between the button press and the reward that calls this.
    if (info.leftAddCnt <= 0) return;
    info.leftAddCnt -= 1;
    info.leftBattleCnt += 1;
    info.lastAddCntTime = GameUtil::Time::GetMillisecondsByUtcNow();
    SaveAndNotify();
}

// Zero or less means no wait. If the last extra was bought at 1000000 and the configured wait is
// 1200000, a clock of 1445000 leaves 755000 ms, shown as "12:35". A record that never bought one
// has time 0, which lies long past.
std::int64_t BattleManager::AddCntLeftMs() {
    return UserData().lastAddCntTime + BattleConfig::inst().changeGroupTimeDt -
           GameUtil::Time::GetMillisecondsByUtcNow();
}

std::string BattleManager::GetAddCntLeftTime() {
    const std::int64_t left = AddCntLeftMs();
    // Empty text stands for no wait, which CanAddCnt relies on. In the last second the text is
    // "00:00", not empty, so the wait still holds.
    if (left <= 0) return {};
    const std::int64_t minutes = (left / 60000) % 60;
    const std::int64_t seconds = (left / 1000) % 60;
    return GameUtil::Format("{0:00}:{1:00}", minutes, seconds);
}

bool BattleManager::CanAddCnt() {
    return GetAddCntLeftTime().empty();
}

// Takes a difference in fen, negative for a loss, whereas UpdateUserCredit takes the new total.
void BattleManager::ChangeUserCredit(std::int32_t credit) {
    UpdateUserCredit(MonkeyUserData::Instance().totalCash + credit);
}

void BattleManager::UpdateUserCredit(std::int32_t credit) {
    MonkeyUserData& user = MonkeyUserData::Instance();
    user.totalCash = credit;
    // The balance is already changed at this point; without a SpriteManager only the display is
    // not refreshed.
    if (SpriteManager* sprites = SpriteManager::GetSingleton())
        sprites->OnRedPacketRefreshAmount(user.GetTotalCashStr());
}

void BattleManager::NotifyBattle(const BattleHeart& msg) {
    SendOpenBattleNotify();
    const std::string value = MonkeyTools::GetMoneyString(msg.credit, true);
    LangProxy* lang = LangProxy::Instance();
    const std::string text =
        lang ? lang->getText("LB_BATTLE_NOTIFY", {{"name", msg.name}, {"value", value}}) : "LB_BATTLE_NOTIFY";
    UI::DialogContext::PushDialog(NOTIFY_TITLE, text, Action<>([] {
                                      // The hook is looked up when the dialog's action runs, not
                                      // when the dialog is pushed, and may be unset.
                                      if (OpenBattleMain) OpenBattleMain();
                                  }),
                                  {}, false, &UI::UIType::BattleNotifyView);
}

// Builds the event name from kind and status: a won revenge gives "BATTLE_REVENGE_WIN", and status
// 2 in a robbery gives "BATTLE_NORMAL_2".
void BattleManager::SendBattleStatus(bool isRevenge, std::int32_t status) {
    std::string name = isRevenge ? "BATTLE_REVENGE_" : "BATTLE_NORMAL_";
    switch (status) {
        case -1:
            name += "START";
            break;
        case 0:
            name += "LOSS";
            break;
        case 1:
            name += "WIN";
            break;
        default:
            name += std::to_string(status);
            break;
    }
    AnalyticsTool::inst().EventBuild(name);
}

void BattleManager::SendOpenBattleMain() {
    AnalyticsTool::inst().EventBuild("OPEN_BATTLE_MAIN");
}

void BattleManager::SendOpenBattleGame() {
    AnalyticsTool::inst().EventBuild("OPEN_BATTLE_MAIN");
}

void BattleManager::SendOpenBattleNotify() {
    AnalyticsTool::inst().EventBuild("OPEN_BATTLE_NOTIFY");
}

void BattleManager::onRevengeInfo(const std::any& obj) {
    // The pointer form of any_cast gives null for an empty message or another type; the list held
    // so far is then kept.
    const auto* infos = std::any_cast<HistoryInfos>(&obj);
    if (!infos) return;
    revengeHistorys = *infos;
    auto& list = revengeHistorys->list;
    if (list.size() >= 2)
        std::stable_sort(list.begin(), list.end(),
                         [](const HistoryUserInfo& a, const HistoryUserInfo& b) { return a.time < b.time; });
}

void BattleManager::onBattleHistory(const std::any& obj) {
    const auto* infos = std::any_cast<HistoryInfos>(&obj);
    if (!infos) return;
    battleHistorys = *infos;
    auto& list = battleHistorys->list;
    std::stable_sort(list.begin(), list.end(),
                     [](const HistoryUserInfo& a, const HistoryUserInfo& b) { return a.time < b.time; });
}

void BattleManager::onBattleInfos(const std::any& obj) {
    const auto* infos = std::any_cast<BattleInfos>(&obj);
    if (!infos) return;
    // SetInfo also saves. No refresh message is sent from here, as BattleMainView listens for this
    // answer itself.
    UserData().SetInfo(*infos);
}

// Nothing is left to apply: cash and attempts were changed when the report was sent.
void BattleManager::onBattleStart(const std::any&) {}

void BattleManager::onBattleHeart(const std::any& obj) {
    const auto* heart = std::any_cast<BattleHeart>(&obj);
    if (!heart || heart->status != BattleDefine::STATUS_DELETED) return;
    // The heartbeat gives the loss as a positive amount, so it is negated: 150 fen lost turns 1000
    // into 850.
    if (heart->credit != 0) ChangeUserCredit(-heart->credit);
    NotifyBattle(*heart);
}

void BattleManager::onTomorrowComming(const std::any&) {
    ResetForNewDay();
}

void BattleManager::SaveAndNotify() {
    UserData().SaveData();
    NotifyBattleUi();
}

void BattleManager::ResetForNewDay() {
    BattleInfo& info = UserData();
    info.leftBattleCnt = info.MaxBattleCnt;
    info.leftAddCnt = info.MaxAddCnt;
    // Sent while the old group is still held, so that BattleMainView redraws its rows along with
    // the new counts; once the group is dropped its RefreshUI returns early.
    NotifyBattleUi();
    info.lastNetInfo.reset();
}

std::int64_t BattleManager::HeldSig() {
    const BattleInfo& info = UserData();
    return info.lastNetInfo ? info.lastNetInfo->sig : 0;
}
