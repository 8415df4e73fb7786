/*
 * Runs the duel screen: a cursor swings between two halves until the player presses stop, then the
 * outcome is shown and reported. OnEnter copies the opponent out of the context and starts the
 * cursor; OnStopClick halts it, sets win and starts a timer; SendResult then passes the battle to
 * BattleManager, closes the duel and opens the win or loss dialog. The Push functions fill either
 * netInfo or recordInfo, and recordInfo goes first where both are tested.
 */
#include "game/battle/BattleGameView.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRows.h"
#include "game/server/MonkeyTools.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

// The entry of the revenge list held now that matches the duel's copy (a list that arrived during
// the duel holds other objects); null when it is gone.
HistoryUserInfo* HeldRevengeEntry(BattleManager& battle, const HistoryUserInfo& copy) {
    if (!battle.revengeHistorys) return nullptr;
    for (HistoryUserInfo& entry : battle.revengeHistorys->list) {
        // Name, time and type together serve as the identity, since entries of a new list have
        // other addresses; the first match is taken.
        if (entry.name == copy.name && entry.time == copy.time && entry.type == copy.type) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string BattleGameView::WinContent(std::int32_t credit) {
    return "+" + MonkeyTools::GetMoneyString(credit, true);
}

void BattleGameView::OnInit() {
    BaseView::OnInit();
    // Remembered here because the swing moves the cursor, and StartCursor has to put it back for
    // the next duel.
    if (engine::GameObject* c = cursor.Get()) originPos = c->rectTransform.anchoredPosition;
    if (engine::Button* stop = btnPause.Get()) stop->onClick.AddListener([this] { OnStopClick(); });
}

void BattleGameView::OnDestroy() {
    seq.Kill();
    _resultTimer.Cancel();
}

void BattleGameView::OnEnter(const UI::ContextPtr& context) {
    mContext = context;
    BaseView::OnEnter(context);
    const auto* duel = dynamic_cast<const BattleGameContext*>(context.get());
    netInfo = duel ? duel->netInfo : std::nullopt;
    recordInfo = duel ? duel->recordInfo : std::nullopt;
    SetActive(true);
    // OnStopClick leaves the button disabled, so it has to be enabled again for each duel.
    if (engine::Button* stop = btnPause.Get()) stop->SetInteractable(true);
    BattleManager& battle = *BattleManager::GetSingleton();
    // Without a held group the player's battle name is not known: the label stays empty.
    const auto& group = battle.UserData().lastNetInfo;
    SetLabel(nameLeft, group ? group->id : std::string());
    const std::string opponent = recordInfo ? recordInfo->name : netInfo ? netInfo->name : std::string();
    SetLabel(nameRight, opponent);
    battle_rows::ShowAvatar(avatarRight, opponent);
    StartCursor();
    BattleManager::SendOpenBattleGame();
}

void BattleGameView::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    seq.Kill();
    SetActive(false);
}

float BattleGameView::RightWidth() const {
    const engine::GameObject* half = rightImg.Get();
    return half ? half->rectTransform.sizeDelta.x : 0.0f;
}

float BattleGameView::LeftWidth() const {
    const engine::GameObject* half = leftImg.Get();
    return half ? half->rectTransform.sizeDelta.x : 0.0f;
}

void BattleGameView::SetCursorX(float x) {
    if (engine::GameObject* c = cursor.Get()) c->rectTransform.anchoredPosition.x = x;
}

void BattleGameView::StartCursor() {
    seq.Kill();
    engine::GameObject* c = cursor.Get();
    if (!c) return;
    c->rectTransform.anchoredPosition = originPos;
    engine::TweenManager& tweens = GetEngine().Tweens();
    // The tween functions hold a Ref and not the bare pointer: once the cursor object is gone, the
    // getter gives 0 and the setter does nothing.
    engine::Ref<engine::GameObject> moved(c);
    auto getX = [moved] { return moved ? moved->rectTransform.anchoredPosition.x : 0.0f; };
    auto setX = [moved](float x) {
        if (moved) moved->rectTransform.anchoredPosition.x = x;
    };
    seq = tweens.NewSequence();
    // One swing takes 0.05 + 0.1 + 0.05 = 0.2 seconds. With halves 300 wide and a start at 0, x
    // goes 0, 300, -300, 0, so the end meets the start and the loop does not jump.
    seq.Append(tweens.To(getX, setX, RightWidth(), 0.05f))
        .Append(tweens.To(getX, setX, -LeftWidth(), 0.1f))
        .Append(tweens.To(getX, setX, 0.0f, 0.05f));
    seq.SetLoops(-1).SetTarget(c);
}

void BattleGameView::OnStopClick() {
    engine::Button* stop = btnPause.Get();
    if (stop && !stop->Interactable()) return;
    if (stop) stop->SetInteractable(false);
    seq.Kill();
    // The moment of the press does not decide the outcome: it came with the entry, where 1 is a
    // win and any other value a loss. The cursor is then set at a random spot in the matching
    // half, right for a win and left for a loss.
    win = recordInfo ? recordInfo->backResult == 1 : (netInfo && netInfo->result == 1);
    SetCursorX(win ? engine::Random::Range(0.0f, RightWidth()) : engine::Random::Range(-LeftWidth(), 0.0f));
    _resultTimer.Cancel();
    engine::Ref<BattleGameView> self(this);
    _resultTimer = GetEngine().GetScheduler().After(RESULT_DELAY, [self] {
        if (BattleGameView* view = self.Get()) view->SendResult();
    });
}

void BattleGameView::SendResult() {
    BattleManager& battle = *BattleManager::GetSingleton();
    const bool revenge = recordInfo.has_value();
    std::int32_t won = 0;
    if (revenge) {
        won = recordInfo->backCredit;
        HistoryUserInfo* held = HeldRevengeEntry(battle, *recordInfo);
        // The manager is given its own entry while that is still in the list, so a change made
        // through the reference reaches the held list; otherwise the duel's copy is used.
        battle.RequestRevengePlayer(held ? *held : *recordInfo);
    } else if (netInfo) {
        won = netInfo->credit;
        battle.RequestBattlePlayer(*netInfo);
    }
    // The duel closes first (the battle screen below stays paused): closed after the dialog has
    // opened, it would resume the dialog and cut its enter animation short, leaving it unseen.
    UI::ContextManager::Instance().Pop(UI::UIType::BattleGameView, false);
    if (win)
        UI::DialogContext::PushDialog("", WinContent(won), {}, {}, false, &UI::UIType::BattleWinView);
    else
        UI::DialogContext::PushDialog("", LOSS_CONTENT, {}, {}, false, &UI::UIType::BattleFailedView);
    BattleManager::SendBattleStatus(revenge, win ? 1 : 0);
}
