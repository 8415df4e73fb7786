/*
 * Keeps accounts and their login tokens in two SQL tables. SignIn turns a device's uuid into an
 * account row and returns a fresh token in plain form, while the table receives its digest;
 * FindByToken hashes what a request brings and follows the matching row back to the account.
 * Changes to the balance and the counters are single UPDATE statements that work on the stored
 * value. An Account is therefore a snapshot, and a caller that needs the new balance has to read
 * the row again through Find.
 */
#include "devserver/AccountStore.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

#include "devserver/Database.h"
#include "devserver/RandomSource.h"

namespace devserver {
namespace {

// ReadAccount picks these columns by position, so a change in the order here needs the same change
// there.
constexpr const char* ACCOUNT_COLUMNS =
    "id, battle_name, total, packets_banked, alipay, phone, holder_name, checkin_streak, checkin_last_day, "
    "robbed_count";

// The row must be one that Step has just delivered.
Account ReadAccount(const Statement& row) {
    Account account;
    account.id = row.Int(0);
    account.battleName = row.Text(1);
    account.total = static_cast<int32_t>(row.Int(2));
    account.packetsBanked = static_cast<int32_t>(row.Int(3));
    account.alipay = row.Text(4);
    account.phone = row.Text(5);
    account.holderName = row.Text(6);
    account.checkinStreak = static_cast<int32_t>(row.Int(7));
    // A NULL day leaves checkinLastDay empty, which keeps "no check-in yet" apart from day number
    // 0.
    if (!row.IsNull(8)) account.checkinLastDay = row.Int(8);
    account.robbedCount = static_cast<int32_t>(row.Int(9));
    return account;
}

}  // namespace

// The account comes first because the token row needs its id. Trimming the old tokens comes after
// the insert, so that the new token counts among those kept.
Login AccountStore::SignIn(const DeviceIdentity& device, int64_t nowMs, RandomSource& random) {
    Login login;
    std::optional<int64_t> id;
    {
        // The inner scope ends this query before the statements below write to the same table.
        auto find = _db.Prepare("SELECT id FROM accounts WHERE uuid = ?1");
        find.Bind(1, device.uuid);
        if (find.Step()) id = find.Int(0);
    }
    if (id) {
        // A returning device refreshes its reported details and login time; its name, balance and
        // counters stay as they are.
        _db.Prepare(
               "UPDATE accounts SET advertising_id = ?2, mac_address = ?3, location = ?4, last_login_ms = ?5 "
               "WHERE id = ?1")
            .Bind(1, *id)
            .Bind(2, device.advertisingId)
            .Bind(3, device.macAddress)
            .Bind(4, device.location)
            .Bind(5, nowMs)
            .Run();
    } else {
        // ?6 is used twice, so a new account starts with equal creation and login times.
        _db.Prepare(
               "INSERT INTO accounts (uuid, advertising_id, mac_address, location, battle_name, created_ms, "
               "last_login_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)")
            .Bind(1, device.uuid)
            .Bind(2, device.advertisingId)
            .Bind(3, device.macAddress)
            .Bind(4, device.location)
            .Bind(5, "歌友" + random.Digits(6))
            .Bind(6, nowMs)
            .Run();
        // This has to be read before the token insert below, which would replace the last inserted
        // row id.
        id = _db.LastInsertId();
        login.newUser = true;
    }

    login.token = RandomSource::SecureHex(16);
    _db.Prepare("INSERT INTO tokens (token_hash, account_id, issued_ms) VALUES (?1, ?2, ?3)")
        .Bind(1, TokenDigest(login.token))
        .Bind(2, *id)
        .Bind(3, nowMs)
        .Run();
    // Two logins in the same millisecond tie on issued_ms, and rowid then ranks the later insert
    // as newer. With three tokens kept, a fourth login removes the oldest one.
    _db.Prepare(
           "DELETE FROM tokens WHERE account_id = ?1 AND token_hash NOT IN "
           "(SELECT token_hash FROM tokens WHERE account_id = ?1 ORDER BY issued_ms DESC, rowid DESC LIMIT "
           "?2)")
        .Bind(1, *id)
        .Bind(2, TOKENS_KEPT)
        .Run();
    // Reading the row back also picks up the columns the INSERT left to their defaults. The
    // dereference relies on the row having just been found or inserted.
    login.account = *Find(*id);
    return login;
}

// The lookup compares digests, so the plain token is never needed in the database. An unknown
// token and a token whose account row is gone both give an empty result.
std::optional<Account> AccountStore::FindByToken(std::string_view token) {
    if (token.empty()) return std::nullopt;
    auto find = _db.Prepare("SELECT account_id FROM tokens WHERE token_hash = ?1");
    find.Bind(1, TokenDigest(token));
    if (!find.Step()) return std::nullopt;
    return Find(find.Int(0));
}

std::optional<Account> AccountStore::Find(int64_t id) {
    auto find = _db.Prepare(std::string("SELECT ") + ACCOUNT_COLUMNS + " FROM accounts WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step()) return std::nullopt;
    return ReadAccount(find);
}

// A negative delta takes money away. The bounds are applied inside the statement: a total of 30
// with a delta of -50 ends at 0, and a sum above the 32-bit maximum ends at that maximum, so
// ReadAccount's narrowing cast keeps the value.
void AccountStore::AddToTotal(int64_t accountId, int64_t delta) {
    _db.Prepare("UPDATE accounts SET total = MIN(MAX(total + ?2, 0), ?3) WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, delta)
        .Bind(3, static_cast<int64_t>(std::numeric_limits<int32_t>::max()))
        .Run();
}

void AccountStore::BindPayee(int64_t accountId, std::string_view alipay, std::string_view phone,
                             std::string_view holderName) {
    _db.Prepare("UPDATE accounts SET alipay = ?2, phone = ?3, holder_name = ?4 WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, alipay)
        .Bind(3, phone)
        .Bind(4, holderName)
        .Run();
}

void AccountStore::SetCheckin(int64_t accountId, int32_t streak, int64_t day) {
    _db.Prepare("UPDATE accounts SET checkin_streak = ?2, checkin_last_day = ?3 WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, streak)
        .Bind(3, day)
        .Run();
}

void AccountStore::CountBankedPacket(int64_t accountId) {
    _db.Prepare("UPDATE accounts SET packets_banked = packets_banked + 1 WHERE id = ?1")
        .Bind(1, accountId)
        .Run();
}

// BattleOperations::Heart picks the next robber from this counter, so counting a robbery also
// moves the rotation on.
void AccountStore::CountRobbery(int64_t accountId) {
    _db.Prepare("UPDATE accounts SET robbed_count = robbed_count + 1 WHERE id = ?1").Bind(1, accountId).Run();
}

// SignIn and FindByToken both go through this function; a change to the hash or to the letter case
// would make the stored tokens unfindable.
std::string AccountStore::TokenDigest(std::string_view token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    // The high half of each byte comes first, so 0x3f becomes "3f" and the 32 bytes of SHA-256
    // give 64 characters.
    for (unsigned int i = 0; i < size; ++i) {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 15];
    }
    return text;
}

}  // namespace devserver
