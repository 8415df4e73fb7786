#pragma once
// One reward waiting for its pop-up in the run-state manager's queue.
#include <vector>

#include "game/config/ItemType.h"
#include "game/launch/ItemChange.h"

struct WaitReward {
    ItemType itemType = ItemType::NONE;
    float addValue = 0.0f;
    std::vector<ItemChange> items;  // empty for a single-item reward
};
