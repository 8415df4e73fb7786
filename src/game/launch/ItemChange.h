#pragma once
// One item's part of a change of several items at once (a prize, a reward box).
#include "game/config/ItemType.h"

struct ItemChange {
    ItemType itemType = ItemType::NONE;
    float addValue = 0.0f;
    float oldValue = 0.0f;
};
