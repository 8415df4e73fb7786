/*
 * Builds the context for each battle screen and hands it to the ContextManager.
 */
#include "game/battle/BattleContexts.h"

#include <memory>

#include "game/battle/BattleManager.h"
#include "game/ui/ContextManager.h"

void BattleMainContext::Push(int page) {
    UI::ContextManager::PushContext(std::make_shared<BattleMainContext>(page), true);
}

void BattleGameContext::Push(const BattleUserInfo& netInfo) {
    // The -1 stands for a duel without a result yet; BattleGameView makes the same call with 1 or
    // 0 at the end. It comes before the push, so the start precedes what the opening view sends.
    BattleManager::SendBattleStatus(false, -1);
    auto context = std::make_shared<BattleGameContext>();
    context->netInfo = netInfo;
    UI::ContextManager::PushContext(context, true);
}

void BattleGameContext::Push(const HistoryUserInfo& recordInfo) {
    BattleManager::SendBattleStatus(true, -1);
    auto context = std::make_shared<BattleGameContext>();
    context->recordInfo = recordInfo;
    UI::ContextManager::PushContext(context, true);
}

void BattleHistoryContext::Push() {
    UI::ContextManager::PushContext(std::make_shared<BattleHistoryContext>(), true);
}
