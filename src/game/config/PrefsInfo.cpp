/*
 * Converts the player record to and from JSON. Encoding writes every member under its own name,
 * with the maps turned into objects by MapToJson. Decoding hands each member to the Read or
 * ReadMap overload for its type, and these write to the output only after the stored value has
 * passed its type and range checks. Whatever fails a check leaves the member as it was before the
 * call.
 */
#include "game/config/PrefsInfo.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Builds the object by hand because nlohmann would store a map with integer keys as an array of
// pairs, which ReadMap does not accept.
template <class V>
nlohmann::json MapToJson(const std::map<std::int32_t, V>& map) {
    // Starting from an explicit object makes an empty map "{}"; a default json value would be
    // null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : map)
        object[std::to_string(key)] = value;
    return object;
}

// Accepts integers within the int32 range only; a fraction, a string or a larger number returns
// false and leaves `out` alone.
bool ReadInt32(const nlohmann::json& value, std::int32_t& out) {
    if (!value.is_number_integer()) return false;
    const auto wide = value.get<std::int64_t>();
    // An unsigned value above the int64 range wraps in `wide`: 18446744073709551615 becomes -1 and
    // would pass the range check below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
        return false;
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(wide);
    return true;
}

// The two ReadValue overloads let ReadMap pick the check that fits its value type.
bool ReadValue(const nlohmann::json& value, std::int32_t& out) {
    return ReadInt32(value, out);
}
bool ReadValue(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

// Replaces the whole map once the member proves to be an object, so "{}" empties it. Bad entries
// are dropped one by one: {"3":5,"x":1,"4":"a"} reads as 3 -> 5.
template <class V>
void ReadMap(const nlohmann::json& json, const char* name, std::map<std::int32_t, V>& out) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_object()) return;
    std::map<std::int32_t, V> read;
    for (const auto& [key, value] : member->items()) {
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        V entry{};
        // The end check refuses keys that only begin with a number: "12a" parses as 12 but stops
        // before the "a".
        if (error != std::errc() || end != key.data() + key.size() || !ReadValue(value, entry)) continue;
        read[number] = entry;
    }
    out = std::move(read);
}

void Read(const nlohmann::json& json, const char* name, std::int32_t& out) {
    const auto member = json.find(name);
    if (member != json.end()) ReadInt32(*member, out);
}
void Read(const nlohmann::json& json, const char* name, std::int64_t& out) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_number_integer()) return;
    // Only the unsigned form can exceed int64; such a number would come out of the conversion
    // negative.
    if (member->is_number_unsigned() &&
        member->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return;
    out = member->get<std::int64_t>();
}
void Read(const nlohmann::json& json, const char* name, bool& out) {
    const auto member = json.find(name);
    if (member != json.end() && member->is_boolean()) out = member->get<bool>();
}
void Read(const nlohmann::json& json, const char* name, std::string& out) {
    const auto member = json.find(name);
    if (member != json.end() && member->is_string()) out = member->get<std::string>();
}
void Read(const nlohmann::json& json, const char* name, std::vector<std::int32_t>& out) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_array()) return;
    // Collected aside, so the old list is replaced in one step; elements that are no int32 are
    // skipped, and [3,"x",5] reads as 3, 5.
    std::vector<std::int32_t> read;
    for (const auto& element : *member) {
        std::int32_t value = 0;
        if (ReadInt32(element, value)) read.push_back(value);
    }
    out = std::move(read);
}

}  // namespace

void to_json(nlohmann::json& json, const PrefsInfo& info) {
    // The names must match those in from_json letter for letter, or the member silently falls back
    // to its default on the next load.
    json = nlohmann::json{
        {"version", info.version},
        {"startAppCnt", info.startAppCnt},
        {"lastLoginTime", info.lastLoginTime},
        {"hasFreeRedPack", info.hasFreeRedPack},
        {"hasFinishTutorial", info.hasFinishTutorial},
        {"itemLists", MapToJson(info.itemLists)},
        {"hasFinishItemLists", MapToJson(info.hasFinishItemLists)},
        {"hasUseItemHint", info.hasUseItemHint},
        {"bestScore", info.bestScore},
        {"starRewardBoxs", info.starRewardBoxs},
        {"levelStars", MapToJson(info.levelStars)},
        {"levelGuides", MapToJson(info.levelGuides)},
        {"hasFinishFreeReward", info.hasFinishFreeReward},
        {"hasFinishLucky", info.hasFinishLucky},
        {"luckyTime", info.luckyTime},
        {"luckyCount", info.luckyCount},
        {"loginRewardDay", info.loginRewardDay},
    };
}

void from_json(const nlohmann::json& json, PrefsInfo& info) {
    // The one case that rejects the whole record; PrefsRecordCodec catches the exception and
    // reports the record as absent.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "PrefsInfo is not an object", &json);
    Read(json, "version", info.version);
    Read(json, "startAppCnt", info.startAppCnt);
    Read(json, "lastLoginTime", info.lastLoginTime);
    Read(json, "hasFreeRedPack", info.hasFreeRedPack);
    Read(json, "hasFinishTutorial", info.hasFinishTutorial);
    ReadMap(json, "itemLists", info.itemLists);
    ReadMap(json, "hasFinishItemLists", info.hasFinishItemLists);
    Read(json, "hasUseItemHint", info.hasUseItemHint);
    Read(json, "bestScore", info.bestScore);
    Read(json, "starRewardBoxs", info.starRewardBoxs);
    ReadMap(json, "levelStars", info.levelStars);
    ReadMap(json, "levelGuides", info.levelGuides);
    Read(json, "hasFinishFreeReward", info.hasFinishFreeReward);
    Read(json, "hasFinishLucky", info.hasFinishLucky);
    Read(json, "luckyTime", info.luckyTime);
    Read(json, "luckyCount", info.luckyCount);
    Read(json, "loginRewardDay", info.loginRewardDay);
}
