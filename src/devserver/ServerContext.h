#pragma once
// What the operations share: the state file and its stores, the clock, randomness, and the
// economy and battle settings.
#include <cstdint>

namespace devserver {

class AccountStore;
class CashOutLedger;
class Database;
class RandomSource;
class ServerClock;
struct BattleCatalogue;

struct Economy {
    int32_t redrawThreshold = 10000;  // fen: the cash-out amount and the balance it needs
    int64_t approveAfterMs = 0;       // cash-outs are paid after this wait; 0 = only by hand
};

struct ServerContext {
    Database& db;
    AccountStore& accounts;
    CashOutLedger& cashOuts;
    const ServerClock& clock;
    RandomSource& random;
    const Economy& economy;
    const BattleCatalogue& battle;
};

}  // namespace devserver
