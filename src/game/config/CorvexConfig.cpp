/*
 * Loads and decodes the configuration tables, keeps them in one static slot, and works out rewards
 * from them. Init and LoadData both pass through LoadBytes, which hands SetTables a fully decoded
 * set, so a failed decode never disturbs the tables in use. Pointers from getConfig, Const and
 * GetStarRewardBox are valid only until the tables are replaced or reset.
 */
#include "game/config/CorvexConfig.h"

#include "engine/core/Random.h"
#include "game/config/GameConfigCodec.h"
#include "game/config/Res.h"
#include "game/launch/SingletonRegistry.h"

void CorvexConfig::Init(Action<> complete) {
    Res* res = Res::Instance();
    if (!res) {  // shutting down: nothing to load from, but the caller still hears back
        complete();
        return;
    }
    res->LoadAsync<engine::TextAsset>(
        RESOURCE_PATH, LoadType::TXT_BYTES,
        [complete](engine::TextAssetPtr asset) {
            if (asset) {
                LoadBytes(asset->Bytes());
            } else {
                engine::LogWarning("CorvexConfig: no resource {}; the tables stay as they were",
                                   RESOURCE_PATH);
            }
            complete();
        },
        Res::GROUP_DATA);
}

GameConfigAll* CorvexConfig::getConfig() {
    // Called only for its side effect of making sure the instance exists.
    Instance();
    return ConfigAll.get();
}

const GameConfigConstant* CorvexConfig::Const() {
    GameConfigAll* config = getConfig();
    return config && config->constants ? &*config->constants : nullptr;
}

void CorvexConfig::LoadData(const engine::TextAsset& asset) {
    LoadBytes(asset.Bytes());
}

bool CorvexConfig::LoadBytes(std::span<const std::uint8_t> bytes) {
    std::optional<GameConfigAll> decoded = GameConfigCodec::Decode(bytes);
    if (!decoded) return false;  // the reason is logged; the previous tables remain
    SetTables(std::make_shared<GameConfigAll>(std::move(*decoded)));
    return true;
}

// The static initialiser runs on the first call only, so reloading the tables does not register
// the reset again.
void CorvexConfig::SetTables(std::shared_ptr<GameConfigAll> tables) {
    // A fresh start of the game inside one process begins without tables, as a new process does.
    static const bool registered = (singleton_registry::Register([] { ConfigAll.reset(); }), true);
    (void)registered;
    ConfigAll = std::move(tables);
}

const GameConfigRewardBox* CorvexConfig::GetStarRewardBox(int star) {
    const GameConfigAll* config = getConfig();
    if (!config || config->rewardBoxs.empty()) return nullptr;
    std::int64_t sum = 0;  // 64-bit: a table's star counts may add up past int32
    for (const GameConfigRewardBox& box : config->rewardBoxs) {
        sum += box.starCnt;
        // With starCnt 3 and 5 the sums are 3 and 8: 2 stars give the first box, 3 already give
        // the second, and 8 or more fall through to the last.
        if (star < sum) return &box;
    }
    return &config->rewardBoxs.back();
}

ItemAmounts CorvexConfig::GetRewardDic(const GameConfigRewardBox& config) {
    return GetRewardDic(config, engine::Random::Range(0, 101));
}

ItemAmounts CorvexConfig::GetRewardDic(const GameConfigRewardBox& config, int roll) {
    ItemAmounts rewards{{ItemType::Coin, static_cast<float>(config.rewardCoin)}};
    // A RewardType that is neither RANDOM nor LIST pays the gold alone.
    if (config.RewardType == REWARDTYPE::RANDOM) {
        int chosen = 0;
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < config.randomRewards.size(); ++i) {
            sum += config.randomRewards[i].weight;
            // With weights 20, 30 and 50, rolls 0 to 20 choose position 0, 21 to 50 position 1 and
            // 51 to 100 position 2. If the weights add up to less than the roll, position 0
            // remains.
            if (sum >= roll) {
                chosen = static_cast<int>(i);
                break;
            }
        }
        // The list position is the item type number.
        rewards.Set(static_cast<ItemType>(chosen), 1.0f);
    } else if (config.RewardType == REWARDTYPE::LIST) {
        rewards.Set(ItemType::Coin, static_cast<float>(config.rewardCoin));
        for (const GameConfigReward& reward : config.rewards)
            rewards.Set(static_cast<ItemType>(reward.type), reward.value);
    }
    return rewards;
}
