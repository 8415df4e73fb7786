#pragma once
// Test-only faults, so the game's failure paths can be exercised against the real server without
// long waits. A fault is set for a target — an operation name (QUERY_REWARD, ...), CONFIG (the
// configuration document), SONGS (the song store) or * (everything) — written as
//   TARGET=KIND[:ARG[:TEXT]][@COUNT]
// with the kinds
//   slow[:MS]            answer normally after MS ms (default 25000, past the game's 20 s
//                        time-out); ReleaseSleepers() or stopping the server ends the wait early
//   garbage              a body that is not base64
//   bad-padding          base64 that decrypts to a wrong PKCS#7 padding
//   not-json             a valid cipher text of a text that is not JSON
//   no-data              a success envelope without "data"
//   code[:CODE[:MSG]]    an envelope with that code (default 500) and message (default "busy")
//   http[:STATUS]        an HTTP error status (default 503) with no envelope
// A fault applies to every matching request until cleared, or to the next COUNT ones. Except
// for slow, a faulted request is answered without running its operation.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace devserver {

enum class FaultKind { Slow, Garbage, BadPadding, NotJson, NoData, Code, HttpStatus };

struct Fault {
    FaultKind kind = FaultKind::Code;
    int delayMs = 25000;       // slow
    int32_t code = 500;        // code
    std::string msg = "busy";  // code
    int httpStatus = 503;      // http
    int remaining = 0;         // requests it still applies to; 0 = until cleared
};

struct FaultSetting {
    std::string target;
    Fault fault;
};

class FaultHooks {
public:
    static constexpr const char* CONFIG_TARGET = "CONFIG";
    static constexpr const char* SONGS_TARGET = "SONGS";
    static constexpr const char* ANY_TARGET = "*";

    static platform::Result<FaultSetting> Parse(std::string_view text);

    void Set(FaultSetting setting);
    void Clear();
    // The fault for a request to `target` (its own, else the one for *), counted as used.
    std::optional<Fault> Take(std::string_view target);

    // Waits ms, or less when the sleepers are released.
    void Sleep(int ms);
    void ReleaseSleepers();
    // Ends every wait, now and later: the server is stopping.
    void Shutdown();

private:
    std::mutex _mutex;
    std::map<std::string, Fault, std::less<>> _faults;
    std::condition_variable _wake;
    uint64_t _releases = 0;
    bool _shutdown = false;
};

}  // namespace devserver
