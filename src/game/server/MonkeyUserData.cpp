/*
 * Holds the player's account and reward state and stores it as one JSON text under a single
 * preference key. ReadData restores the record through FromJsonText; the setters copy in server
 * answers or entered details and then write the whole record back through SaveData. ToJsonText and
 * FromJsonText have to use the same member names, or a field falls back to its default on loading.
 */
#include "game/server/MonkeyUserData.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/HPrefs.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/JsonFields.h"
#include "game/server/MonkeyTools.h"
#include "game/server/UserAccountSettings.h"
#include "game/server/UserSetting.h"
#include "platform/json/BoundedJson.h"
#include "platform/storage/PreferenceStore.h"

MonkeyUserData& MonkeyUserData::Instance() {
    return BlockManager::inst().UserData();
}

// Returns none both when nothing is stored and when the stored text does not decode; only the
// second case is logged.
std::optional<MonkeyUserData> MonkeyUserData::ReadData() {
    const std::string text = HPrefs::GetString(KEY_MONKEYUSERINFO);
    if (text.empty()) return std::nullopt;
    std::optional<MonkeyUserData> record = FromJsonText(text);
    if (!record) {
        engine::LogError("{} does not decode", KEY_MONKEYUSERINFO);
        return std::nullopt;
    }
    // The stored reward is dropped on loading, so a SaveReward before the next reward answer adds
    // 0 and not an amount from an earlier run.
    record->curRewardCash = 0;
    // The request header takes its token from UserSetting and not from this record, so a restored
    // token has to be handed over here.
    UserSetting::SetToken(record->token);
    return record;
}

void MonkeyUserData::SaveData() const {
    HPrefs::SetString(KEY_MONKEYUSERINFO, ToJsonText());
    HPrefs::Store().Save();
}

void MonkeyUserData::SetAccount(const UserAccountSettings& account) {
    token = account.token;
    totalCash = account.total;
    status = account.status;
    redrawCash = account.redraw;
    candy = account.candy;
    SaveData();
}

// The server's total replaces the balance and nothing is summed here: total 500 and credit 30
// leave totalCash at 500 and curRewardCash at 30.
void MonkeyUserData::SetRewardRes(const BaseResponseInfo& resInfo) {
    totalCash = resInfo.total;
    curRewardCash = resInfo.credit;
    status = resInfo.status;
    hintText = resInfo.text;
    SaveData();
}

// curRewardCash is not reset, so each call adds it again: 500 with a reward of 30 becomes 530,
// then 560 on a second call.
void MonkeyUserData::SaveReward() {
    totalCash += curRewardCash;
    SaveData();
}

void MonkeyUserData::SetRedrawInfo(std::string_view alipayAccount, std::string_view phone,
                                   std::string_view holderName) {
    alipay = std::string(alipayAccount);
    phoneNumber = std::string(phone);
    name = std::string(holderName);
    SaveData();
}

void MonkeyUserData::AddRedPkgCnt() {
    // The raised count is saved before any event is built. As it persists across runs and is
    // compared for equality, a restart does not report the first packet again.
    redPkgCnt += 1;
    SaveData();
    if (redPkgCnt == 1)
        AnalyticsTool::inst().EventBuild("RedRecieveFirst");
    else if (redPkgCnt == 5)
        AnalyticsTool::inst().EventBuild("RedRecieveFive");
    else if (redPkgCnt == 51)
        AnalyticsTool::inst().EventBuild("RedRecieveFifty");
}

std::string MonkeyUserData::GetTotalCashStr() const {
    return MonkeyTools::GetMoneyString(totalCash, true);
}

std::string MonkeyUserData::GetCurRewardStr() const {
    return MonkeyTools::GetMoneyString(curRewardCash, true);
}

std::string MonkeyUserData::ToJsonText() const {
    nlohmann::ordered_json j;
    j["hasUnopenReward"] = hasUnopenReward;
    j["token"] = token;
    j["totalCash"] = totalCash;
    j["curRewardCash"] = curRewardCash;
    j["status"] = status;
    j["redrawCash"] = redrawCash;
    j["hintText"] = hintText;
    j["redPkgCnt"] = redPkgCnt;
    j["lastTaskTime"] = lastTaskTime;
    j["candy"] = candy;
    j["alipay"] = alipay;
    j["phoneNumber"] = phoneNumber;
    j["name"] = name;
    // Invalid UTF-8 in a text field is replaced, since by default dump would throw and the record
    // would not be saved.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Members that are absent keep the defaults of the fresh record, so a text with fewer members
// still loads. A single member of the wrong type discards the whole record, so the caller never
// gets a half-filled one.
std::optional<MonkeyUserData> MonkeyUserData::FromJsonText(std::string_view text) {
    const nlohmann::json j = platform::ParseBoundedJson(text);
    if (!j.is_object()) return std::nullopt;
    MonkeyUserData record;
    try {
        using json_fields::Read;
        Read(j, "hasUnopenReward", record.hasUnopenReward);
        Read(j, "token", record.token);
        Read(j, "totalCash", record.totalCash);
        Read(j, "curRewardCash", record.curRewardCash);
        Read(j, "status", record.status);
        Read(j, "redrawCash", record.redrawCash);
        Read(j, "hintText", record.hintText);
        Read(j, "redPkgCnt", record.redPkgCnt);
        Read(j, "lastTaskTime", record.lastTaskTime);
        Read(j, "candy", record.candy);
        Read(j, "alipay", record.alipay);
        Read(j, "phoneNumber", record.phoneNumber);
        Read(j, "name", record.name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return record;
}
