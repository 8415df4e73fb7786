#pragma once
// The reward pop-up's context: one item and its amount, or several items at once, and what to do
// once the pop-up has gone (the run-state manager's queue shows its next reward then).
#include <vector>

#include "game/config/ItemType.h"
#include "game/launch/ItemChange.h"
#include "game/launch/WaitReward.h"
#include "game/ui/BaseContext.h"
#include "game/util/Action.h"

class RewardContext : public UI::BaseContext {
public:
    RewardContext(std::vector<ItemChange> items, Action<> onClose);
    RewardContext(ItemType itemType, float addValue, Action<> onClose);

    ItemType itemType = ItemType::NONE;
    float addValue = 0.0f;
    std::vector<ItemChange> items;  // several items; empty for the single form
    Action<> onClose;

    // Pushes the pop-up for a queued reward with the view below paused; the run-state manager's
    // queue shows its rewards through this.
    static void Show(const WaitReward& reward, Action<> onClose);
};
