/*
 * Draws the battle screen from what BattleManager holds, and turns toggles and buttons into
 * requests to it. Answers are only checked for having a value; the Refresh methods then read the
 * manager's record and revenge list. Listeners for answers are added with a request and removed at
 * the first answer, at exit or at destruction, while the two subscriptions made in OnInit last
 * until OnDestroy. isShowed separates a tab switch on the open screen from the toggles being set
 * by OnEnter.
 */
#include "game/battle/BattleMainView.h"

#include <algorithm>
#include <any>

#include "game/ads/AdTool.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleListRule.h"
#include "game/battle/BattleManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/quiz/GameManager.h"
#include "game/server/OPERATION.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {

// Dereferences the singleton unchecked, so the manager must exist whenever this view runs, its
// Update included.
BattleManager& Battle() {
    return *BattleManager::GetSingleton();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ScrollRect>& list, bool shown) {
    if (engine::ScrollRect* l = list.Get()) l->GetGameObject().SetActive(shown);
}

// Reads the object's own active flag, not whether its parents are active; a missing object counts
// as hidden.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

}  // namespace

// ---- set-up and lifecycle -------------------------------------------------------------------------

void BattleMainView::OnInit() {
    AnimateView::OnInit();
    if (engine::Toggle* toggle = tgBattle.Get())
        toggle->onValueChanged.AddListener([this](bool on) { OnBattleToggle(on); });
    if (engine::Toggle* toggle = tgRevenge.Get())
        toggle->onValueChanged.AddListener([this](bool on) { OnRevengeToggle(on); });
    if (engine::Button* button = btnChange.Get()) button->onClick.AddListener([this] { OnChangeClick(); });
    if (engine::Button* button = btnAddCnt.Get()) button->onClick.AddListener([this] { OnAddCntClick(); });
    if (engine::Button* button = btnHistory.Get()) button->onClick.AddListener([this] { OnHistoryClick(); });
    Message::AddListener(MsgType::BATTLE_REFRESH_UI, {this, &BattleMainView::onRefreshUI});
    Message::AddListener(MsgType::TOMORROW_COMMING, {this, &BattleMainView::onTomorrowComming});
    _subscribed = true;
}

void BattleMainView::OnDestroy() {
    if (_subscribed) {
        Message::RemoveListener(MsgType::BATTLE_REFRESH_UI, {this, &BattleMainView::onRefreshUI});
        Message::RemoveListener(MsgType::TOMORROW_COMMING, {this, &BattleMainView::onTomorrowComming});
        _subscribed = false;
    }
    StopWaitingForGroup();
    StopWaitingForRevenge();
}

void BattleMainView::OnEnter(const UI::ContextPtr& context) {
    // A null context, or one of another type, opens the battle tab.
    const auto* main = dynamic_cast<const BattleMainContext*>(context.get());
    const int page = main ? main->page : BattleMainContext::PAGE_BATTLE;
    SetActive(true);
    RefreshListUI(page);
    if (page == BattleMainContext::PAGE_REVENGE)
        SendHistoryCmd(true);
    else
        SendRefreshCmd(false);
    // The toggles follow the tab shown; their handlers see the screen as not yet shown, so they
    // ask for nothing more.
    if (engine::Toggle* toggle = tgBattle.Get()) toggle->SetIsOn(page != BattleMainContext::PAGE_REVENGE);
    if (engine::Toggle* toggle = tgRevenge.Get()) toggle->SetIsOn(page == BattleMainContext::PAGE_REVENGE);
    isShowed = true;
    RefreshInfo();
    RefreshUI();
    RefreshHistory();
    // Forgets the wait last written, so that RefreshAddCnt writes a running wait anew on entry.
    _shownWaitSeconds = -1;
    RefreshAddCnt();
    BattleManager::SendOpenBattleMain();
    AnimateView::OnEnter(context);
    if (GameManager* game = GameManager::Instance()) game->PauseMusic(true);
}

void BattleMainView::OnExit(const UI::ContextPtr& context) {
    StopWaitingForRevenge();
    StopWaitingForGroup();
    // Cleared before the exit animation starts, since OnExitAnimateEnd hides the object only while
    // this is false.
    isShowed = false;
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
    AnimateView::OnExit(context);
    if (GameManager* game = GameManager::Instance()) game->PlayMusic(true);
}

