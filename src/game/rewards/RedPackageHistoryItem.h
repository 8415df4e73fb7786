#pragma once
// One row of the cash-out history: order number, date of the cash-out and the amount.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/server/RedrawHistoryData.h"
#include "game/ui/LocalizedText.h"

class RedPackageHistoryItem : public engine::Behaviour {
public:
    engine::Ref<UI::LocalizedText> orderTxt;  // "订单号：%id%"
    engine::Ref<UI::LocalizedText> dateTxt;   // "日期：%date%"
    engine::Ref<engine::Text> valueTxt;

    // Every row shows the account's cash-out amount: the server's records have none.
    void SetInfo(const RedrawHistoryData& data);
    // bonusT as "yyyy/MM/dd HH:mm:ss", read as milliseconds after 1970-01-01 00:00, no zone shift.
    static std::string DateText(std::int64_t bonusT);
};
