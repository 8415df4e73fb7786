/*
 * Fills one history row: the order number and date come from the server record and go into
 * localized templates, while the amount comes from the account data.
 */
#include "game/rewards/RedPackageHistoryItem.h"

#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/util/DateTime.h"

namespace {
// Milliseconds within the range the calendar holds, so a wild record cannot throw.
constexpr std::int64_t MAX_BONUS_MS = (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / 10'000;
}  // namespace

std::string RedPackageHistoryItem::DateText(std::int64_t bonusT) {
    const std::int64_t ms = bonusT < 0 ? 0 : (bonusT > MAX_BONUS_MS ? MAX_BONUS_MS : bonusT);
    // A tick is 100 ns, so a millisecond is 10,000 of them: a bonusT of 1000 gives 1970/01/01
    // 00:00:01, and a negative one gives the epoch itself.
    return DateTime(DateTime::UNIX_EPOCH_TICKS + ms * 10'000).ToString("yyyy/MM/dd HH:mm:ss");
}

void RedPackageHistoryItem::SetInfo(const RedrawHistoryData& data) {
    if (UI::LocalizedText* order = orderTxt.Get()) {
        order->replaces.Set("id", data.redrawM);
        order->SetupTextID("订单号：%id%");
    }
    if (UI::LocalizedText* date = dateTxt.Get()) {
        date->replaces.Set("date", DateText(data.bonusT));
        date->SetupTextID("日期：%date%");
    }
    if (engine::Text* value = valueTxt.Get())
        value->text = MonkeyTools::GetMoneyString(MonkeyUserData::Instance().redrawCash, false);
}
