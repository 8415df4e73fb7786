#pragma once
// The player record of the game framework around the quiz, saved as one value in the save file
// (see TGameData). Member names are the stored names; the defaults are a new player's.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct PrefsInfo {
    std::int32_t version = 0;        // record version (not otherwise used)
    std::int32_t startAppCnt = 0;    // launches; +1 at every load
    std::int64_t lastLoginTime = 0;  // Unix seconds (UTC) of the latest launch
    bool hasFreeRedPack = true;      // the next plain red packet opens without an ad
    bool hasFinishTutorial = false;
    std::map<std::int32_t, std::int32_t> itemLists;   // ItemType number -> count
    std::map<std::int32_t, bool> hasFinishItemLists;  // ItemType number -> used once
    bool hasUseItemHint = true;
    std::int32_t bestScore = 0;
    std::vector<std::int32_t> starRewardBoxs;         // star counts whose box was opened
    std::map<std::int32_t, std::int32_t> levelStars;  // level -> stars
    std::map<std::int32_t, bool> levelGuides;         // level -> guide shown
    bool hasFinishFreeReward = true;
    bool hasFinishLucky = true;  // the free first lottery spin is still available
    std::string luckyTime;       // local date "yyyy-MM-dd" that luckyCount belongs to
    std::int32_t luckyCount = 0;
    std::int32_t loginRewardDay = 0;  // not otherwise used

    bool operator==(const PrefsInfo&) const = default;
};

// Maps are JSON objects keyed by the decimal number. Decoding keeps the default of a member that
// is absent or of another type, so one damaged member never costs the player the whole record.
void to_json(nlohmann::json& json, const PrefsInfo& info);
void from_json(const nlohmann::json& json, PrefsInfo& info);
