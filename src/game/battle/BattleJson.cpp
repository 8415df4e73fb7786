/*
 * Writes the battle requests as JSON text and maps the server's answers and the stored battle
 * record between JSON and structs. Nested values go through the library's lookup of these same
 * overloads: reading a BattleInfo asks for a BattleInfos, whose list asks for a BattleUserInfo per
 * entry, and writing runs down the same path. Output is built in ordered_json, so members appear
 * in the order they are assigned here. A list member of the wrong kind raises an exception, which
 * the caller has to expect.
 */
#include "game/battle/BattleJson.h"

#include <stdexcept>

#include "game/battle/PostBattleHistory.h"
#include "game/battle/PostBattleStart.h"
#include "game/server/JsonFields.h"

using json_fields::Read;

namespace {

// When Find yields nothing, `out` stays as it was; a list that is present replaces its content. An
// entry that fails to convert throws out of the loop, and `out` then holds just the entries before
// it.
template <class T>
void ReadList(const nlohmann::json& j, std::string_view name, std::vector<T>& out) {
    const nlohmann::json* list = json_fields::Find(j, name);
    if (!list) return;
    // std::invalid_argument is not a nlohmann::json::exception, so a handler for the library's own
    // errors alone would not catch it.
    if (!list->is_array()) throw std::invalid_argument("member \"" + std::string(name) + "\" is not a list");
    out.clear();
    out.reserve(list->size());
    for (const auto& item : *list)
        out.push_back(item.get<T>());
}

std::string Dump(const nlohmann::ordered_json& j) {
    // -1 gives one compact line, and false leaves non-ASCII names unescaped. With `replace`,
    // invalid UTF-8 in a name becomes U+FFFD; the default handler would throw instead.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ToJsonText(const PostBattleStart& value) {
    nlohmann::ordered_json j;
    j["type"] = value.type;
    j["sig"] = value.sig;
    j["credit"] = value.credit;
    j["name"] = value.name;
    j["version"] = value.version;
    return Dump(j);
}

std::string ToJsonText(const PostBattleHistory& value) {
    nlohmann::ordered_json j;
    j["type"] = value.type;
    j["version"] = value.version;
    return Dump(j);
}

void from_json(const nlohmann::json& j, BattleUserInfo& value) {
    json_fields::RequireObject(j, "BattleUserInfo");
    Read(j, "name", value.name);
    Read(j, "total", value.total);
    Read(j, "credit", value.credit);
    Read(j, "result", value.result);
    Read(j, "hasBattle", value.hasBattle);
}

void from_json(const nlohmann::json& j, BattleInfos& value) {
    json_fields::RequireObject(j, "BattleInfos");
    Read(j, "id", value.id);
    Read(j, "sig", value.sig);
    Read(j, "dayCount", value.dayCount);
    Read(j, "videoCount", value.videoCount);
    ReadList(j, "list", value.list);
}

void from_json(const nlohmann::json& j, BattleHeart& value) {
    json_fields::RequireObject(j, "BattleHeart");
    Read(j, "status", value.status);
    Read(j, "text", value.text);
    Read(j, "name", value.name);
    Read(j, "credit", value.credit);
}

void from_json(const nlohmann::json& j, BattleResult& value) {
    json_fields::RequireObject(j, "BattleResult");
    Read(j, "status", value.status);
    Read(j, "text", value.text);
    Read(j, "total", value.total);
    Read(j, "credit", value.credit);
}

void from_json(const nlohmann::json& j, HistoryUserInfo& value) {
    json_fields::RequireObject(j, "HistoryUserInfo");
    Read(j, "type", value.type);
    Read(j, "credit", value.credit);
    Read(j, "time", value.time);
    Read(j, "name", value.name);
    Read(j, "backResult", value.backResult);
    Read(j, "backCredit", value.backCredit);
}

void from_json(const nlohmann::json& j, HistoryInfos& value) {
    json_fields::RequireObject(j, "HistoryInfos");
    Read(j, "totalBattle", value.totalBattle);
    Read(j, "totalRevenge", value.totalRevenge);
    ReadList(j, "list", value.list);
}

void from_json(const nlohmann::json& j, BattleInfo& value) {
    json_fields::RequireObject(j, "BattleInfo");
    // Without a group the optional keeps what the caller passed in, which is none for a fresh
    // BattleInfo.
    if (const nlohmann::json* group = json_fields::Find(j, "lastNetInfo"))
        value.lastNetInfo = group->get<BattleInfos>();
    Read(j, "lastAddCntTime", value.lastAddCntTime);
    Read(j, "leftBattleCnt", value.leftBattleCnt);
    Read(j, "leftAddCnt", value.leftAddCnt);
    Read(j, "lastSaveTime", value.lastSaveTime);
    Read(j, "MaxBattleCnt", value.MaxBattleCnt);
    Read(j, "MaxAddCnt", value.MaxAddCnt);
}

void to_json(nlohmann::ordered_json& j, const BattleUserInfo& value) {
    j = nlohmann::ordered_json::object();
    j["name"] = value.name;
    j["total"] = value.total;
    j["credit"] = value.credit;
    j["result"] = value.result;
    j["hasBattle"] = value.hasBattle;
}

void to_json(nlohmann::ordered_json& j, const BattleInfos& value) {
    j = nlohmann::ordered_json::object();
    j["id"] = value.id;
    j["sig"] = value.sig;
    j["dayCount"] = value.dayCount;
    j["videoCount"] = value.videoCount;
    // Created before the loop so that an empty group is written as [] instead of losing the
    // member.
    j["list"] = nlohmann::ordered_json::array();
    for (const auto& entry : value.list)
        j["list"].push_back(entry);
}

void to_json(nlohmann::ordered_json& j, const BattleInfo& value) {
    j = nlohmann::ordered_json::object();
    // A forgotten group is written as null, so the record has the same members either way.
    if (value.lastNetInfo)
        j["lastNetInfo"] = *value.lastNetInfo;
    else
        j["lastNetInfo"] = nullptr;
    j["lastAddCntTime"] = value.lastAddCntTime;
    j["leftBattleCnt"] = value.leftBattleCnt;
    j["leftAddCnt"] = value.leftAddCnt;
    j["lastSaveTime"] = value.lastSaveTime;
    j["MaxBattleCnt"] = value.MaxBattleCnt;
    j["MaxAddCnt"] = value.MaxAddCnt;
}
