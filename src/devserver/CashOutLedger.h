#pragma once
// Cash-out orders and the cash-out state the game shows. A cash-out takes the threshold amount
// off the balance and waits under review until it is approved (the "approve" command, or the
// automatic delay), when it is paid and joins the history; a refused one is refunded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class Database;
class RandomSource;

// The game's cash-out states.
inline constexpr int32_t STATUS_RED_UNREACH = 0;
inline constexpr int32_t STATUS_RED_REACH_ING = 1;
inline constexpr int32_t STATUS_RED_REACH_FINISH = 2;
inline constexpr int32_t STATUS_RED_REACH_ERROR = 3;
inline constexpr int32_t STATUS_RED_REACH_ING_AGAIN = 4;

struct CashOutOrder {
    std::string orderNo;
    int64_t accountId = 0;
    int32_t amount = 0;  // fen
    int64_t requestedMs = 0;
    int32_t state = STATUS_RED_REACH_ING;  // under review, paid (2) or refused (3)
    std::optional<int64_t> decidedMs;
};

struct Payee {
    std::string payNumber;  // Alipay account
    std::string phone;
    std::string holderName;
};

class CashOutLedger {
public:
    enum class Decision { Approve, Refuse };
    enum class DecideOutcome { Done, NotFound, AlreadyDecided };

    explicit CashOutLedger(Database& db) : _db(db) {}

    // Pays every order that has been under review for `afterMs` (0 = only by hand). Paid orders
    // are dated at the end of their wait, not at the moment this runs.
    void ApproveDue(int64_t nowMs, int64_t afterMs);

    std::optional<CashOutOrder> UnderReview(int64_t accountId);
    // Takes the amount off the balance and files the order under review. Run inside a transaction.
    CashOutOrder Request(int64_t accountId, int32_t amount, const Payee& payee, int64_t nowMs,
                         RandomSource& random);
    std::vector<CashOutOrder> Paid(int64_t accountId, int limit);  // newest first
    std::vector<CashOutOrder> AllUnderReview();                    // oldest first

    // Approves (pays) or refuses (refunds) one order under review.
    DecideOutcome Decide(std::string_view orderNo, Decision decision, int64_t nowMs,
                         CashOutOrder* decided = nullptr);

    // The state the game shows: under review while an order waits; else after the last decided
    // order: refused → 3, paid → 2, or 4 once the balance is back at the threshold; with no
    // order yet → 0.
    int32_t StatusOf(int64_t accountId, int32_t total, int32_t threshold);

private:
    Database& _db;
};

}  // namespace devserver
