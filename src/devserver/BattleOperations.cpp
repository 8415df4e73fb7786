#include "devserver/BattleOperations.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/BattleCatalogue.h"
#include "devserver/Database.h"
#include "devserver/RandomSource.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerClock.h"

namespace devserver {
namespace {

// The statement must be a COUNT without grouping. That always delivers exactly one row, which is
// why the result of Step is not tested.
int64_t Count(Database& db, const char* sql, int64_t accountId, int64_t day) {
    auto query = db.Prepare(sql);
    query.Bind(1, accountId).Bind(2, day);
    query.Step();
    return query.Int(0);
}

int64_t Count(Database& db, const char* sql, int64_t accountId) {
    auto query = db.Prepare(sql);
    query.Bind(1, accountId);
    query.Step();
    return query.Int(0);
}

// Opponents are told apart by name alone, so one who appears in several groups counts as robbed in
// all of them for that day.
bool RobbedOn(Database& db, int64_t accountId, int64_t day, const std::string& opponent) {
    auto query = db.Prepare("SELECT 1 FROM robberies WHERE account_id = ?1 AND day = ?2 AND opponent = ?3");
    query.Bind(1, accountId).Bind(2, day).Bind(3, opponent);
    return query.Step();
}

// The ordered JSON type keeps the members in the order they are set here.
nlohmann::ordered_json ResultData(int32_t status, const std::string& text, int32_t total, int64_t credit) {
    nlohmann::ordered_json data;
    data["status"] = status;
    data["text"] = text;
    data["total"] = total;
    data["credit"] = credit;
    return data;
}

}  // namespace

std::optional<BattleOperations::Robbery> BattleOperations::Rob(const Account& account, bool byChance) {
    const auto& battle = _context.battle;
    const int64_t now = _context.clock.NowMs();
    const int64_t today = ServerClock::LocalDayOf(now);
    const Robber& robber =
        battle.robbers[static_cast<std::size_t>(account.robbedCount) % battle.robbers.size()];
    const int64_t robbedToday = Count(
        _context.db, "SELECT COUNT(*) FROM robbed WHERE account_id = ?1 AND day = ?2", account.id, today);
    if (robbedToday >= battle.maxRobberiesPerDay || account.total < robber.credit) return std::nullopt;
    if (byChance && !_context.random.Percent(battle.robberyChancePercent)) return std::nullopt;
    _context.accounts.AddToTotal(account.id, -robber.credit);
    _context.accounts.CountRobbery(account.id);
    _context.db
        .Prepare(
            "INSERT INTO robbed (account_id, day, robber, credit, time_ms, back_result, back_credit) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, account.id)
        .Bind(2, today)
        .Bind(3, robber.name)
        .Bind(4, robber.credit)
        .Bind(5, now)
        .Bind(6, robber.backResult)
        .Bind(7, robber.backCredit)
        .Run();
    return Robbery{robber.name, robber.credit};
}

int BattleOperations::RobEveryAccount() {
    std::vector<int64_t> ids;
    auto query = _context.db.Prepare("SELECT id FROM accounts ORDER BY id");
    while (query.Step())
        ids.push_back(query.Int(0));
    int robbed = 0;
    for (const int64_t id : ids) {
        const auto account = _context.accounts.Find(id);
        if (!account) continue;
        if (auto robbery = Rob(*account, false)) {
            _unreported[id].push_back(std::move(*robbery));
            ++robbed;
        }
    }
    return robbed;
}

OperationResult BattleOperations::Heart(const Account& account) {
    std::optional<Robbery> robbery;
    if (auto pending = _unreported.find(account.id);
        pending != _unreported.end() && !pending->second.empty()) {
        robbery = std::move(pending->second.front());
        pending->second.pop_front();
    } else {
        robbery = Rob(account, true);
    }

    nlohmann::ordered_json data;
    if (robbery) {
        data["status"] = STATUS_DELETED;
        data["text"] = "你的红包被" + robbery->name + "抢走了";
        data["name"] = robbery->name;
        data["credit"] = robbery->credit;
    } else {
        data["status"] = STATUS_SAFE;
        data["text"] = "";
        data["name"] = "";
        data["credit"] = 0;
    }
    return OperationResult::Ok(data.dump());
}

// Each call moves the account on to the next group, so repeating the request changes stored state
// and usually shows other opponents. The signature stays the same for the whole day.
OperationResult BattleOperations::Infos(const Account& account) {
    const auto& battle = _context.battle;
    const int64_t today = _context.clock.Today();
    const auto groupCount = static_cast<int64_t>(battle.groups.size());

    int64_t sig = 0;
    int64_t group = 0;
    {
        auto query =
            _context.db.Prepare("SELECT sig, next_group FROM battle_days WHERE account_id = ?1 AND day = ?2");
        query.Bind(1, account.id).Bind(2, today);
        if (query.Step()) {
            sig = query.Int(0);
            // The remainder keeps a stored index valid when the catalogue now holds fewer groups
            // than when it was written.
            group = query.Int(1) % groupCount;
        } else {
            sig = _context.random.UniformInt(100000000000LL, 999999999999LL);
            // The first group of the day depends on account and day, so accounts start at
            // different places. With 4 groups, account 7 on day 20000 starts at 20007 % 4 = 3.
            group = (account.id + today) % groupCount;
            _context.db
                .Prepare("INSERT INTO battle_days (account_id, day, sig, next_group) VALUES (?1, ?2, ?3, ?4)")
                .Bind(1, account.id)
                .Bind(2, today)
                .Bind(3, sig)
                .Bind(4, group)
                .Run();
        }
    }
    // The turn wraps round: after group 3 of 4, the next request gets group 0.
    _context.db.Prepare("UPDATE battle_days SET next_group = ?3 WHERE account_id = ?1 AND day = ?2")
        .Bind(1, account.id)
        .Bind(2, today)
        .Bind(3, (group + 1) % groupCount)
        .Run();
    // This row is what lets Fight accept the group later. IGNORE lets a group that comes round
    // again on the same day pass without an error.
    _context.db
        .Prepare("INSERT OR IGNORE INTO battle_offers (account_id, day, group_index) VALUES (?1, ?2, ?3)")
        .Bind(1, account.id)
        .Bind(2, today)
        .Bind(3, group)
        .Run();

    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& opponent : battle.groups[static_cast<std::size_t>(group)]) {
        nlohmann::ordered_json row;
        row["name"] = opponent.name;
        row["total"] = opponent.total;
        row["credit"] = opponent.credit;
        row["result"] = opponent.result;
        // The mark covers robberies booked on today's date only; one booked on yesterday's through
        // an older signature does not show here.
        row["hasBattle"] = RobbedOn(_context.db, account.id, today, opponent.name);
        list.push_back(std::move(row));
    }
    nlohmann::ordered_json data;
    data["id"] = account.battleName;
    data["sig"] = sig;
    data["dayCount"] = battle.dayCount;
    data["videoCount"] = battle.videoCount;
    data["list"] = std::move(list);
    return OperationResult::Ok(data.dump());
}

// Both lists use the same members, so the game can read them alike. A robbery by the player has no
// way back, hence the zeros in backResult and backCredit.
OperationResult BattleOperations::History(const Account& account, bool revenge) {
    auto& db = _context.db;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (revenge) {
        // The inner query selects the newest HISTORY_LIMIT entries, and the outer one turns them
        // round so that the oldest of them comes first. The id settles the order of entries with
        // equal times.
        auto query = db.Prepare(
            "SELECT robber, credit, time_ms, back_result, back_credit, fought_back FROM "
            "(SELECT * FROM robbed WHERE account_id = ?1 ORDER BY time_ms DESC, id DESC LIMIT ?2) ORDER BY "
            "time_ms, id");
        query.Bind(1, account.id).Bind(2, HISTORY_LIMIT);
        while (query.Step()) {
            nlohmann::ordered_json row;
            // The type tells whether the entry has been fought back, not whether the player won;
            // backResult holds the outcome.
            row["type"] = query.Int(5) ? TYPE_FIGHT_BACK : TYPE_DELETED;
            row["credit"] = query.Int(1);
            row["time"] = query.Int(2);
            row["name"] = query.Text(0);
            row["backResult"] = query.Int(3);
            row["backCredit"] = query.Int(4);
            list.push_back(std::move(row));
        }
    } else {
        auto query = db.Prepare(
            "SELECT opponent, credit, time_ms FROM "
            "(SELECT * FROM robberies WHERE account_id = ?1 ORDER BY time_ms DESC, id DESC LIMIT ?2) ORDER "
            "BY time_ms, id");
        query.Bind(1, account.id).Bind(2, HISTORY_LIMIT);
        while (query.Step()) {
            nlohmann::ordered_json row;
            row["type"] = TYPE_FIGHT;
            row["credit"] = query.Int(1);
            row["time"] = query.Int(2);
            row["name"] = query.Text(0);
            row["backResult"] = 0;
            row["backCredit"] = 0;
            list.push_back(std::move(row));
        }
    }
    nlohmann::ordered_json data;
    // These totals count all rows of the account, not just the listed ones. totalRevenge leaves
    // out fights back that were lost.
    data["totalBattle"] = Count(db, "SELECT COUNT(*) FROM robberies WHERE account_id = ?1", account.id);
    data["totalRevenge"] =
        Count(db, "SELECT COUNT(*) FROM robbed WHERE account_id = ?1 AND fought_back = 1 AND back_result = 1",
              account.id);
    data["list"] = std::move(list);
    return OperationResult::Ok(data.dump());
}

OperationResult BattleOperations::Start(const Account& account, const nlohmann::json& request) {
    RequestFields fields(request);
    // The fallback is -1 because 0 is a real type: a fallback of 0 would pass for TYPE_FIGHT.
    const int64_t type = fields.Int("type", -1);
    const int64_t sig = fields.Int("sig");
    const int64_t credit = fields.Int("credit");
    const std::string name = fields.Text("name");
    // Problems are gathered while the fields are read and tested once, before any of the values is
    // used.
    if (!fields.Ok()) return OperationResult::Refused(CODE_BAD_REQUEST, "请求参数错误: " + fields.Problem());
    if (type == TYPE_FIGHT) return Fight(account, sig, credit, name);
    if (type == TYPE_FIGHT_BACK) return FightBack(account, credit, name);
    return OperationResult::Refused(CODE_BAD_REQUEST, "对战类型错误");
}

// All refusals come before the first write, so a refused claim leaves no trace. Everything is
// booked on the day of the signature, not on the current day.
OperationResult BattleOperations::Fight(const Account& account, int64_t sig, int64_t credit,
                                        const std::string& name) {
    auto& db = _context.db;
    const auto& battle = _context.battle;
    const int64_t now = _context.clock.NowMs();
    const int64_t today = ServerClock::LocalDayOf(now);

    // The group's day: today's signature, or yesterday's for a duel that crossed midnight.
    std::optional<int64_t> day;
    {
        // A signature from the day before is still accepted: on day 101, those of days 100 and 101
        // match, and one of day 99 counts as expired.
        auto query =
            db.Prepare("SELECT day FROM battle_days WHERE account_id = ?1 AND sig = ?2 AND day >= ?3");
        query.Bind(1, account.id).Bind(2, sig).Bind(3, today - 1);
        if (query.Step()) day = query.Int(0);
    }
    if (!day) return OperationResult::Refused(CODE_BAD_REQUEST, "对手信息已过期，请刷新");
    // The limit belongs to the signature's day, so a duel that ends after midnight uses up
    // yesterday's attempts. With the default 5 + 3, the ninth robbery is refused.
    if (Count(db, "SELECT COUNT(*) FROM robberies WHERE account_id = ?1 AND day = ?2", account.id, *day) >=
        battle.dayCount + battle.videoCount)
        return OperationResult::Refused(CODE_LIMIT, "今日抢夺次数已用尽");

    // Two flags separate an opponent who was never offered from one whose claimed win does not
    // fit. The search goes on past a failed match, because the same name may stand in another
    // offered group with other values.
    bool known = false;
    bool matches = false;
    auto offers = db.Prepare("SELECT group_index FROM battle_offers WHERE account_id = ?1 AND day = ?2");
    offers.Bind(1, account.id).Bind(2, *day);
    while (offers.Step() && !matches) {
        const auto group = static_cast<std::size_t>(offers.Int(0));
        // An offer stored under a larger catalogue may point past the present groups, and such an
        // offer is skipped.
        if (group >= battle.groups.size()) continue;
        for (const auto& opponent : battle.groups[group]) {
            if (opponent.name != name) continue;
            known = true;
            matches = matches || (opponent.result == 1 && opponent.credit == credit);
        }
    }
    if (!known) return OperationResult::Refused(CODE_NOT_FOUND, "没有这位对手");
    if (!matches) return OperationResult::Refused(CODE_BAD_REQUEST, "这次抢夺没有成功");
    if (RobbedOn(db, account.id, *day, name))
        return OperationResult::Refused(CODE_CONFLICT, "已经抢过这位玩家了");

    db.Prepare(
          "INSERT INTO robberies (account_id, day, opponent, credit, time_ms) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, account.id)
        .Bind(2, *day)
        .Bind(3, name)
        .Bind(4, credit)
        .Bind(5, now)
        .Run();
    _context.accounts.AddToTotal(account.id, credit);
    // The balance is read again because account still holds the old value and AddToTotal may have
    // capped the sum.
    const int32_t total = _context.accounts.Find(account.id)->total;
    return OperationResult::Ok(ResultData(1, "抢夺成功", total, credit).dump());
}

// Unlike Fight, this needs no signature and has no daily limit; the open entry itself is the
// permission, and each entry can be used once.
OperationResult BattleOperations::FightBack(const Account& account, int64_t credit, const std::string& name) {
    auto& db = _context.db;
    int64_t entry = 0;
    int64_t backResult = 0;
    int64_t backCredit = 0;
    {
        // When the same robber has struck several times, the oldest open entry is settled first,
        // so repeated fights back work through them in order.
        auto query = db.Prepare(
            "SELECT id, back_result, back_credit FROM robbed WHERE account_id = ?1 AND robber = ?2 AND "
            "fought_back = 0 "
            "ORDER BY time_ms, id LIMIT 1");
        query.Bind(1, account.id).Bind(2, name);
        if (!query.Step()) return OperationResult::Refused(CODE_NOT_FOUND, "没有可以反击的记录");
        entry = query.Int(0);
        backResult = query.Int(1);
        backCredit = query.Int(2);
    }
    // A lost fight is worth 0 whatever back_credit holds, and the game must claim exactly that.
    // With a stored result of 0 and a credit of 50, a claim of 50 is refused and a claim of 0 is
    // accepted.
    const int64_t won = backResult == 1 ? backCredit : 0;
    if (credit != won) return OperationResult::Refused(CODE_BAD_REQUEST, "反击金额不符");

    // The entry is closed after a loss as well, so a lost fight cannot be tried again.
    db.Prepare("UPDATE robbed SET fought_back = 1 WHERE id = ?1").Bind(1, entry).Run();
    if (won > 0) _context.accounts.AddToTotal(account.id, won);
    const int32_t total = _context.accounts.Find(account.id)->total;
    return OperationResult::Ok(
        ResultData(backResult == 1 ? 1 : 0, backResult == 1 ? "反击成功" : "反击失败", total, won).dump());
}

}  // namespace devserver
