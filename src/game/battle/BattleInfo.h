#pragma once
// The battle record kept on the device under "KEY_MONKEYBATTLEINFO": the day's counts and the
// current opponent group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/BattleInfos.h"

struct BattleInfo {
    static constexpr std::string_view KEY_MONKEYBATTLEINFO = "KEY_MONKEYBATTLEINFO";

    std::optional<BattleInfos> lastNetInfo;  // the current group; none = forgotten
    std::int64_t lastAddCntTime = 0;         // ms since 1970-01-01 UTC: last extra count bought
    std::int32_t leftBattleCnt = -1;         // attempts left today; -1 = unset
    std::int32_t leftAddCnt = -1;            // extra counts left today; -1 = unset
    // Local wall-clock seconds since 1970-01-01 00:00, no time-zone shift; -1 = never saved.
    std::int64_t lastSaveTime = -1;
    std::int32_t MaxBattleCnt = 0;  // attempts per day (the server's dayCount)
    std::int32_t MaxAddCnt = 0;     // extra counts per day (videoCount)

    // A group answer: keeps the held group's opponents (only its signature changes), takes the
    // daily limits, fills unset counts, and saves.
    void SetInfo(const BattleInfos& info);
    // Stamps lastSaveTime with the local time now and stores the record.
    void SaveData();
    // The stored record; none when nothing (or nothing readable) is stored.
    static std::optional<BattleInfo> ReadData();

    // Local wall-clock seconds now, counted like lastSaveTime.
    static std::int64_t LocalSecondsNow();
    // Whether a lastSaveTime falls on today's local calendar date.
    static bool IsToday(std::int64_t localSeconds);
};
