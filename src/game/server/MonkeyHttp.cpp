/*
 * Sends one encrypted request per call and sorts its outcome. RequestSequence runs as a coroutine
 * that encrypts, posts and waits, then passes a delivered body to Finish and a transfer failure to
 * NetFail. Finish decrypts the body, parses the envelope and calls the handler that Init
 * registered for the operation; a step that fails there ends in ServerFail. Both failure paths
 * send the operation without a payload, so listeners hear of failed requests too.
 */
#include "game/server/MonkeyHttp.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/launch/Message.h"
#include "game/server/AesUtil.h"
#include "game/server/HttpPackage.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"
#include "game/util/HttpCall.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/json/BoundedJson.h"

namespace {

std::string EventName(OPERATION op, std::string_view suffix) {
    return std::string(NameOf(op)) + std::string(suffix);
}

// Blanks a member named "token" whatever its type, and descends into all other members and array
// items. The recursion goes as deep as the JSON is nested, so the caller checks the depth first.
void BlankTokens(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (key == "token")
                member = "";
            else
                BlankTokens(member);
        }
    } else if (value.is_array()) {
        for (auto& item : value)
            BlankTokens(item);
    }
}

// The same for a text that is not JSON (an envelope around data a handler mends): every string
// value of a "token" member is emptied in place.
std::string WithoutTokenText(std::string text) {
    constexpr std::string_view NAME = "\"token\"";
    for (std::size_t at = text.find(NAME); at != std::string::npos; at = text.find(NAME, at + 1)) {
        std::size_t i = at + NAME.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        // Without a colon behind it, "token" is a value and not a member name. A member whose
        // value is not a string is skipped further down.
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i >= text.size() || text[i] != '"') continue;
        std::size_t end = i + 1;
        // A backslash skips the character after it, so an escaped quote does not end the value: in
        // "a\"b" the scan stops at the last quote. If the text breaks off inside the value, end
        // can pass its size, hence the min below.
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        text.erase(i + 1, std::min(end, text.size()) - (i + 1));
    }
    return text;
}

}  // namespace

void MonkeyHttp::Init() {
    // Cleared first, so a repeated Init rebuilds the map from nothing.
    _handers.clear();
    accountHander->RegisterMsg(_handers);
    GetEngine().Scenes().DontDestroyOnLoad(&GetGameObject());
    _inited = true;
}

void MonkeyHttp::SendPost(OPERATION op, std::string postData) {
    std::string url = MonkeyDefine::UrlOf(op);
    if (url.empty()) return;
    StartCoroutine(RequestSequence(op, std::move(url), std::move(postData)));
}

void MonkeyHttp::SetRequestHeader(platform::HttpRequest* request) {
    if (!request) return;
    request->headers.emplace_back("User-Agent", "Android Client");
    request->headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    request->headers.emplace_back("token", UserSetting::Token());
    request->headers.emplace_back("salt", "");
}

