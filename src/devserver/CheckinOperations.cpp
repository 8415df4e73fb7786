/*
 * Links the calendar's rules to the stored account. CheckinHistory only reads; Checkin asks the
 * calendar which day is open, requires the request to name that same day, then stores the new
 * streak, pays red-packet days and adds a row to checkins. Its answer takes the total from the
 * store after the payment.
 */
#include "devserver/CheckinOperations.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/CheckinCalendar.h"
#include "devserver/Database.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerClock.h"

namespace devserver {

OperationResult CheckinOperations::CheckinHistory(const Account& account) {
    const int64_t today = _context.clock.Today();
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& day : CheckinCalendar::Days(account.checkinStreak, account.checkinLastDay, today)) {
        nlohmann::ordered_json row;
        row["interval"] = day.interval;
        row["checkStatus"] = day.checkStatus;
        row["type"] = day.type;
        row["credit"] = day.credit;
        data.push_back(std::move(row));
    }
    return OperationResult::Ok(data.dump());
}

OperationResult CheckinOperations::Checkin(const Account& account, const nlohmann::json& request) {
    RequestFields fields(request);
    // The default of -1 can never equal a claimable day (0 to 6), so a request that ends up with
    // it is refused below.
    const int64_t day = fields.Int("day", -1);
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());

    // The clock is read once, and the calendar day is derived from that reading, so the stored day
    // and checked_ms agree even around midnight.
    const int64_t now = _context.clock.NowMs();
    const int64_t today = ServerClock::LocalDayOf(now);
    const auto claimable = CheckinCalendar::Claimable(account.checkinStreak, account.checkinLastDay, today);
    if (!claimable) return OperationResult::Refused(CODE_CONFLICT, "今天已经签到过了");
    // Days count from 0 in the protocol but from 1 in the message: with day 2 open, the text names
    // day 3.
    if (day != *claimable)
        return OperationResult::Refused(CODE_BAD_REQUEST,
                                        "今天只能领取第" + std::to_string(*claimable + 1) + "天的签到奖励");

    const CheckinDay reward = CheckinCalendar::Day(*claimable);
    // The new streak comes from the claimed index, not from the old streak: claiming day 0 after a
    // gap stores 1, and claiming day 6 stores 7, which starts a new cycle tomorrow.
    _context.accounts.SetCheckin(account.id, *claimable + 1, today);
    // Gold credits are recorded and answered but stay out of the balance, which is in fen.
    if (reward.type == CHECKIN_TYPE_RED) _context.accounts.AddToTotal(account.id, reward.credit);
    _context.db
        .Prepare(
            "INSERT INTO checkins (account_id, day, interval, type, credit, checked_ms) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, account.id)
        .Bind(2, today)
        .Bind(3, reward.interval)
        .Bind(4, reward.type)
        .Bind(5, reward.credit)
        .Bind(6, now)
        .Run();

    nlohmann::ordered_json data;
    data["interval"] = reward.interval;
    data["checkStatus"] = CHECK_STATUS_CHECKED;
    data["type"] = reward.type;
    data["credit"] = reward.credit;
    // On day 2 a balance of 500 becomes 558 here; on gold days it is unchanged.
    data["total"] = _context.accounts.Find(account.id)->total;
    return OperationResult::Ok(data.dump());
}

}  // namespace devserver
