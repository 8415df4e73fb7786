#pragma once
// JSON mapping of the reward server's records, member names exactly as the records name them.
// Requests are written in their fields' order; answers are read by name, with absent members
// keeping their defaults (json_fields). Include only in .cpp files.
#include <nlohmann/json.hpp>

#include "game/server/BaseResponseInfo.h"
#include "game/server/CheckinInfo.h"
#include "game/server/RedrawHistoryData.h"
#include "game/server/UserAccountSettings.h"

void from_json(const nlohmann::json& j, UserAccountSettings& value);
void from_json(const nlohmann::json& j, BaseResponseInfo& value);
void from_json(const nlohmann::json& j, RedrawHistoryData& value);
void from_json(const nlohmann::json& j, CheckinInfo& value);
