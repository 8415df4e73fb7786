/*
 * Keeps the quiz's counters in memory and mirrors the persistent ones to HPrefs. The constructor
 * loads most of them together with the song-task table, while the day and the sign-day gap wait
 * for their first read. After that, getters answer from memory and setters update memory and store
 * together, so writing these keys elsewhere would leave the object out of date. ApplyNewDay
 * compares the stored day with today and resets the daily values through the same setters.
 */
#include "game/config/GameData.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/config/HPrefs.h"
#include "game/config/LoadDate.h"
#include "game/launch/EventManger.h"
#include "game/launch/SingletonRegistry.h"
#include "game/util/TimeSpan.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Stored values are found by these exact strings; changing one leaves the old value unreachable
// and loads the default instead. KEY_TODAY_PLAY_GAME has no field in the class and is only deleted
// here.
constexpr const char* KEY_OLD_DATE = "oldDate";
constexpr const char* KEY_RIGHT_MUSIC_NUMBER = "rightMusicNumber";
constexpr const char* KEY_MUSIC_NUMBER = "musicNumber";
constexpr const char* KEY_GOLD_NUMBER = "goldNumber";
constexpr const char* KEY_MONEY = "money";
constexpr const char* KEY_ALL_MONEY_NUMBER = "allMoneyNumber";
constexpr const char* KEY_MONEY_NUMBER = "moneyNumber";
constexpr const char* KEY_MONEY_MUSIC_NUMBER_INDEX = "moneyMusicNumberIndex";
constexpr const char* KEY_THIS_DAY_RIGHT_MUSIC = "thisDayRightMusic";
constexpr const char* KEY_PLAY_VIDEO = "playVideo";
constexpr const char* KEY_DAY = "day";
constexpr const char* KEY_IN_LAST_SIGN_DAY = "inLastSignDay";
constexpr const char* KEY_TODAY_PLAY_GAME = "toDayPlayGame";

std::unique_ptr<GameData>& Slot() {
    static std::unique_ptr<GameData> slot;
    return slot;
}

std::int32_t LoadInt(const char* key, std::int32_t defaultValue) {
    return HPrefs::GetValue<std::int32_t>(key, defaultValue);
}

std::string TodayText() {
    return GameData::FormatDate(DateTime::Today());
}

}  // namespace

// Builds the object whenever the slot is empty. The static flag registers the reset callback once,
// however often the slot is emptied and refilled. A reset destroys the object, so a reference
// taken before it must not be used afterwards.
GameData& GameData::Instance() {
    std::unique_ptr<GameData>& slot = Slot();
    if (!slot) {
        // A fresh start of the game inside one process loads the counters again.
        static const bool registered = (singleton_registry::Register([] { Slot().reset(); }), true);
        (void)registered;
        // The constructor is private and out of reach for std::make_unique, hence the plain new.
        slot.reset(new GameData());
    }
    return *slot;
}

// The defaults stand in for missing keys and are not written back, so the store stays unchanged
// until a setter runs.
GameData::GameData() {
    oldDate = HPrefs::GetValue<std::string>(KEY_OLD_DATE, std::string(DEFAULT_OLD_DATE));
    rightMusicNumber = LoadInt(KEY_RIGHT_MUSIC_NUMBER, 0);
    musicNumber = LoadInt(KEY_MUSIC_NUMBER, 1);
    goldNumber = LoadInt(KEY_GOLD_NUMBER, 0);
    money = HPrefs::GetValue<float>(KEY_MONEY, 0.0f);
    allMoneyNumber = LoadInt(KEY_ALL_MONEY_NUMBER, 0);
    moneyNumber = LoadInt(KEY_MONEY_NUMBER, 0);
    moneyMusicNumberIndex = LoadInt(KEY_MONEY_MUSIC_NUMBER_INDEX, 0);
    thisDayRightMusic = LoadInt(KEY_THIS_DAY_RIGHT_MUSIC, 0);
    playVideo = LoadInt(KEY_PLAY_VIDEO, 0);
    for (const std::string& line : LoadDate::Load(TASK_TABLE))
        musicTaskData.push_back(LoadDate::SplitFields(line));
}

std::string GameData::FormatDate(const DateTime& date) {
    return date.ToString(DATE_FORMAT);
}

std::optional<DateTime> GameData::ParseDate(std::string_view text) {
    return DateTime::ParseExact(text, DATE_FORMAT, DateTimeKind::Local);
}

// The hub may not exist when this runs; the event is then dropped with a warning and not sent
// later.
void GameData::Announce(std::string_view eventName) {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->InvokeEvent(eventName);
    } else {
        engine::LogWarning("GameData: no string-event hub for \"{}\"", eventName);
    }
}

