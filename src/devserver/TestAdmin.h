#pragma once
// The test-only endpoints under "/__test/", served only with --test-hooks and only to loopback
// peers:
//   POST   /__test/faults   body: a fault text (see FaultHooks.h), replaces that target's fault
//   DELETE /__test/faults   clears every fault
//   POST   /__test/release  ends every slow answer's wait now
//   POST   /__test/clock    body: seconds to move the server's clock (may be negative);
//                           answers {"nowMs": ..., "today": ...}
//   POST   /__test/rob      the next robber robs every account now (see BattleOperations);
//                           answers {"robbed": N}
#include <functional>
#include <string>
#include <string_view>

namespace devserver {

class FaultHooks;
class ServerClock;

class TestAdmin {
public:
    static constexpr std::string_view BASE_PATH = "/__test/";

    struct Answer {
        int status = 404;
        std::string body;
    };

    // rob: makes the hook's robberies and answers how many accounts were robbed.
    TestAdmin(FaultHooks& faults, ServerClock& clock, std::function<int()> rob)
        : _faults(faults), _clock(clock), _rob(std::move(rob)) {}

    static bool Serves(std::string_view target) { return target.substr(0, BASE_PATH.size()) == BASE_PATH; }
    Answer Handle(std::string_view method, std::string_view target, std::string_view body,
                  std::string_view remoteAddress);

private:
    FaultHooks& _faults;
    ServerClock& _clock;
    std::function<int()> _rob;
};

}  // namespace devserver
