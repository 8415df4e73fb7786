/*
 * Keeps cash-out orders and moves each one from under review to paid or refused. Request takes the
 * amount off the balance at once, so approval only changes the order's state, while refusal has to
 * give the money back. Orders are settled either by Decide, one at a time, or by ApproveDue once a
 * waiting time has passed. StatusOf derives the account's displayed state from these rows on each
 * call.
 */
#include "devserver/CashOutLedger.h"

#include "devserver/Database.h"
#include "devserver/RandomSource.h"
#include "devserver/ServerClock.h"

namespace devserver {
namespace {

// ReadOrder relies on this order of columns.
constexpr const char* ORDER_COLUMNS = "order_no, account_id, amount, requested_ms, state, decided_ms";

CashOutOrder ReadOrder(const Statement& row) {
    CashOutOrder order;
    order.orderNo = row.Text(0);
    order.accountId = row.Int(1);
    order.amount = static_cast<int32_t>(row.Int(2));
    order.requestedMs = row.Int(3);
    order.state = static_cast<int32_t>(row.Int(4));
    // An order under review has no decision time, and decidedMs then stays empty.
    if (!row.IsNull(5)) order.decidedMs = row.Int(5);
    return order;
}

std::vector<CashOutOrder> ReadOrders(Statement& query) {
    std::vector<CashOutOrder> orders;
    while (query.Step())
        orders.push_back(ReadOrder(query));
    return orders;
}

}  // namespace

// A waiting time of zero or less switches automatic approval off, leaving the orders to Decide.
void CashOutLedger::ApproveDue(int64_t nowMs, int64_t afterMs) {
    if (afterMs <= 0) return;
    // The decision time is the moment the order fell due, not the moment of this call: requested
    // at 1000 with a wait of 500 and checked at 1700, it is recorded as decided at 1500. Paid and
    // StatusOf sort by that time, so late checks do not distort the order.
    _db.Prepare(
           "UPDATE cash_outs SET state = ?1, decided_ms = requested_ms + ?2 "
           "WHERE state = ?3 AND requested_ms + ?2 <= ?4")
        .Bind(1, STATUS_RED_REACH_FINISH)
        .Bind(2, afterMs)
        .Bind(3, STATUS_RED_REACH_ING)
        .Bind(4, nowMs)
        .Run();
}

// If several orders are open, the oldest is returned.
std::optional<CashOutOrder> CashOutLedger::UnderReview(int64_t accountId) {
    auto query =
        _db.Prepare(std::string("SELECT ") + ORDER_COLUMNS +
                    " FROM cash_outs WHERE account_id = ?1 AND state = ?2 ORDER BY requested_ms LIMIT 1");
    query.Bind(1, accountId).Bind(2, STATUS_RED_REACH_ING);
    if (!query.Step()) return std::nullopt;
    return ReadOrder(query);
}

// The order row and the deduction are separate statements and no transaction is opened here, so
// they need a surrounding one to take effect together.
CashOutOrder CashOutLedger::Request(int64_t accountId, int32_t amount, const Payee& payee, int64_t nowMs,
                                    RandomSource& random) {
    CashOutOrder order;
    order.accountId = accountId;
    order.amount = amount;
    order.requestedMs = nowMs;
    // Order numbers read like a payment provider's: the date, then random digits.
    for (;;) {
        // Digits are drawn again until the number is free, because Decide finds an order by its
        // number alone.
        order.orderNo = ServerClock::LocalDateDigits(nowMs) + random.Digits(10);
        auto taken = _db.Prepare("SELECT 1 FROM cash_outs WHERE order_no = ?1");
        taken.Bind(1, order.orderNo);
        if (!taken.Step()) break;
    }
    _db.Prepare(
           "INSERT INTO cash_outs (order_no, account_id, amount, pay_number, phone, holder_name, "
           "requested_ms, "
           "state) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, order.orderNo)
        .Bind(2, accountId)
        .Bind(3, amount)
        .Bind(4, payee.payNumber)
        .Bind(5, payee.phone)
        .Bind(6, payee.holderName)
        .Bind(7, nowMs)
        .Bind(8, STATUS_RED_REACH_ING)
        .Run();
    // The money leaves the balance now, so it cannot be spent while the order waits.
    _db.Prepare("UPDATE accounts SET total = MAX(total - ?2, 0) WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, amount)
        .Run();
    return order;
}

std::vector<CashOutOrder> CashOutLedger::Paid(int64_t accountId, int limit) {
    auto query = _db.Prepare(std::string("SELECT ") + ORDER_COLUMNS +
                             " FROM cash_outs WHERE account_id = ?1 AND state = ?2 "
                             "ORDER BY decided_ms DESC, requested_ms DESC LIMIT ?3");
    query.Bind(1, accountId).Bind(2, STATUS_RED_REACH_FINISH).Bind(3, limit);
    return ReadOrders(query);
}

// The order number breaks ties between equal request times, which keeps the sequence stable from
// run to run.
std::vector<CashOutOrder> CashOutLedger::AllUnderReview() {
    auto query = _db.Prepare(std::string("SELECT ") + ORDER_COLUMNS +
                             " FROM cash_outs WHERE state = ?1 ORDER BY requested_ms, order_no");
    query.Bind(1, STATUS_RED_REACH_ING);
    return ReadOrders(query);
}

// The test of the state and the writes share one transaction, so an order cannot be refunded twice
// by two decisions. The caller's order is filled only on Done, and decided may be null.
CashOutLedger::DecideOutcome CashOutLedger::Decide(std::string_view orderNo, Decision decision, int64_t nowMs,
                                                   CashOutOrder* decided) {
    return _db.Transaction([&] {
        auto query =
            _db.Prepare(std::string("SELECT ") + ORDER_COLUMNS + " FROM cash_outs WHERE order_no = ?1");
        query.Bind(1, orderNo);
        if (!query.Step()) return DecideOutcome::NotFound;
        CashOutOrder order = ReadOrder(query);
        // Paid and refused are final: a second decision changes nothing, even if it is the same
        // one.
        if (order.state != STATUS_RED_REACH_ING) return DecideOutcome::AlreadyDecided;
        order.state = decision == Decision::Approve ? STATUS_RED_REACH_FINISH : STATUS_RED_REACH_ERROR;
        order.decidedMs = nowMs;
        _db.Prepare("UPDATE cash_outs SET state = ?2, decided_ms = ?3 WHERE order_no = ?1")
            .Bind(1, orderNo)
            .Bind(2, order.state)
            .Bind(3, nowMs)
            .Run();
        // This reverses the deduction made in Request; an approved amount has already left the
        // balance.
        if (decision == Decision::Refuse)
            _db.Prepare("UPDATE accounts SET total = total + ?2 WHERE id = ?1")
                .Bind(1, order.accountId)
                .Bind(2, order.amount)
                .Run();
        if (decided) *decided = order;
        return DecideOutcome::Done;
    });
}

// An open order outranks everything else, then the latest decision counts. A refusal is shown
// whatever the balance is. After a payment the balance decides: with a threshold of 30, a total of
// 50 gives STATUS_RED_REACH_ING_AGAIN and a total of 20 gives STATUS_RED_REACH_FINISH.
int32_t CashOutLedger::StatusOf(int64_t accountId, int32_t total, int32_t threshold) {
    if (UnderReview(accountId)) return STATUS_RED_REACH_ING;
    auto last = _db.Prepare(
        "SELECT state FROM cash_outs WHERE account_id = ?1 AND decided_ms IS NOT NULL "
        "ORDER BY decided_ms DESC, requested_ms DESC LIMIT 1");
    last.Bind(1, accountId);
    // Without any decided order the answer is STATUS_RED_UNREACH, even when total has already
    // passed the threshold.
    if (!last.Step()) return STATUS_RED_UNREACH;
    if (last.Int(0) == STATUS_RED_REACH_ERROR) return STATUS_RED_REACH_ERROR;
    return total >= threshold ? STATUS_RED_REACH_ING_AGAIN : STATUS_RED_REACH_FINISH;
}

}  // namespace devserver
