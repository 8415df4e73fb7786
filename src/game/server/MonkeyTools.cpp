/*
 * Formats reward amounts as display text and keeps no state.
 */
#include "game/server/MonkeyTools.h"

#include "game/config/ItemType.h"
#include "game/util/NumberFormat.h"
#include "game/util/ValueText.h"

std::string MonkeyTools::GetMoneyString(std::int32_t totalCash, bool hasFloat) {
    const float yuan = static_cast<float>(totalCash) / 100.0f;
    std::string text;
    // Below 100 fen the pattern needs its own leading zero, so 99 gives "0.99元"; from 100 up the
    // whole part supplies the digit.
    if (!hasFloat)
        NumberFormat::Append(text, yuan, "0");
    else
        NumberFormat::Append(text, yuan, totalCash < 100 ? "0.00" : ".00");
    return text + "元";
}

std::string MonkeyTools::GetItemFormatString(std::int32_t itemType, float value) {
    const std::string amount = ValueText::Of(value);
    if (itemType == static_cast<std::int32_t>(ItemType::RedPack)) return "+" + amount + "元";
    return "+" + amount;
}
