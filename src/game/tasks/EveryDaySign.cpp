#include "game/tasks/EveryDaySign.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/config/GameData.h"
#include "game/tasks/TaskParts.h"

using namespace task_parts;

bool EveryDaySign::ClaimedToday() {
    const auto last = GameData::ParseDate(GameData::Instance().OldDate());
    // A stored text that does not read as a date counts as never claimed.
    return last && (DateTime::Today() - *last).TotalDays() < 1.0;
}

void EveryDaySign::Start() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { AddGoldOnClick(); });
    if (ClaimedToday())
        MoveToEndAndLock(GetGameObject(), button.Get());
    else
        Announce(EVENT_SHOW_TASK_TIPS);
}

void EveryDaySign::AddGoldOnClick() {
    if (ClaimedToday()) return;  // a locked button; a second call pays nothing
    GameData& data = GameData::Instance();
    data.SetGoldNumber(data.GoldNumber() + GOLD);
    Announce(EVENT_GOLD_CHANGE);
    MoveToEndAndLock(GetGameObject(), button.Get());
    PlayTaskSound();
    Tip(TIP_CLAIMED);
    data.SetOldDate(GameData::FormatDate(DateTime::Today()));
}
