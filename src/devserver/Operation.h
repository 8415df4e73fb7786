#pragma once
// The twelve operations of the reward API: the member names the game declares (used in the log
// and in fault settings), their paths below the API root "/api/app/fc/", and how a request picks
// one.
#include <optional>
#include <string_view>

namespace devserver {

enum class Operation {
    START_USER_ACCOUNT = 0,
    QUERY_REWARD = 1,
    PERFORM_REWARD = 2,
    PERFORM_REDRAW = 3,
    REDRAW_HISTORY = 4,
    CHECKIN_HISTORY = 5,
    CHECKIN = 6,
    BATTLE_HEART = 7,
    BATTLE_INFOS = 8,
    REVENGE_INFOS = 9,
    BATTLE_HISTORY = 10,
    BATTLE_START = 11,
};
inline constexpr int OPERATION_COUNT = 12;

const char* OperationName(Operation op);
const char* OperationPath(Operation op);  // e.g. "user/start"
std::optional<Operation> OperationFromName(std::string_view name);

// The operation a path below the API root names, or none. "world/history" serves both history
// lists; the request's "type" tells them apart (1 = the revenge list, anything else = the
// player's own robberies).
std::optional<Operation> OperationForPath(std::string_view path, int historyType);

}  // namespace devserver
