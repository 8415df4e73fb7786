#pragma once
// The quiz's own counters: gold, the local money amount (yuan), songs answered and answered
// right, money milestones, today's counters, the stored calendar day and the song-task table.
// Every persistent value is mirrored under its own key in the key-value preference store and
// written the moment it changes. Created (and loaded) on the first read of Instance(); kept for
// the process.
//
// Stored dates use the text form "MM/dd/yyyy HH:mm:ss" ("08/14/2020 00:00:00"), local time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/util/DateTime.h"

class GameData {
public:
    static constexpr const char* DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";
    static constexpr const char* DEFAULT_OLD_DATE = "08/14/2020 00:00:00";
    static constexpr const char* TASK_TABLE = "MusicTaskData";

    static GameData& Instance();

    // Date texts in the stored form; nothing for a text not in that form.
    static std::string FormatDate(const DateTime& date);
    static std::optional<DateTime> ParseDate(std::string_view text);

    // ---- persistent values (getter: memory; setter: memory and its key) ------------------------
    const std::string& OldDate() const { return oldDate; }
    void SetOldDate(std::string value);
    std::int32_t RightMusicNumber() const { return rightMusicNumber; }
    void SetRightMusicNumber(std::int32_t value);
    std::int32_t MusicNumber() const { return musicNumber; }
    void SetMusicNumber(std::int32_t value);
    std::int32_t GoldNumber() const { return goldNumber; }
    void SetGoldNumber(std::int32_t value);
    float Money() const { return money; }
    void SetMoney(float value);
    std::int32_t AllMoneyNumber() const { return allMoneyNumber; }
    void SetAllMoneyNumber(std::int32_t value);
    std::int32_t MoneyNumber() const { return moneyNumber; }
    void SetMoneyNumber(std::int32_t value);
    std::int32_t MoneyMusicNumberIndex() const { return moneyMusicNumberIndex; }
    void SetMoneyMusicNumberIndex(std::int32_t value);
    std::int32_t ThisDayRightMusic() const { return thisDayRightMusic; }
    void SetThisDayRightMusic(std::int32_t value);
    std::int32_t PlayVideo() const { return playVideo; }
    // Also announces "PlayVideo" on the string-event hub.
    void SetPlayVideo(std::int32_t value);
    // The calendar day the counters belong to; the first read loads it (default: today at
    // 00:00:00) and writes it back, so the first launch stores a valid day.
    const std::string& Day();
    void SetDay(std::string value);
    // Whole days between the previous stored day and the day of the latest day change.
    std::int32_t InLastSignDay();
    void SetInLastSignDay(std::int32_t value);

    const std::vector<std::vector<std::string>>& MusicTaskData() const { return musicTaskData; }

    // The new-day rule, run once per launch by the home scene's start: when today's local date is
    // at least a day past Day, it records the gap in InLastSignDay, announces "DayChange", drops
    // "toDayPlayGame", moves Day to today and clears ThisDayRightMusic. Returns whether it did.
    bool ApplyNewDay();

    // ---- in memory only --------------------------------------------------------------------------
    // Right-answer counts at which a money milestone is reached.
    std::array<std::int32_t, 12> moneyMusicNumber{9, 27, 47, 77, 132, 207, 327, 477, 702, 1042, 1462, 2002};
    std::int32_t taskEntryCount = 0;  // song-task entries currently shown
    std::int32_t thisInerface = 1;    // which quiz panel is showing
    bool twoWrongMusic = false;

private:
    GameData();
    static void Announce(std::string_view eventName);

    std::string oldDate;
    std::int32_t rightMusicNumber = 0;
    std::int32_t musicNumber = 1;
    std::int32_t goldNumber = 0;
    float money = 0.0f;
    std::int32_t allMoneyNumber = 0;
    std::int32_t moneyNumber = 0;
    std::int32_t moneyMusicNumberIndex = 0;
    std::int32_t thisDayRightMusic = 0;
    std::int32_t playVideo = 0;
    std::optional<std::string> day;             // loaded on first read
    std::optional<std::int32_t> inLastSignDay;  // loaded on first read
    std::vector<std::vector<std::string>> musicTaskData;
};
