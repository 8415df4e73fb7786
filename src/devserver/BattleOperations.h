#pragma once
// The world battle.
// - BATTLE_INFOS hands out the fixed opponent groups in turn (each request the next one) under
//   one signature per account and day. Every group handed out stays robbable for its day and the
//   next, each opponent once, and only as fixed in advance (its result and credit).
// - BATTLE_START credits a won robbery (type 0) or a fight back (type 2, against the oldest open
//   entry of that robber; its credit must be the fixed one, 0 for a lost fight), within a daily
//   limit of dayCount + videoCount robberies.
// - BATTLE_HEART sometimes reports that someone robbed the player: a fixed robber takes a fixed
//   amount, at most a few times a day, and the entry joins the revenge list.
// - BATTLE_HISTORY / REVENGE_INFOS list the player's robberies and the robberies of the player.
#include <nlohmann/json_fwd.hpp>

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

private:
    OperationResult Fight(const Account& account, int64_t sig, int64_t credit, const std::string& name);
    OperationResult FightBack(const Account& account, int64_t credit, const std::string& name);

    ServerContext _context;
};

}  // namespace devserver
