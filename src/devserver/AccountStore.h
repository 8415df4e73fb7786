#pragma once
// Accounts, one per device identity (the game's `uuid`), and their tokens. A login issues a new
// random token; only its SHA-256 digest is stored. The newest few tokens of an account stay
// valid, so a second login sent before the first one's answer arrived does not lock the game out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class Database;
class RandomSource;

struct Account {
    int64_t id = 0;
    std::string battleName;
    int32_t total = 0;  // balance, fen
    int32_t packetsBanked = 0;
    std::string alipay;
    std::string phone;
    std::string holderName;
    int32_t checkinStreak = 0;
    std::optional<int64_t> checkinLastDay;
    int32_t robbedCount = 0;
};

struct DeviceIdentity {
    std::string uuid;
    std::string advertisingId;
    std::string macAddress;
    std::string location;
};

struct Login {
    Account account;
    std::string token;  // the new token, handed to the game once
    bool newUser = false;
};

class AccountStore {
public:
    static constexpr int TOKENS_KEPT = 3;

    explicit AccountStore(Database& db) : _db(db) {}

    // Finds or opens the account of the device and issues a token. Run inside a transaction.
    Login SignIn(const DeviceIdentity& device, int64_t nowMs, RandomSource& random);

    std::optional<Account> FindByToken(std::string_view token);
    std::optional<Account> Find(int64_t id);

    // Adds to the balance, which stays within 0 and the largest 32-bit amount.
    void AddToTotal(int64_t accountId, int64_t delta);
    void BindPayee(int64_t accountId, std::string_view alipay, std::string_view phone,
                   std::string_view holderName);
    void SetCheckin(int64_t accountId, int32_t streak, int64_t day);
    void CountBankedPacket(int64_t accountId);
    void CountRobbery(int64_t accountId);

    static std::string TokenDigest(std::string_view token);  // lower-case hex SHA-256

private:
    Database& _db;
};

}  // namespace devserver
