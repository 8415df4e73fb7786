#pragma once
// The world battle.
// - BATTLE_INFOS hands out the fixed opponent groups in turn (each request the next one) under
//   one signature per account and day. Every group handed out stays robbable for its day and the
//   next, each opponent once, and only as fixed in advance (its result and credit).
// - BATTLE_START credits a won robbery (type 0) or a fight back (type 2, against the oldest open
//   entry of that robber; its credit must be the fixed one, 0 for a lost fight), within a daily
//   limit of dayCount + videoCount robberies.
// - BATTLE_HEART sometimes reports that someone robbed the player: a fixed robber takes a fixed
//   amount, at most a few times a day, and the entry joins the revenge list. A robbery made by the
//   test hook (RobEveryAccount) is reported by the account's next heartbeat instead.
// - BATTLE_HISTORY / REVENGE_INFOS list the player's robberies and the robberies of the player.
#include <deque>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "devserver/OperationResult.h"
#include "devserver/ServerContext.h"

namespace devserver {

struct Account;

inline constexpr int32_t TYPE_FIGHT = 0;
inline constexpr int32_t TYPE_DELETED = 1;
inline constexpr int32_t TYPE_FIGHT_BACK = 2;
inline constexpr int32_t STATUS_SAFE = 10;
inline constexpr int32_t STATUS_DELETED = 11;

class BattleOperations {
public:
    static constexpr int HISTORY_LIMIT = 50;

    explicit BattleOperations(ServerContext context) : _context(context) {}

    OperationResult Heart(const Account& account);
    OperationResult Infos(const Account& account);
    OperationResult History(const Account& account, bool revenge);
    OperationResult Start(const Account& account, const nlohmann::json& request);
    // The test hook: the next robber robs every account now, as a heartbeat's roll would (the
    // balance must cover it and the daily limit applies), and the account's next heartbeat reports
    // it. Answers how many accounts were robbed. Unreported robberies are kept in memory only.
    int RobEveryAccount();

private:
    struct Robbery {
        std::string name;
        int32_t credit = 0;
    };
    // Robs the account when the daily limit and its balance allow (and, byChance, the day's roll
    // says so); the robbery made, if any.
    std::optional<Robbery> Rob(const Account& account, bool byChance);

    OperationResult Fight(const Account& account, int64_t sig, int64_t credit, const std::string& name);
    OperationResult FightBack(const Account& account, int64_t credit, const std::string& name);

    ServerContext _context;
    std::map<int64_t, std::deque<Robbery>> _unreported;  // by account id, oldest first
};

}  // namespace devserver
