#pragma once
// The device's account record with the reward server: token, balance, the red packet being
// handled, cash-out state and the bound Alipay account. Stored as JSON under
// "KEY_MONKEYUSERINFO" (the preference store is flushed after each save). Amounts in fen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct BaseResponseInfo;
struct UserAccountSettings;

class MonkeyUserData {
public:
    static constexpr std::string_view KEY_MONKEYUSERINFO = "KEY_MONKEYUSERINFO";

    bool hasUnopenReward = false;    // a red packet was earned and not opened yet
    std::string token;               // secret: the account token last received
    std::int32_t totalCash = 0;      // balance
    std::int32_t curRewardCash = 0;  // the red packet being handled; 0 when loaded
    std::int32_t status = 0;         // cash-out state (BaseConfig::STATUS_RED_*)
    std::int32_t redrawCash = 0;     // cash-out amount and threshold
    std::string hintText;            // the last answer's text
    std::int32_t redPkgCnt = 0;      // red packets credited on this device
    std::int64_t lastTaskTime = 0;   // ms since 1970-01-01 UTC: song-task timer reset
    std::int32_t candy = 0;
    std::string alipay;
    std::string phoneNumber;
    std::string name;

    // The record in use (BlockManager's), made empty when there is none.
    static MonkeyUserData& Instance();

    // The stored record, with curRewardCash 0 and its token put in force; none when nothing
    // (or nothing readable) is stored.
    static std::optional<MonkeyUserData> ReadData();
    void SaveData() const;

    void SetAccount(const UserAccountSettings& account);
    void SetRewardRes(const BaseResponseInfo& resInfo);
    // The pending red packet joins the balance.
    void SaveReward();
    void SetRedrawInfo(std::string_view alipayAccount, std::string_view phone, std::string_view holderName);
    // One more credited red packet; the 1st, 5th and 51st are reported.
    void AddRedPkgCnt();

    std::string GetTotalCashStr() const;
    std::string GetCurRewardStr() const;

    std::string ToJsonText() const;
    static std::optional<MonkeyUserData> FromJsonText(std::string_view text);
};
