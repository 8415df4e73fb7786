#pragma once
// The player record of the game framework around the quiz (PrefsInfo): tutorial and free-packet
// flags, item counts, the day's lucky draws, stars and guides. Loaded on the first access to
// Prefs() (a new player gets the configuration table's starting items) and saved whole into the
// save file "prefsData.txt" by every setter that changes it. A few further values live under
// their own keys in the key-value preference store.
//
// All members are class-level; the record itself sits in the Singleton instance.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ItemAmounts.h"
#include "game/config/ItemType.h"
#include "game/config/PrefsInfo.h"
#include "game/launch/Singleton.h"

class TGameData : public Singleton<TGameData> {
public:
    static constexpr std::string_view KEY_GAME_DATA = "GamePrefs";
    // "user_{0}" with KEY_GAME_DATA: the record's key in the save file.
    static std::string RecordKey();
    // The lucky draws of a day, and a new player's items when the table gives none. The launch
    // table of shared constants holds the same values.
    static constexpr std::int32_t MAX_LUCKY_COUNT = 10;
    static const std::map<std::int32_t, std::int32_t>& DefaultItems();
    static constexpr int MAX_LEVEL = 450;

    static inline bool IsFirstShowRedPacked = true;

    // Parts outside the record that some setters reach: the short tip of the view stack and the
    // ad policy's unlock. The boot wires them; unset, they do nothing.
    static inline std::function<void(const std::string& content, float seconds)> PushTip;
    static inline std::function<void()> UnlockAd;

    // ---- loading and saving -------------------------------------------------------------------
    // The record, loaded first if needed.
    static PrefsInfo& Prefs();
    void Init();
    void HandleConfig();
    // Stores the record under its key (the store writes the file at once). Before the record has
    // finished loading it does nothing, so a half-built new record is never saved.
    void SaveData(bool writeIO);

    bool hasInit = false;
    std::optional<PrefsInfo> prefsInfo;

    // ---- flags and counters -------------------------------------------------------------------
    static bool HasFinishTutorial();
    // true also posts TUTORIAL_FINISH, stores "IsTutorial" = 100 and unlocks ads.
    static void SetHasFinishTutorial(bool value);
    static bool HasFreeRedPack();
    static void SetHasFreeRedPack(bool value);
    static bool HasFinishLucky();
    static void SetHasFinishLucky(bool value);
    static bool HasFinishFreeReward();
    static void SetHasFinishFreeReward(bool value);
    static bool HasUseItemHint();
    static void SetHasUseItemHint(bool value);
    static std::int64_t LastLoginTime();
    static void SetLastLoginTime(std::int64_t value);
    static std::int32_t BestScore();
    static void SetBestScore(std::int32_t value);  // not saved by itself
    // Refills to MAX_LUCKY_COUNT on a new local date (the refill alone is not saved).
    static std::int32_t TodayLuckyCount();
    static void SetTodayLuckyCount(std::int32_t value);
    // The player's level, key "LevelId"; the setter flushes the preference store.
    static std::int32_t NextLevel();
    static void SetNextLevel(std::int32_t value);
    static bool HasPassFirstLevel();

    // ---- items --------------------------------------------------------------------------------
    static std::int32_t GetItemCnt(ItemType t);
    static bool HasItem(ItemType t);
    // Sets an existing entry (negative becomes 0); adds an entry only for a positive value.
    static void SetItemCnt(ItemType t, std::int32_t value);
    // Adds value (never below 0), then posts it under the item's own key and as MsgItemUpdate.
    static void ChangeItemCnt(ItemType t, std::int32_t value, bool isPopup);
    // Several items at once, in the map's order; one MsgItemUpdate with every change at the end.
    static void ChangeItemCnt(const ItemAmounts& changeDic, bool isPopup);
    static bool UseItem(ItemType t, std::int32_t value);
    // Short of gold with needTip: the tip "LB_COIN_NOT_ENOUGH" for 2 seconds.
    static bool HasEnoughItem(ItemType t, std::int32_t needValue, bool needTip);
    static bool HasFinishUseItem(ItemType t);
    static void SetFinishUseItem(ItemType t, bool value);

    // ---- stars, boxes and guides --------------------------------------------------------------
    static std::int32_t GetStarCount(int level);
    static void SetStarCount(int level, std::int32_t star);  // posts ON_STAR_CHANGE
    static std::int32_t GetAllStarCount();
    static int Get3StartLevelCnt();
    static int FindLastNo3StarLevel();  // -1 when every level has 3 stars
    static bool IsRewardBox(std::int32_t star);
    static void SetRewardBox(std::int32_t star);
    static std::int32_t GetRewardBoxCount();
    static bool GetHasGuide(int level);
    static void SetDoneGuide(int level);  // also finishes the tutorial

    // ---- lottery and characters (own preference keys) ----------------------------------------
    static void setLotteryUsed();
    static bool isLotteryUsed();
    static void setLotteryCount(std::int32_t count);
    static std::int32_t getLotteryCount();
    static void unlockMan(const std::string& id);
    static std::vector<std::string> getUnlockedMan();

private:
    friend class Singleton<TGameData>;
    TGameData() = default;

    static void Save() { Instance().SaveData(true); }
    // The shared item change: returns the count before (0 for red packets, which the server keeps).
    static std::int32_t ApplyItemChange(ItemType t, std::int32_t value);
};
