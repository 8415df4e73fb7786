#pragma once
// The reward server's transport. SendPost encrypts a request record's JSON text, posts it with
// the account token header, decrypts the answer and checks its envelope {msg, code, data}; then
// either the operation's handler announces the decoded record on the message bus, or, on any
// failure (no answer, a code other than 200, an answer that does not decode), the network-error
// tip is shown and the operation is announced with no payload. Four analytics events per request:
// <op>_SEND, <op>_SUCC, <op>_SERVER_FAIL, <op>_NET_FAIL.
//
// No queue, retry or de-duplication: each call is its own request sequence, a coroutine of this
// component, and answers are handled in the order they complete.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/launch/ComponentSingleton.h"
#include "game/server/MonkeyHandler.h"
#include "game/server/OPERATION.h"
#include "platform/http/HttpResponse.h"

namespace platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace platform

class MonkeyHttp : public ComponentSingleton<MonkeyHttp> {
public:
    static constexpr int TIMEOUT_MS = 20000;
    // The time-out of every request; TIMEOUT_MS in the game. End-to-end tests shorten it to see a
    // slow server time out without waiting the full 20 seconds.
    static inline int requestTimeoutMs = TIMEOUT_MS;
    // The code and text reported for an answer that arrived but cannot be used (not base64, a
    // wrong padding, not UTF-8, not JSON, a success without data or with data of another shape).
    // Line breaks in the base64 are skipped; a CHECKIN success needs no data (it is not decoded).
    static constexpr std::int32_t UNDECODABLE_CODE = -1;
    static constexpr std::string_view UNDECODABLE_MSG = "数据解析失败";
    // What the network-error tip says after a transfer failure (through the text table).
    static constexpr const char* TEXT_NET_NO_CONNECTION = "连不上服务器";
    static constexpr const char* TEXT_NET_TIMED_OUT = "连接超时";
    static constexpr const char* TEXT_NET_SERVER_ERROR = "服务器出错了";
    static constexpr const char* TEXT_NET_BAD_ANSWER = "服务器的回应无法读取";
    static const char* NetFailureText(platform::HttpFailure failure);

    // Fills the handler map and keeps the transport across scene loads. Before it, requests are
    // still sent but a delivered answer finds no handler and counts as undecodable.
    void Init();
    bool IsInited() const { return _inited; }

    // Starts the request sequence of op with the plain JSON text of its request record and
    // returns at once. Nothing happens when there is no URL (no server origin configured).
    void SendPost(OPERATION op, std::string postData);

    // "User-Agent", "Content-Type", "token" (the account token) and "salt" (always empty), in
    // this order. Nothing for an absent request.
    static void SetRequestHeader(platform::HttpRequest* request);

    // The decrypted answer as it goes into <op>_SUCC: every "token" member's value emptied.
    static std::string WithoutToken(const std::string& json);

    MonkeyHandler* accountHander = &MonkeyHandler::GetSingleton();

private:
    engine::Task RequestSequence(OPERATION op, std::string url, std::string postData);
    void Finish(OPERATION op, const std::string& url, const std::string& body);
    void ServerFail(OPERATION op, const std::string& url, std::int32_t code, const std::string& msg,
                    const std::string& eventError);
    void NetFail(OPERATION op, const std::string& url, const std::string& error,
                 platform::HttpFailure failure);

    MonkeyHandler::HandlerMap _handers;
    bool _inited = false;
};
