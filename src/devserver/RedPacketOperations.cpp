/*
 * Quotes and banks red packets in two separate requests, with a row in pending_packets carrying
 * the amount from one to the other. The query looks for a stored amount first and draws a random
 * one only when there is none; the perform request removes that row, records it in banked_packets
 * and raises the balance. Both validate the kind before touching the database, and both refuse
 * once the kind's daily maximum is reached. The banking writes belong together, so callers run
 * each method inside one transaction, as RewardApi does.
 */
#include "devserver/RedPacketOperations.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/CashOutLedger.h"
#include "devserver/DailyLimits.h"
#include "devserver/Database.h"
#include "devserver/MoneyText.h"
#include "devserver/RedPacketPolicy.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerClock.h"

namespace devserver {
namespace {

std::optional<int32_t> PendingCredit(Database& db, int64_t accountId, int64_t type) {
    auto query = db.Prepare("SELECT credit FROM pending_packets WHERE account_id = ?1 AND type = ?2");
    query.Bind(1, accountId).Bind(2, type);
    if (!query.Step()) return std::nullopt;
    return static_cast<int32_t>(query.Int(0));
}

bool AnyPending(Database& db, int64_t accountId) {
    auto query = db.Prepare("SELECT 1 FROM pending_packets WHERE account_id = ?1");
    query.Bind(1, accountId);
    return query.Step();
}

// The limit is per kind and local calendar day, so one kind can be used up while another still
// pays. With a maximum of 5, the fifth packet passes (4 banked) and the sixth is refused (5
// banked).
bool LimitReached(ServerContext& context, int64_t accountId, int64_t type) {
    const int64_t today = ServerClock::LocalDayOf(context.clock.NowMs());
    return BankedToday(context.db, accountId, today, type) >= DailyMaxOf(type);
}

OperationResult DailyLimitRefusal() {
    return OperationResult::Refused(CODE_LIMIT, "今天的红包已经领完了，明天再来吧");
}

}  // namespace

OperationResult RedPacketOperations::QueryReward(const Account& account, const nlohmann::json& request) {
    RequestFields fields(request);
    const int64_t type = fields.Int("type");
    // Ok() means something only after the members were read, since reading is what records a
    // problem. An absent "type" reads as 0, the plain packet.
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());
    if (!RedPacketPolicy::IsKnownType(type))
        return OperationResult::Refused(CODE_BAD_REQUEST, "红包类型错误");

    const int32_t threshold = _context.economy.redrawThreshold;
    std::optional<int32_t> credit = PendingCredit(_context.db, account.id, type);
    // A packet already pending is answered even when the limit is reached; only drawing a new one
    // is refused here.
    if (!credit && LimitReached(_context, account.id, type)) return DailyLimitRefusal();
    if (!credit) {
        // Pending packets of every kind count, not just this one. Otherwise a new account could
        // query kinds 0, 1 and 2 before banking and be quoted the welcome share three times.
        const bool first = account.packetsBanked == 0 && !AnyPending(_context.db, account.id);
        credit = RedPacketPolicy::Amount(static_cast<int32_t>(type), account.total, threshold, first,
                                         _context.random);
        _context.db.Prepare("INSERT INTO pending_packets (account_id, type, credit) VALUES (?1, ?2, ?3)")
            .Bind(1, account.id)
            .Bind(2, type)
            .Bind(3, *credit)
            .Run();
    }

    nlohmann::ordered_json data;
    data["type"] = type;
    data["total"] = account.total;
    data["credit"] = *credit;
    data["status"] = _context.cashOuts.StatusOf(account.id, account.total, threshold);
    data["text"] = "";
    return OperationResult::Ok(data.dump());
}

OperationResult RedPacketOperations::PerformReward(const Account& account, const nlohmann::json& request) {
    RequestFields fields(request);
    const int64_t type = fields.Int("type");
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());
    if (!RedPacketPolicy::IsKnownType(type))
        return OperationResult::Refused(CODE_BAD_REQUEST, "红包类型错误");

    const int32_t threshold = _context.economy.redrawThreshold;
    const int64_t now = _context.clock.NowMs();
    const int32_t credit = PendingCredit(_context.db, account.id, type).value_or(0);
    // The refusal comes before the delete, so the pending packet stays stored and can be banked on
    // a later day.
    if (credit > 0 && LimitReached(_context, account.id, type)) return DailyLimitRefusal();
    if (credit > 0) {
        _context.db.Prepare("DELETE FROM pending_packets WHERE account_id = ?1 AND type = ?2")
            .Bind(1, account.id)
            .Bind(2, type)
            .Run();
        _context.db
            .Prepare(
                "INSERT INTO banked_packets (account_id, type, credit, day, banked_ms) "
                "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, account.id)
            .Bind(2, type)
            .Bind(3, credit)
            .Bind(4, ServerClock::LocalDayOf(now))
            .Bind(5, now)
            .Run();
        _context.accounts.AddToTotal(account.id, credit);
        _context.accounts.CountBankedPacket(account.id);
    }
    // Read again because account still holds the balance from before the credit was added.
    const int32_t total = _context.accounts.Find(account.id)->total;

    nlohmann::ordered_json data;
    data["type"] = type;
    data["total"] = total;
    data["credit"] = credit;
    data["status"] = _context.cashOuts.StatusOf(account.id, total, threshold);
    // The text appears only on the packet that crosses the threshold. With 10000, going from 9990
    // to 10000 gives it; a later step from 10000 to 10003 leaves it empty.
    data["text"] = credit > 0 && account.total < threshold && total >= threshold
                       ? "红包余额已满" + MoneyText(threshold) + "，可以提现了"
                       : std::string();
    return OperationResult::Ok(data.dump());
}

}  // namespace devserver
