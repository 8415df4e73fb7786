#pragma once
// The game configuration tables: loads the packed table "Data/GameConfig" and keeps the last
// successfully decoded one in a class-level slot that every part of the game reads. A failed
// load (missing file, corrupt data) leaves the previous tables in place and still reports
// completion, so start-up goes on.
//
//   CorvexConfig::Instance()->Init([] { /* tables loaded, or kept as they were */ });
//   if (const GameConfigAll* config = CorvexConfig::getConfig()) { ... config->inits ... }
#include <cstdint>
#include <memory>
#include <span>

#include "engine/resources/TextAsset.h"
#include "game/config/GameConfigAll.h"
#include "game/config/ItemAmounts.h"
#include "game/launch/MonoSingleton.h"
#include "game/util/Action.h"

class CorvexConfig : public MonoSingleton<CorvexConfig> {
public:
    static constexpr const char* RESOURCE_PATH = "Data/GameConfig";

    // Starts loading the table and returns at once; `complete` runs when the load has finished
    // (on a later frame), whether it succeeded or not.
    void Init(Action<> complete);

    // Makes sure the instance exists, then returns the tables: null until the first successful
    // load. The tables are shared and may be adjusted in place (the sign-in screen rewrites a
    // day's reward type from the server's answer).
    static GameConfigAll* getConfig();
    // The constants block; null without tables or when the table has none.
    static const GameConfigConstant* Const();

    // Decodes a loaded table file; on success it replaces the tables, otherwise they stay.
    void LoadData(const engine::TextAsset& asset);
    static bool LoadBytes(std::span<const std::uint8_t> bytes);

    // The box that `star` stars reach: the first whose running sum of starCnt exceeds `star`,
    // else the last box. Null when there are no boxes (callers should not ask then).
    static const GameConfigRewardBox* GetStarRewardBox(int star);
    // What a box pays: its gold, plus either its reward list or one randomly drawn item.
    static ItemAmounts GetRewardDic(const GameConfigRewardBox& config);
    // The same with the random roll (0 ... 100) given.
    static ItemAmounts GetRewardDic(const GameConfigRewardBox& config, int roll);

    void InitOthers() {}

private:
    static void SetTables(std::shared_ptr<GameConfigAll> tables);

    static inline std::shared_ptr<GameConfigAll> ConfigAll;
};