void BattleMainView::OnExitAnimateEnd(const UI::ContextPtr&) {
    // Entered again while the exit animation played: stay.
    if (!isShowed) SetActive(false);
}

void BattleMainView::Update() {
    RefreshAddCnt();
}

// ---- buttons and tabs -----------------------------------------------------------------------------

void BattleMainView::OnBattleToggle(bool isOn) {
    // The test must come before SetShown, which would make the group count as shown. A request
    // goes out only when the tab changes from hidden to shown, not when a toggle reports on a
    // second time.
    if (isOn && !IsShown(battleGroup) && isShowed) SendRefreshCmd(false);
    SetShown(battleGroup, isOn);
    SetShown(battleList, isOn);
}

void BattleMainView::OnRevengeToggle(bool isOn) {
    if (isOn && !IsShown(historyGroup) && isShowed) SendHistoryCmd(true);
    SetShown(historyGroup, isOn);
    SetShown(recordList, isOn);
}

// Runs onReward only through a shown video. When none is ready, one is requested and the click
// ends there; the player has to press again.
void BattleMainView::WatchVideoThen(Action<> onReward) {
    AdTool& ads = AdTool::inst();
    if (!ads.IsRewardAvaiable(true)) {
        ads.RequestReward(VIDEO_SOURCE);
        return;
    }
    ads.ShowVideo(VIDEO_SOURCE, std::move(onReward), {}, {}, {}, true);
}

void BattleMainView::OnChangeClick() {
    // The reward may come after the view is gone, so the callback holds a Ref and looks the view
    // up again instead of keeping this.
    engine::Ref<BattleMainView> self(this);
    WatchVideoThen(Action<>([self] {
        if (BattleMainView* view = self.Get()) view->SendRefreshCmd(true);
    }));
}

void BattleMainView::OnAddCntClick() {
    // Asked before the video, so that nobody watches one for nothing. An unset count (-1) is
    // refused as well.
    if (Battle().UserData().leftAddCnt <= 0) {
        UI::ContextManager::PushTip(TIP_NO_ADD_CNT, TIP_SECONDS);
        return;
    }
    // Goes to the manager and not through the view, so the attempt is added even if this screen
    // has been destroyed meanwhile. AddBattleCnt checks the count once more.
    WatchVideoThen(Action<>([] {
        if (BattleManager* battle = BattleManager::GetSingleton()) battle->AddBattleCnt();
    }));
}

void BattleMainView::OnHistoryClick() {
    BattleHistoryContext::Push();
}

// ---- requests and answers -------------------------------------------------------------------------

void BattleMainView::SendRefreshCmd(bool isChange) {
    // One listener serves all requests under way, and the first answer removes it.
    if (!_waitingGroup) {
        Message::AddListener(OPERATION::BATTLE_INFOS, {this, &BattleMainView::OnBattleInfo});
        _waitingGroup = true;
    }
    // A change has to drop the held group first, because BattleInfo::SetInfo keeps the opponents
    // of a held group and takes only the new signature. The plain request therefore brings new
    // opponents only when no group is held.
    if (isChange)
        Battle().RequestNewGroup();
    else
        Battle().RequestBattleInfos();
}

void BattleMainView::SendHistoryCmd(bool isRevenge) {
    Battle().RequestHistory(isRevenge);
    // Only the revenge list is awaited here; the answer to a plain history request has its own
    // operation, which BattleHistoryView listens for.
    if (isRevenge && !_waitingRevenge) {
        Message::AddListener(OPERATION::REVENGE_INFOS, {this, &BattleMainView::OnRevengeInfo});
        _waitingRevenge = true;
    }
}

void BattleMainView::StopWaitingForGroup() {
    if (!_waitingGroup) return;
    Message::RemoveListener(OPERATION::BATTLE_INFOS, {this, &BattleMainView::OnBattleInfo});
    _waitingGroup = false;
}

void BattleMainView::StopWaitingForRevenge() {
    if (!_waitingRevenge) return;
    Message::RemoveListener(OPERATION::REVENGE_INFOS, {this, &BattleMainView::OnRevengeInfo});
    _waitingRevenge = false;
}

