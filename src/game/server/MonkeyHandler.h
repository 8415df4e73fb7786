#pragma once
// The response handlers of the reward-server operations: each turns an answer's data text into
// its record and announces it on the message bus under the operation. The transport owns the one
// instance and calls the handlers with its object's name (unused) and the data text.
#include <functional>
#include <map>
#include <string>

#include "game/launch/SimpleSingleton.h"
#include "game/server/OPERATION.h"

class MonkeyHandler : public SimpleSingleton<MonkeyHandler> {
public:
    // Returns false when the data does not decode as the operation's record; nothing is
    // announced then (the transport reports the answer as a server failure).
    using Handler = std::function<bool(const std::string& source, const std::string& data)>;
    using HandlerMap = std::map<OPERATION, Handler>;

    // One handler per operation.
    void RegisterMsg(HandlerMap& handlers);

    bool OnRspLogin(const std::string& source, const std::string& data);
    bool OnRspQueryReward(const std::string& source, const std::string& data);
    bool OnRspPerformReward(const std::string& source, const std::string& data);
    bool OnRspPerformRedraw(const std::string& source, const std::string& data);
    bool OnRspRedrawHistory(const std::string& source, const std::string& data);
    bool OnRevengeInfos(const std::string& source, const std::string& data);
    bool OnCheckinHistory(const std::string& source, const std::string& data);
    bool OnCheckin(const std::string& source, const std::string& data);
    bool OnBattleHistory(const std::string& source, const std::string& data);
    bool OnBattleInfos(const std::string& source, const std::string& data);
    bool OnBattleStart(const std::string& source, const std::string& data);
    bool OnBattleHeart(const std::string& source, const std::string& data);

    // The history answers may write a member with no value before a closing brace ("list":}):
    // every ":}" becomes ":[]}" so that the member reads as an empty list.
    static std::string MendEmptyLists(std::string data);
    // False for the one answer whose data is never decoded (CHECKIN): a success without data
    // (absent or null) is still a success there, and its handler gets "null".
    static bool DecodesData(OPERATION op) { return op != OPERATION::CHECKIN; }

private:
    friend class SimpleSingleton<MonkeyHandler>;
    MonkeyHandler() = default;
};
