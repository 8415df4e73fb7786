/*
 * Turns the reward server's requests into JSON text and its answers back into structs. Each
 * request is copied field by field into an ordered object and passed to Dump, the one place that
 * decides how the text is written. Answers take the from_json overloads, which nlohmann finds by
 * argument type when a record is converted. PostUserInfo goes both ways, because the identity is
 * stored and read again, so its two functions must keep the same member names.
 */
#include "game/server/ServerJson.h"

#include "game/server/BasePostInfo.h"
#include "game/server/JsonFields.h"
#include "game/server/PostCheckIn.h"
#include "game/server/PostRedrawInfo.h"
#include "game/server/PostRewardInfo.h"
#include "game/server/PostUserInfo.h"
#include "platform/json/BoundedJson.h"

using json_fields::Read;

namespace {
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string ToJsonText(const BasePostInfo& value) {
    nlohmann::ordered_json j;
    j["version"] = value.version;
    return Dump(j);
}

std::string ToJsonText(const PostUserInfo& value) {
    nlohmann::ordered_json j;
    j["location"] = value.location;
    j["macAddress"] = value.macAddress;
    j["uuid"] = value.uuid;
    j["advertisingId"] = value.advertisingId;
    j["product"] = value.product;
    j["version"] = value.version;
    return Dump(j);
}

// Gives none both for text that is not a JSON object and for a member that makes Read throw
// std::invalid_argument, so a half-filled identity is never returned. nlohmann's own exceptions do
// not derive from that type and would pass through to the caller.
std::optional<PostUserInfo> PostUserInfoFromJson(std::string_view text) {
    const nlohmann::json j = platform::ParseBoundedJson(text);
    if (!j.is_object()) return std::nullopt;
    try {
        PostUserInfo value;
        Read(j, "location", value.location);
        Read(j, "macAddress", value.macAddress);
        Read(j, "uuid", value.uuid);
        Read(j, "advertisingId", value.advertisingId);
        Read(j, "product", value.product);
        Read(j, "version", value.version);
        return value;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string ToJsonText(const PostRewardInfo& value) {
    nlohmann::ordered_json j;
    j["type"] = value.type;
    j["version"] = value.version;
    j["lang"] = value.lang;
    return Dump(j);
}

std::string ToJsonText(const PostRedrawInfo& value) {
    nlohmann::ordered_json j;
    j["version"] = value.version;
    j["payNumber"] = value.payNumber;
    j["phoneNumber"] = value.phoneNumber;
    j["name"] = value.name;
    return Dump(j);
}

std::string ToJsonText(const PostCheckIn& value) {
    nlohmann::ordered_json j;
    j["day"] = value.day;
    return Dump(j);
}

// Fills the caller's value in place, so if a Read throws, the members before it are already
// changed. An answer without bonusMax keeps the struct's 100.
void from_json(const nlohmann::json& j, UserAccountSettings& value) {
    json_fields::RequireObject(j, "UserAccountSettings");
    // The game reads these five: each must have its type.
    Read(j, "token", value.token);
    Read(j, "total", value.total);
    Read(j, "status", value.status);
    Read(j, "redraw", value.redraw);
    Read(j, "candy", value.candy);
    // The rest are kept but never read: one of another type must not drop the login.
    using json_fields::ReadIfTyped;
    ReadIfTyped(j, "id", value.id);
    ReadIfTyped(j, "newUser", value.newUser);
    ReadIfTyped(j, "videoMax", value.videoMax);
    ReadIfTyped(j, "wheelMax", value.wheelMax);
    ReadIfTyped(j, "videoCount", value.videoCount);
    ReadIfTyped(j, "wheelCount", value.wheelCount);
    ReadIfTyped(j, "bonusCount", value.bonusCount);
    ReadIfTyped(j, "bonusMax", value.bonusMax);
    ReadIfTyped(j, "text", value.text);
}

// Here text goes through the strict Read, unlike in the account answer, where it is read only if
// typed.
void from_json(const nlohmann::json& j, BaseResponseInfo& value) {
    json_fields::RequireObject(j, "BaseResponseInfo");
    Read(j, "type", value.type);
    Read(j, "total", value.total);
    Read(j, "credit", value.credit);
    Read(j, "status", value.status);
    Read(j, "text", value.text);
}

void from_json(const nlohmann::json& j, RedrawHistoryData& value) {
    json_fields::RequireObject(j, "RedrawHistoryData");
    Read(j, "redrawM", value.redrawM);
    // Needs 64 bits: present-day milliseconds since 1970 are about 1.7e12, far above the 32-bit
    // limit of about 2.1e9.
    Read(j, "bonusT", value.bonusT);
}

void from_json(const nlohmann::json& j, CheckinInfo& value) {
    json_fields::RequireObject(j, "CheckinInfo");
    Read(j, "interval", value.interval);
    Read(j, "checkStatus", value.checkStatus);
    Read(j, "type", value.type);
    Read(j, "credit", value.credit);
}
