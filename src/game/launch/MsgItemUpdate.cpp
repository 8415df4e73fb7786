/*
 * Fills the one shared item message and posts it; each form also resets the fields that only the
 * other form sets, or listeners would read leftovers from an earlier post.
 */
#include "game/launch/MsgItemUpdate.h"

#include <utility>

void MsgItemUpdate::Send(std::int32_t addValue, std::int32_t oldValue, ItemType itemType, bool isPopup) {
    MsgItemUpdate& msg = inst();
    msg.addValue = addValue;
    msg.oldValue = oldValue;
    msg.itemType = itemType;
    msg.isPopup = isPopup;
    msg.items.clear();
    // Qualified because the static Send overloads here hide the base's Send.
    msg.MsgBase::Send(MsgType::ITEM_CHANGE);
}

void MsgItemUpdate::Send(std::vector<ItemChange> items, bool isPopup) {
    MsgItemUpdate& msg = inst();
    msg.items = std::move(items);
    msg.isPopup = isPopup;
    msg.oldValue = 0;
    msg.addValue = 0;
    msg.itemType = ItemType::NONE;
    msg.MsgBase::Send(MsgType::ITEM_CHANGE);
}
