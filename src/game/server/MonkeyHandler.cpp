/*
 * Turns the data text of a successful answer into its record and sends that on the message bus
 * under the same operation. RegisterMsg fills the map through which the transport finds a handler
 * by operation. Most handlers go through Announce; the login handler decodes by itself because it
 * also inspects the record, and the check-in handler passes the raw text on. A false return means
 * nothing was sent, which leaves it to the caller to tell the listeners.
 */
#include "game/server/MonkeyHandler.h"

#include <any>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/battle/BattleJson.h"
#include "game/launch/Message.h"
#include "game/server/ServerJson.h"
#include "platform/json/BoundedJson.h"

namespace {

// Decodes data as T and posts it under op; false (nothing posted) when it does not decode.
template <class T>
bool Announce(OPERATION op, const std::string& data) {
    std::any payload;
    try {
        // The throw lands in the catch below, so an answer nested too deeply is logged and refused
        // in the same way as malformed JSON.
        if (!platform::JsonDepthWithin(data, platform::MAX_JSON_DEPTH))
            throw std::runtime_error("nested too deeply");
        const nlohmann::json j = nlohmann::json::parse(data);
        // The std::any holds exactly T, so a listener has to any_cast to that very type, for
        // example std::vector<CheckinInfo> for CHECKIN_HISTORY.
        payload = j.get<T>();
    } catch (const std::exception& e) {
        engine::LogWarning("{} answer does not decode: {}", NameOf(op), e.what());
        return false;
    }
    // Sent outside the try block, so an exception that leaves Send is not mistaken for a decoding
    // failure.
    Message::Send(op, payload);
    return true;
}

}  // namespace

void MonkeyHandler::RegisterMsg(HandlerMap& handlers) {
    // The lambdas capture this, so the filled map must not be used after this object is gone.
    auto bind = [this](bool (MonkeyHandler::*method)(const std::string&, const std::string&)) {
        return [this, method](const std::string& source, const std::string& data) {
            return (this->*method)(source, data);
        };
    };
    // Assignment by key means that registering again overwrites the entries and adds no
    // duplicates.
    handlers[OPERATION::START_USER_ACCOUNT] = bind(&MonkeyHandler::OnRspLogin);
    handlers[OPERATION::QUERY_REWARD] = bind(&MonkeyHandler::OnRspQueryReward);
    handlers[OPERATION::PERFORM_REWARD] = bind(&MonkeyHandler::OnRspPerformReward);
    handlers[OPERATION::PERFORM_REDRAW] = bind(&MonkeyHandler::OnRspPerformRedraw);
    handlers[OPERATION::REDRAW_HISTORY] = bind(&MonkeyHandler::OnRspRedrawHistory);
    handlers[OPERATION::REVENGE_INFOS] = bind(&MonkeyHandler::OnRevengeInfos);
    handlers[OPERATION::CHECKIN_HISTORY] = bind(&MonkeyHandler::OnCheckinHistory);
    handlers[OPERATION::CHECKIN] = bind(&MonkeyHandler::OnCheckin);
    handlers[OPERATION::BATTLE_HISTORY] = bind(&MonkeyHandler::OnBattleHistory);
    handlers[OPERATION::BATTLE_INFOS] = bind(&MonkeyHandler::OnBattleInfos);
    handlers[OPERATION::BATTLE_START] = bind(&MonkeyHandler::OnBattleStart);
    handlers[OPERATION::BATTLE_HEART] = bind(&MonkeyHandler::OnBattleHeart);
}

bool MonkeyHandler::OnRspLogin(const std::string&, const std::string& data) {
    UserAccountSettings account;
    try {
        if (!platform::JsonDepthWithin(data, platform::MAX_JSON_DEPTH))
            throw std::runtime_error("nested too deeply");
        account = nlohmann::json::parse(data).get<UserAccountSettings>();
    } catch (const std::exception& e) {
        engine::LogWarning("START_USER_ACCOUNT answer does not decode: {}", e.what());
        return false;
    }
    // An empty token carries no secret, so the answer may go to analytics as it is.
    if (account.token.empty())
        AnalyticsTool::inst().EventBuild("RED_START_USER_TOKEN_ISNULL", {"data", data});
    // The record is moved into the payload, so the token test has to come before this line and
    // account must not be read after it.
    Message::Send(OPERATION::START_USER_ACCOUNT, std::any(std::move(account)));
    return true;
}

bool MonkeyHandler::OnRspQueryReward(const std::string&, const std::string& data) {
    return Announce<BaseResponseInfo>(OPERATION::QUERY_REWARD, data);
}

bool MonkeyHandler::OnRspPerformReward(const std::string&, const std::string& data) {
    return Announce<BaseResponseInfo>(OPERATION::PERFORM_REWARD, data);
}

bool MonkeyHandler::OnRspPerformRedraw(const std::string&, const std::string& data) {
    return Announce<BaseResponseInfo>(OPERATION::PERFORM_REDRAW, data);
}

bool MonkeyHandler::OnRspRedrawHistory(const std::string&, const std::string& data) {
    return Announce<std::vector<RedrawHistoryData>>(OPERATION::REDRAW_HISTORY, data);
}

// The text is mended before parsing because a member without a value is not valid JSON and would
// make the whole answer fail.
bool MonkeyHandler::OnRevengeInfos(const std::string&, const std::string& data) {
    return Announce<HistoryInfos>(OPERATION::REVENGE_INFOS, MendEmptyLists(data));
}

bool MonkeyHandler::OnCheckinHistory(const std::string&, const std::string& data) {
    return Announce<std::vector<CheckinInfo>>(OPERATION::CHECKIN_HISTORY, data);
}

// The payload is the undecoded text as a std::string. With no decoding step that could fail, the
// result is always true.
bool MonkeyHandler::OnCheckin(const std::string&, const std::string& data) {
    Message::Send(OPERATION::CHECKIN, std::any(data));
    return true;
}

bool MonkeyHandler::OnBattleHistory(const std::string&, const std::string& data) {
    return Announce<HistoryInfos>(OPERATION::BATTLE_HISTORY, MendEmptyLists(data));
}

bool MonkeyHandler::OnBattleInfos(const std::string&, const std::string& data) {
    return Announce<BattleInfos>(OPERATION::BATTLE_INFOS, data);
}

bool MonkeyHandler::OnBattleStart(const std::string&, const std::string& data) {
    return Announce<BattleResult>(OPERATION::BATTLE_START, data);
}

bool MonkeyHandler::OnBattleHeart(const std::string&, const std::string& data) {
    return Announce<BattleHeart>(OPERATION::BATTLE_HEART, data);
}

std::string MonkeyHandler::MendEmptyLists(std::string data) {
    constexpr std::string_view FROM = ":}";
    constexpr std::string_view TO = ":[]}";
    // The search resumes behind the inserted text. In {"list":} the match is at index 7, the two
    // characters become four, and the next search starts at 11, the end of {"list":[]}.
    for (std::size_t at = data.find(FROM); at != std::string::npos; at = data.find(FROM, at + TO.size()))
        data.replace(at, FROM.size(), TO);
    return data;
}
