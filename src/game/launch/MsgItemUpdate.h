#pragma once
// Posted under ITEM_CHANGE whenever item counts change; the run-state manager queues the ones
// marked isPopup for the reward pop-up.
#include <cstdint>
#include <vector>

#include "game/config/ItemType.h"
#include "game/launch/ItemChange.h"
#include "game/launch/MsgBase.h"

class MsgItemUpdate : public MsgBase<MsgItemUpdate> {
public:
    std::int32_t oldValue = 0;
    std::int32_t addValue = 0;
    ItemType itemType = ItemType::NONE;
    bool isPopup = true;
    std::vector<ItemChange> items;  // set by the several-items form only

    // One item changed: the four fields are set and `items` emptied.
    static void Send(std::int32_t addValue, std::int32_t oldValue, ItemType itemType, bool isPopup);
    // Several items changed: `items` and `isPopup` are set; the single-item fields read 0, 0, NONE.
    static void Send(std::vector<ItemChange> items, bool isPopup);
};
