/*
 * Draws the history from BattleManager's battleHistorys, not from the message that announces it.
 * OnEnter shows the list already held and sends a request; the answer makes OnHistoryInfo draw
 * again. The listener lives from the request until the exit or the destruction of the view.
 */
#include "game/battle/BattleHistoryView.h"

#include <string>

#include "game/battle/BattleListRule.h"
#include "game/battle/BattleManager.h"
#include "game/launch/Message.h"
#include "game/server/OPERATION.h"
#include "game/ui/LangProxy.h"

void BattleHistoryView::OnEnter(const UI::ContextPtr& context) {
    _shown = true;
    SetActive(true);
    AnimateView::OnEnter(context);
    RefreshHistory();  // the list of an earlier visit until the new one arrives
    SendHistoryCmd(false);
}

void BattleHistoryView::OnExit(const UI::ContextPtr& context) {
    _shown = false;
    AnimateView::OnExit(context);
    StopListening();
}

void BattleHistoryView::OnExitAnimateEnd(const UI::ContextPtr&) {
    // If the screen was entered again while its exit animation played, _shown is true by now and
    // the object stays active.
    if (!_shown) SetActive(false);
}

void BattleHistoryView::OnDestroy() {
    StopListening();
}

void BattleHistoryView::SendHistoryCmd(bool isRevenge) {
    BattleManager::GetSingleton()->RequestHistory(isRevenge);
    // Several requests share one listener; the flag keeps a second from being added and lets
    // StopListening run twice without harm.
    if (!_listening) {
        Message::AddListener(OPERATION::BATTLE_HISTORY, {this, &BattleHistoryView::OnHistoryInfo});
        _listening = true;
    }
}

void BattleHistoryView::StopListening() {
    if (!_listening) return;
    Message::RemoveListener(OPERATION::BATTLE_HISTORY, {this, &BattleHistoryView::OnHistoryInfo});
    _listening = false;
}

void BattleHistoryView::OnHistoryInfo(const std::any& obj) {
    // An answer without a value leaves the rows as they were.
    if (obj.has_value()) RefreshHistory();
}

void BattleHistoryView::RefreshHistory() {
    const auto& history = BattleManager::GetSingleton()->battleHistorys;
    if (!history) return;
    if (engine::Text* text = historyTxt.Get()) {
        LangProxy* lang = LangProxy::Instance();
        const std::string count = std::to_string(history->totalBattle);
        text->SetText(lang ? lang->getText(SUCCESS_CNT_KEY, {{"cnt1", count}}) : SUCCESS_CNT_KEY);
    }
    engine::ScrollRect* list = recordList.Get();
    engine::GameObject* content = list ? list->content.Get() : nullptr;
    // With no list content MakeRow returns null: no rows are added, but those already made are
    // still filled.
    battle_list::FillRows(
        battleItemList, history->list,
        [&](std::size_t i) { return battle_list::MakeRow<HistoryItem>(historyItemTemplate, content, i); },
        [](HistoryItem& row, const HistoryUserInfo& entry) { row.SetData(entry); });
}
