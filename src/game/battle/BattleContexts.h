#pragma once
// What the battle screens are pushed with. Every battle context derives from BattleBaseContext,
// which the back key closes without the exit question.
//
//   BattleMainContext::Push(0);           // the battle screen on the opponent tab
//   BattleGameContext::Push(opponent);    // a duel against an entry of the held group
//   BattleHistoryContext::Push();
#include <optional>

#include "game/battle/BattleUserInfo.h"
#include "game/battle/HistoryUserInfo.h"
#include "game/ui/BaseContext.h"

class BattleBaseContext : public UI::BaseContext {
public:
    using UI::BaseContext::BaseContext;
};

class BattleMainContext : public BattleBaseContext {
public:
    static constexpr int PAGE_BATTLE = 0;
    static constexpr int PAGE_REVENGE = 1;

    explicit BattleMainContext(int page) : BattleBaseContext(UI::UIType::BattleMainView), page(page) {}
    int page = PAGE_BATTLE;

    // Shows the battle screen on `page` with the view below paused.
    static void Push(int page);
};

// A duel: against an opponent of the held group (netInfo) or, to fight back, against someone who
// robbed the player (recordInfo). The context holds copies: a new group or revenge list may
// arrive while the duel runs, and the result is matched to the entry held then.
class BattleGameContext : public BattleBaseContext {
public:
    BattleGameContext() : BattleBaseContext(UI::UIType::BattleGameView) {}
    std::optional<BattleUserInfo> netInfo;
    std::optional<HistoryUserInfo> recordInfo;

    bool IsRevenge() const { return recordInfo.has_value(); }

    // Each sends the start event of its kind of battle, then shows the duel with the view below
    // paused.
    static void Push(const BattleUserInfo& netInfo);
    static void Push(const HistoryUserInfo& recordInfo);
};

class BattleHistoryContext : public BattleBaseContext {
public:
    BattleHistoryContext() : BattleBaseContext(UI::UIType::BattleHistoryView) {}
    static void Push();
};
