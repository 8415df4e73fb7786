#pragma once
// JSON mapping of the battle records, member names exactly as the records name them. Include
// only in .cpp files.
#include <nlohmann/json.hpp>

#include "game/battle/BattleHeart.h"
#include "game/battle/BattleInfo.h"
#include "game/battle/BattleInfos.h"
#include "game/battle/BattleResult.h"
#include "game/battle/HistoryInfos.h"

void from_json(const nlohmann::json& j, BattleUserInfo& value);
void from_json(const nlohmann::json& j, BattleInfos& value);
void from_json(const nlohmann::json& j, BattleHeart& value);
void from_json(const nlohmann::json& j, BattleResult& value);
void from_json(const nlohmann::json& j, HistoryUserInfo& value);
void from_json(const nlohmann::json& j, HistoryInfos& value);
void from_json(const nlohmann::json& j, BattleInfo& value);

void to_json(nlohmann::ordered_json& j, const BattleUserInfo& value);
void to_json(nlohmann::ordered_json& j, const BattleInfos& value);
void to_json(nlohmann::ordered_json& j, const BattleInfo& value);
