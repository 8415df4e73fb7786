/*
 * Parses fault settings and hands them out to requests, with at most one fault per target. Parse()
 * only turns text into a setting; Set() makes it active, and Take() returns a copy and counts it
 * down. The fault map, the release counter and the shutdown flag share one mutex, which Sleep()
 * gives up while it waits so that other requests can go on.
 */
#include "devserver/FaultHooks.h"

#include <charconv>
#include <chrono>

#include "devserver/Operation.h"

namespace devserver {
namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" leaves end before the last character and fails, as
    // does a value too large for int. A leading minus is accepted, so callers check the range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool KnownTarget(std::string_view target) {
    return target == FaultHooks::CONFIG_TARGET || target == FaultHooks::SONGS_TARGET ||
           target == FaultHooks::ANY_TARGET || OperationFromName(target).has_value();
}

}  // namespace

platform::Result<FaultSetting> FaultHooks::Parse(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return platform::Error{"a fault is TARGET=KIND[:ARG][@COUNT]"};
    FaultSetting setting;
    setting.target = std::string(text.substr(0, equals));
    if (!KnownTarget(setting.target))
        return platform::Error{"unknown fault target \"" + setting.target + "\""};
    std::string_view rest = text.substr(equals + 1);

    // A trailing "@N" counts the requests the fault applies to.
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        const auto count = Number(rest.substr(at + 1));
        // Without a positive count the text stays whole: "code:7:a@b" keeps the message "a@b",
        // while "slow@0" fails later as an unknown kind.
        if (count && *count > 0) {
            setting.fault.remaining = *count;
            rest = rest.substr(0, at);
        }
    }
    const auto colon = rest.find(':');
    const std::string_view kind = rest.substr(0, colon);
    const std::string_view argument =
        colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    Fault& fault = setting.fault;
    auto needsNumber = [&](int& into, int low, int high) -> bool {
        // No argument keeps the default already in the Fault, so "http" alone means 503.
        if (argument.empty()) return true;
        const auto n = Number(argument);
        if (!n || *n < low || *n > high) return false;
        into = *n;
        return true;
    };

    if (kind == "slow") {
        fault.kind = FaultKind::Slow;
        if (!needsNumber(fault.delayMs, 0, 600000))
            return platform::Error{"slow takes milliseconds (0 to 600000)"};
    } else if (kind == "garbage") {
        fault.kind = FaultKind::Garbage;
    } else if (kind == "bad-padding") {
        fault.kind = FaultKind::BadPadding;
    } else if (kind == "not-json") {
        fault.kind = FaultKind::NotJson;
    } else if (kind == "no-data") {
        fault.kind = FaultKind::NoData;
    } else if (kind == "code") {
        fault.kind = FaultKind::Code;
        // Splits only at the first colon, so the message may hold more. "code::wait" has an empty
        // number, keeps 500 and sets the message to "wait".
        const auto second = argument.find(':');
        const std::string_view codeText = argument.substr(0, second);
        if (!codeText.empty()) {
            const auto code = Number(codeText);
            if (!code) return platform::Error{"code takes a number"};
            fault.code = *code;
        }
        if (second != std::string_view::npos) fault.msg = std::string(argument.substr(second + 1));
    } else if (kind == "http") {
        fault.kind = FaultKind::HttpStatus;
        if (!needsNumber(fault.httpStatus, 400, 599))
            return platform::Error{"http takes an error status (400 to 599)"};
    } else {
        return platform::Error{"unknown fault kind \"" + std::string(kind) + "\""};
    }
    return setting;
}

void FaultHooks::Set(FaultSetting setting) {
    std::lock_guard lock(_mutex);
    _faults[setting.target] = std::move(setting.fault);
}

void FaultHooks::Clear() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<Fault> FaultHooks::Take(std::string_view target) {
    std::lock_guard lock(_mutex);
    auto found = _faults.find(target);
    if (found == _faults.end()) found = _faults.find(std::string_view(ANY_TARGET));
    if (found == _faults.end()) return std::nullopt;
    // Copied before the countdown, because erase() destroys the entry. With remaining 2 the second
    // call brings it to 0 and removes it; 0 from the start skips the countdown and lasts until
    // cleared.
    Fault fault = found->second;
    if (found->second.remaining > 0 && --found->second.remaining == 0) _faults.erase(found);
    return fault;
}

void FaultHooks::Sleep(int ms) {
    std::unique_lock lock(_mutex);
    // Remembering the counter ends only waits that began before a release; a later Sleep() starts
    // from the new count. _shutdown stays set, so it ends later waits too.
    const uint64_t releases = _releases;
    _wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return _shutdown || _releases != releases; });
}

void FaultHooks::Shutdown() {
    {
        // Changed under the lock so a sleeper cannot miss the wake-up between testing its
        // condition and starting to wait.
        std::lock_guard lock(_mutex);
        _shutdown = true;
    }
    _wake.notify_all();
}

void FaultHooks::ReleaseSleepers() {
    {
        std::lock_guard lock(_mutex);
        ++_releases;
    }
    _wake.notify_all();
}

}  // namespace devserver
