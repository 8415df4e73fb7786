#pragma once
// The decoded configuration table "Data/GameConfig": a block of constants and five record lists.
// Field names are the table's own; the wire schema is GameConfig.proto beside this file.
// Lists are empty, never absent, when the file has no element; `constants` may be absent.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameConfigConstant {
    // Item type numbers.
    std::int32_t ITEM_UNKNOW_REDPACK = 0;
    std::int32_t ITEM_REDPACK = 0;
    std::int32_t ITEM_COIN = 0;
    std::int32_t ITEM_LIVE = 0;
    std::int32_t ITEM_STAR = 0;
    std::int32_t ITEM_BOOSTER_TYPE_HORIZONTAL_BOMB = 0;
    std::int32_t ITEM_VERTICAL_BOMB = 0;
    std::int32_t ITEM_DYNAMITE = 0;
    std::int32_t ITEM_COLOR_BOMB = 0;
    // Prices in gold.
    std::int32_t COIN_COST_FULL_VIT = 0;
    std::int32_t COIN_COST_BUY_HINT = 0;
    // Keys of the text table.
    std::string LOTTERY_MAN_REPLACE;
    std::string LB_NO_MOVES_TITLE;
    std::string LB_NO_MOVES_DESC;
    std::string LB_NO_TIME_TITLE;
    std::string LB_NO_TIME_DESC;
    std::string LB_NO_LEVEL;
    std::string LB_COMMONT_ALERT;
    std::string LB_REGEN_LEVEL;
    std::string LB_SHARE_RED_NOTICE;
    std::string LB_FREE;
    std::string LB_FULL;

    bool operator==(const GameConfigConstant&) const = default;
};

struct GameConfigRewardLucky {
    std::int32_t uId = 0;
    std::int32_t RewardTypes = 0;  // an item type
    std::int32_t value = 0;        // amount
    std::int32_t weight = 0;       // draw weight

    bool operator==(const GameConfigRewardLucky&) const = default;
};

struct GameConfigReward {
    std::int32_t type = 0;  // an ItemType number
    float value = 0.0f;     // amount

    bool operator==(const GameConfigReward&) const = default;
};

struct GameConfigLoginReward {
    std::int32_t uId = 0;  // the day's number
    std::vector<GameConfigReward> rewards;

    bool operator==(const GameConfigLoginReward&) const = default;
};

struct GameConfigRandomReward {
    std::int32_t weight = 0;

    bool operator==(const GameConfigRandomReward&) const = default;
};

// How a star reward box pays out besides its gold. Stored as a plain number, so a box may carry
// a value that is neither (it then pays its gold only).
enum class REWARDTYPE : std::int32_t { LIST = 0, RANDOM = 1 };

struct GameConfigRewardBox {
    std::int32_t uId = 0;
    std::int32_t starCnt = 0;     // stars needed, counted on top of the boxes before this one
    std::int32_t rewardCoin = 0;  // gold
    REWARDTYPE RewardType = REWARDTYPE::LIST;
    std::vector<GameConfigReward> rewards;
    std::vector<GameConfigRandomReward> randomRewards;

    bool operator==(const GameConfigRewardBox&) const = default;
};

struct GameConfigFreeReward {
    std::int32_t uId = 0;
    std::int32_t RewardType = 0;  // an item type
    float value = 0.0f;
    std::int32_t weight = 0;

    bool operator==(const GameConfigFreeReward&) const = default;
};

struct GameConfigInit {
    std::int32_t uID = 0;
    std::int32_t type = 0;   // an ItemType number
    std::int32_t value = 0;  // starting count

    bool operator==(const GameConfigInit&) const = default;
};

struct GameConfigAll {
    std::optional<GameConfigConstant> constants;
    std::vector<GameConfigRewardLucky> rewardLuckys;
    std::vector<GameConfigLoginReward> loginRewards;  // entry i describes day i of the week
    std::vector<GameConfigRewardBox> rewardBoxs;
    std::vector<GameConfigFreeReward> freeRewards;
    std::vector<GameConfigInit> inits;  // a new player's starting items

    bool operator==(const GameConfigAll&) const = default;
};