void BattleMainView::OnBattleInfo(const std::any& obj) {
    StopWaitingForGroup();
    if (obj.has_value()) RefreshUI();
}

void BattleMainView::OnRevengeInfo(const std::any& obj) {
    StopWaitingForRevenge();
    if (obj.has_value()) RefreshHistory();
}

void BattleMainView::onRefreshUI(const std::any&) {
    RefreshInfo();
    RefreshUI();
    RefreshHistory();
}

void BattleMainView::onTomorrowComming(const std::any&) {
    // Asks for a change, not a plain refresh, so yesterday's opponents are dropped even if this
    // runs before the manager's own handler for the new day.
    SendRefreshCmd(true);
}

// ---- what the screen shows ------------------------------------------------------------------------

void BattleMainView::RefreshListUI(int page) {
    const bool revenge = page == BattleMainContext::PAGE_REVENGE;
    SetShown(battleGroup, !revenge);
    SetShown(battleList, !revenge);
    SetShown(historyGroup, revenge);
    SetShown(recordList, revenge);
}

void BattleMainView::ShowCount(const engine::Ref<engine::Text>& label) {
    // Counts are unset (-1) until the first group answer of an install: shown as none left.
    const std::int32_t left = std::max(0, Battle().UserData().leftBattleCnt);
    if (engine::Text* text = label.Get()) text->SetText(GameUtil::Format(LangProxy::Shown(COUNT_TEXT), left));
}

void BattleMainView::RefreshInfo() {
    ShowCount(battleCnt);
    // Both tabs show the same number, since robbing and fighting back use up the same attempts.
    ShowCount(historyTxt);
}

engine::GameObject* BattleMainView::ListContent(const engine::Ref<engine::ScrollRect>& list) const {
    const engine::ScrollRect* scroll = list.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

void BattleMainView::RefreshUI() {
    BattleInfo& info = Battle().UserData();
    // While no group is held, as between RequestNewGroup and its answer, the old rows stay on
    // screen.
    if (!info.lastNetInfo) return;
    ShowCount(battleCnt);
    engine::GameObject* content = ListContent(battleList);
    battle_list::FillRows(
        battleItemList, info.lastNetInfo->list,
        [&](std::size_t i) { return battle_list::MakeRow<BattleItem>(battleItemTemplate, content, i); },
        [](BattleItem& row, const BattleUserInfo& entry) { row.SetData(entry); });
}

void BattleMainView::RefreshHistory() {
    const auto& revenge = Battle().revengeHistorys;
    // Until a first revenge list has arrived there is nothing to draw. Later ones replace it
    // whole, and FillRows hides the rows left over when the new list is shorter.
    if (!revenge) return;
    RefreshInfo();
    engine::GameObject* content = ListContent(recordList);
    battle_list::FillRows(
        revengeItemList, revenge->list,
        [&](std::size_t i) { return battle_list::MakeRow<RevengeItem>(revengeItemTemplate, content, i); },
        [](RevengeItem& row, const HistoryUserInfo& entry) { row.SetData(entry); });
}

// Called each frame, so the button unlocks by itself when the wait runs out.
void BattleMainView::RefreshAddCnt() {
    const std::int64_t leftMs = Battle().AddCntLeftMs();
    const bool can = leftMs <= 0;
    // The disabled button is what enforces the wait on this screen: OnAddCntClick looks only at
    // the count of extras left.
    if (engine::Button* button = btnAddCnt.Get()) button->SetInteractable(can);
    SetShown(btnAddCntTitle, can);
    engine::Text* wait = addTimeTxt.Get();
    if (!wait) return;
    wait->GetGameObject().SetActive(!can);
    // The text changes once a second; only then is it made anew.
    const std::int64_t seconds = can ? -1 : leftMs / 1000;
    // 754999 ms down to 754000 ms all give 754, so "12:34" is written once for that second. When
    // the wait is over the value is -1, which no running wait can equal, so the next wait is
    // written from its first frame.
    if (seconds == _shownWaitSeconds) return;
    _shownWaitSeconds = seconds;
    if (!can) wait->SetText(Battle().GetAddCntLeftTime());
}