std::string MonkeyHttp::WithoutToken(const std::string& json) {
    // A text in which the word does not occur is returned byte for byte, without being parsed and
    // written out again.
    if (json.find("token") == std::string::npos) return json;
    if (!platform::JsonDepthWithin(json, platform::MAX_JSON_DEPTH)) return json;
    // The false turns parse exceptions off: invalid JSON comes back as a discarded value and goes
    // to the text scan instead. ordered_json keeps the members in the order received.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return WithoutTokenText(json);
    BlankTokens(parsed);
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The strings are taken by value so that they live in the coroutine's frame. SendPost returns at
// the first suspension, and references to its locals would dangle afterwards.
engine::Task MonkeyHttp::RequestSequence(OPERATION op, std::string url, std::string postData) {
    // Start: runs inside SendPost.
    AnalyticsTool::inst().EventBuild(EventName(op, "_SEND"), {"data", postData});
    auto body = AesUtil::encryptWithAES(MonkeyDefine::KEY(), postData);
    url += "?" + std::to_string(GameUtil::Time::GetMillisecondsByUtcNow());
    if (!body) {
        // Only a cipher setting of the wrong size gets here; the settings check rules it out.
        NetFail(op, url, "request not encrypted: " + body.ErrorMessage(),
                platform::HttpFailure::NoConnection);
        co_return;
    }
    platform::HttpRequest request =
        platform::HttpRequest::Post(url, std::move(body.Value()), requestTimeoutMs);
    request.maxBodyBytes = platform::HttpBodyLimit::REWARD_SERVER;
    SetRequestHeader(&request);
    // The first suspension: an encryption failure above is reported before SendPost returns, while
    // the transfer starts only after the end of the frame.
    co_await engine::EndOfFrame{};

    // Send.
    HttpCall call(std::move(request));
    platform::HttpResponse response = co_await call;

    // Finish.
    if (response.Succeeded())
        Finish(op, url, response.body);
    else
        NetFail(op, url, response.error, response.Kind());
}

void MonkeyHttp::Finish(OPERATION op, const std::string& url, const std::string& body) {
    std::string text = body;
    // The body may arrive as a quoted JSON string. Base64 contains no quotes, so removing all of
    // them turns "QUJD" into QUJD and leaves an unquoted body unchanged.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());

    auto plain = AesUtil::decryptWithAES(MonkeyDefine::KEY(), text);
    if (!plain) {
        ServerFail(op, url, UNDECODABLE_CODE, std::string(UNDECODABLE_MSG), "answer " + plain.ErrorMessage());
        return;
    }
    auto package = HttpPackage::Parse(*plain);
    if (!package) {
        ServerFail(op, url, UNDECODABLE_CODE, std::string(UNDECODABLE_MSG),
                   "answer " + package.ErrorMessage());
        return;
    }
    // Built before the code is checked, so _SUCC means that the answer was decrypted and parsed,
    // not that the server accepted the request. An answer with code 500 produces both _SUCC and
    // _SERVER_FAIL.
    AnalyticsTool::inst().EventBuild(EventName(op, "_SUCC"),
                                     {"code", std::to_string(package->code), "data", WithoutToken(*plain)});
    if (package->code != HttpPackage::CODE_SUCCESS) {
        ServerFail(op, url, package->code, package->msg, package->msg);
        return;
    }
    // Has to precede the handler call, which dereferences data; past this block it always holds a
    // text.
    if (!package->data) {
        if (MonkeyHandler::DecodesData(op)) {
            ServerFail(op, url, UNDECODABLE_CODE, std::string(UNDECODABLE_MSG), "success without data");
            return;
        }
        package->data = "null";
    }
    const auto handler = _handers.find(op);
    // The second test catches an empty std::function, whose call would throw
    // std::bad_function_call.
    if (handler == _handers.end() || !handler->second) {
        ServerFail(op, url, UNDECODABLE_CODE, std::string(UNDECODABLE_MSG), "no handler for the answer");
        return;
    }
    // On true the handler has already sent the record. Only on false does ServerFail send the
    // operation, so listeners are not told twice about one answer.
    if (!handler->second(GetGameObject().Name(), *package->data))
        ServerFail(op, url, UNDECODABLE_CODE, std::string(UNDECODABLE_MSG), "data of another shape");
}

// msg goes into the log and the player's tip, eventError into the analytics event. For an unusable
// answer the player therefore sees the general text with code -1, while the event keeps the
// precise reason.
void MonkeyHttp::ServerFail(OPERATION op, const std::string& url, std::int32_t code, const std::string& msg,
                            const std::string& eventError) {
    const std::string failure = GameUtil::Format("[{0}]: {1} ", code, msg);
    engine::LogDebug("Http 请求失败: {} url:{}", failure, url);
    AnalyticsTool::inst().EventBuild(EventName(op, "_SERVER_FAIL"),
                                     {"code", std::to_string(code), "error", eventError});
    UI::ContextManager::HintNetError(failure);
    Message::Send(op);
}

// None and NoConnection leave the switch and share the final return, which also catches a value
// outside the enumeration. Having no default label lets the compiler warn when a new enumerator is
// not handled.
const char* MonkeyHttp::NetFailureText(platform::HttpFailure failure) {
    switch (failure) {
        case platform::HttpFailure::TimedOut:
            return TEXT_NET_TIMED_OUT;
        case platform::HttpFailure::ServerError:
            return TEXT_NET_SERVER_ERROR;
        case platform::HttpFailure::BadAnswer:
            return TEXT_NET_BAD_ANSWER;
        case platform::HttpFailure::None:
        case platform::HttpFailure::NoConnection:
            break;
    }
    return TEXT_NET_NO_CONNECTION;
}

// Also serves a request that could not be encrypted; that one is passed in as NoConnection
// although nothing was sent.
void MonkeyHttp::NetFail(OPERATION op, const std::string& url, const std::string& error,
                         platform::HttpFailure failure) {
    AnalyticsTool::inst().EventBuild(EventName(op, "_NET_FAIL"), {"error", error, "url", url});
    engine::LogDebug("Http 请求失败:{} ,error:{} ", NameOf(op), error);
    // The client's own wording stays in the log and the event; the player reads a short text.
    UI::ContextManager::HintNetError(LangProxy::Shown(NetFailureText(failure)));
    Message::Send(op);
}
