#pragma once
// nlohmann-json mapping of ADDefine, for records that embed a key configuration (the remote
// configuration's keyConfig section). Kept out of ADDefine.h because the JSON header is slow to
// compile.
#include <nlohmann/json.hpp>

#include "game/ads/ADDefine.h"

void to_json(nlohmann::json& j, const ADDefine& value);
// Absent members, and members of another type, keep the fresh record's values.
void from_json(const nlohmann::json& j, ADDefine& value);
void to_json(nlohmann::ordered_json& j, const ADDefine& value);
void from_json(const nlohmann::ordered_json& j, ADDefine& value);
