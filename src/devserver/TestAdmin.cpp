/*
 * Maps a method and path below the test base path to an action on the fault hooks, the clock or
 * the robbery callback. The peer address is checked before anything else, so a refused caller
 * changes nothing. Bodies are validated before they take effect, and a known name with the wrong
 * method ends in the same 404 as an unknown one.
 */
#include "devserver/TestAdmin.h"

#include <charconv>

#include "devserver/FaultHooks.h"
#include "devserver/ServerClock.h"

namespace devserver {
namespace {

bool IsLoopbackPeer(std::string_view address) {
    // The last form is an IPv4 loopback address mapped into IPv6, as a dual-stack socket reports
    // it.
    return address.substr(0, 4) == "127." || address == "::1" || address.substr(0, 11) == "::ffff:127.";
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

TestAdmin::Answer TestAdmin::Handle(std::string_view method, std::string_view target, std::string_view body,
                                    std::string_view remoteAddress) {
    if (!IsLoopbackPeer(remoteAddress)) return {403, "test hooks answer loopback peers only"};
    // The target must already have passed Serves. Without a "?" find returns npos, and substr cuts
    // the oversized length at the end of the text.
    const std::string_view what = target.substr(BASE_PATH.size(), target.find('?') - BASE_PATH.size());
    if (what == "faults" && method == "POST") {
        auto setting = FaultHooks::Parse(Trimmed(body));
        if (!setting) return {400, setting.ErrorMessage()};
        _faults.Set(std::move(setting.Value()));
        return {200, "ok"};
    }
    if (what == "faults" && method == "DELETE") {
        _faults.Clear();
        return {200, "ok"};
    }
    if (what == "release" && method == "POST") {
        _faults.ReleaseSleepers();
        return {200, "ok"};
    }
    if (what == "rob" && method == "POST") {
        const int robbed = _rob ? _rob() : 0;
        if (robbed < 0) return {500, "the robbery could not be stored"};
        return {200, "{\"robbed\":" + std::to_string(robbed) + "}"};
    }
    if (what == "clock" && method == "POST") {
        const std::string_view text = Trimmed(body);
        int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must be the number: "90" and "-90" pass, while "90s" stops before its end
        // and is refused.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return {400, "the body is the number of seconds to move the clock"};
        _clock.Advance(seconds * 1000);
        return {200, "{\"nowMs\":" + std::to_string(_clock.NowMs()) +
                         ",\"today\":" + std::to_string(_clock.Today()) + "}"};
    }
    return {404, "unknown test hook"};
}

}  // namespace devserver
