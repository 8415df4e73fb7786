/*
 * Turns the battle record into JSON text in HPrefs and back, and decides whether its time stamp
 * belongs to today. SetInfo merges a server answer and ends in SaveData, which stamps the record.
 */
#include "game/battle/BattleInfo.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/battle/BattleJson.h"
#include "game/config/HPrefs.h"
#include "game/util/DateTime.h"
#include "game/util/TimeSpan.h"
#include "platform/json/BoundedJson.h"

void BattleInfo::SetInfo(const BattleInfos& info) {
    if (lastNetInfo)
        lastNetInfo->sig = info.sig;
    else
        lastNetInfo = info;
    MaxAddCnt = info.videoCount;
    MaxBattleCnt = info.dayCount;
    // Only -1 is filled: with 2 of 5 attempts left, a further answer leaves 2, and a count of 0
    // stays 0.
    if (leftBattleCnt == -1) leftBattleCnt = info.dayCount;
    if (leftAddCnt == -1) leftAddCnt = info.videoCount;
    SaveData();
}

void BattleInfo::SaveData() {
    lastSaveTime = LocalSecondsNow();
    nlohmann::ordered_json j = *this;
    // The replace handler puts a substitute character for invalid UTF-8, for which dump would
    // otherwise throw.
    HPrefs::SetString(KEY_MONKEYBATTLEINFO, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<BattleInfo> BattleInfo::ReadData() {
    const std::string text = HPrefs::GetString(KEY_MONKEYBATTLEINFO);
    if (text.empty()) return std::nullopt;
    try {
        // Checked before parsing; a failure here or in the decoding is logged and counts as
        // nothing stored.
        if (!platform::JsonDepthWithin(text, platform::MAX_JSON_DEPTH))
            throw std::runtime_error("nested too deeply");
        return nlohmann::json::parse(text).get<BattleInfo>();
    } catch (const std::exception& e) {
        engine::LogError("{} does not decode: {}", KEY_MONKEYBATTLEINFO, e.what());
        return std::nullopt;
    }
}

std::int64_t BattleInfo::LocalSecondsNow() {
    return (DateTime::Now().Ticks() - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
}

bool BattleInfo::IsToday(std::int64_t localSeconds) {
    // A stamp beyond the calendar (a damaged record) is simply not today.
    constexpr std::int64_t LIMIT =
        (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    if (localSeconds < 0 || localSeconds > LIMIT) return false;
    const DateTime saved(DateTime::UNIX_EPOCH_TICKS + localSeconds * TimeSpan::TICKS_PER_SECOND);
    const DateTime now = DateTime::Now();
    // The day number alone is not enough: 1 January has day 1 in both 2023 and 2024.
    return saved.Year() == now.Year() && saved.DayOfYear() == now.DayOfYear();
}