// ---- persistent values ----------------------------------------------------------------------

void GameData::SetOldDate(std::string value) {
    oldDate = std::move(value);
    // The parameter has been moved from, so the store is given the field.
    HPrefs::SetValue(KEY_OLD_DATE, oldDate);
}
void GameData::SetRightMusicNumber(std::int32_t value) {
    rightMusicNumber = value;
    HPrefs::SetValue(KEY_RIGHT_MUSIC_NUMBER, value);
}
void GameData::SetMusicNumber(std::int32_t value) {
    musicNumber = value;
    HPrefs::SetValue(KEY_MUSIC_NUMBER, value);
}
void GameData::SetGoldNumber(std::int32_t value) {
    goldNumber = value;
    HPrefs::SetValue(KEY_GOLD_NUMBER, value);
}
void GameData::SetMoney(float value) {
    money = value;
    HPrefs::SetValue(KEY_MONEY, value);
}
void GameData::SetAllMoneyNumber(std::int32_t value) {
    allMoneyNumber = value;
    HPrefs::SetValue(KEY_ALL_MONEY_NUMBER, value);
}
void GameData::SetMoneyNumber(std::int32_t value) {
    moneyNumber = value;
    HPrefs::SetValue(KEY_MONEY_NUMBER, value);
}
void GameData::SetMoneyMusicNumberIndex(std::int32_t value) {
    moneyMusicNumberIndex = value;
    HPrefs::SetValue(KEY_MONEY_MUSIC_NUMBER_INDEX, value);
}
void GameData::SetThisDayRightMusic(std::int32_t value) {
    thisDayRightMusic = value;
    HPrefs::SetValue(KEY_THIS_DAY_RIGHT_MUSIC, value);
}
void GameData::SetPlayVideo(std::int32_t value) {
    playVideo = value;
    HPrefs::SetValue(KEY_PLAY_VIDEO, value);
    // Sent last, so a listener that reads PlayVideo() finds the new value.
    Announce("PlayVideo");
}

// The returned reference points into the optional, so a later SetDay changes the text seen through
// it.
const std::string& GameData::Day() {
    if (!day) {
        day = HPrefs::GetValue<std::string>(KEY_DAY, TodayText());
        HPrefs::SetValue(KEY_DAY, *day);
    }
    engine::LogDebug("日期：{}", *day);
    return *day;
}

void GameData::SetDay(std::string value) {
    day = std::move(value);
    HPrefs::SetValue(KEY_DAY, *day);
}

std::int32_t GameData::InLastSignDay() {
    // Unlike in Day(), the default 1 stays in memory and is not written to the store.
    if (!inLastSignDay) inLastSignDay = LoadInt(KEY_IN_LAST_SIGN_DAY, 1);
    return *inLastSignDay;
}

void GameData::SetInLastSignDay(std::int32_t value) {
    HPrefs::SetValue(KEY_IN_LAST_SIGN_DAY, value);
    inLastSignDay = value;
}

// ---- the new-day rule ---------------------------------------------------------------------------

bool GameData::ApplyNewDay() {
    // Taken once, so the gap and the day stored at the end rest on the same date even if midnight
    // passes meanwhile.
    const DateTime today = DateTime::Today();
    const std::optional<DateTime> last = ParseDate(Day());
    if (!last) {
        // Damaged stored data: start counting from today rather than never changing day again.
        engine::LogError("GameData: the stored day \"{}\" is not a date; it is reset to today", *day);
        // No gap can be worked out from an unreadable day, so the counters stay as they are and no
        // event is sent.
        SetDay(FormatDate(today));
        return false;
    }
    const TimeSpan gap = today - *last;
    // From 08/14/2020 to 08/15/2020 the gap is exactly one day and passes. After the clock is set
    // back the gap is negative and the later stored day is kept, so no change happens until today
    // is a day past it.
    if (gap < TimeSpan(TimeSpan::TICKS_PER_DAY)) return false;  // same day, or the clock went back
    engine::LogDebug("{}", *day);
    // Stored before the event so that a listener can read it; going from 08/14 to 08/17 gives 3.
    SetInLastSignDay(gap.Days());
    // At this point Day and ThisDayRightMusic still hold the previous day's values; moving the
    // call further down would change what a listener can read.
    Announce("DayChange");
    HPrefs::Store().DeleteKey(KEY_TODAY_PLAY_GAME);
    // Moving the stored day makes another call on the same date return false.
    SetDay(FormatDate(today));
    SetThisDayRightMusic(0);
    return true;
}
