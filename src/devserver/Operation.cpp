/*
 * Looks up the reward API's operations by value, name or path, all from one constant table. Name
 * and path lookups scan it from the top, and a miss gives none.
 */
#include "devserver/Operation.h"

#include <array>

namespace devserver {
namespace {

struct OperationInfo {
    Operation op;
    const char* name;
    const char* path;
};

// The row order must follow the enum values, since Info() uses the value as index without a check;
// a row out of place would give another operation's name and path.
constexpr std::array<OperationInfo, OPERATION_COUNT> OPERATIONS{{
    {Operation::START_USER_ACCOUNT, "START_USER_ACCOUNT", "user/start"},
    {Operation::QUERY_REWARD, "QUERY_REWARD", "award/wheel"},
    {Operation::PERFORM_REWARD, "PERFORM_REWARD", "credit/wheel"},
    {Operation::PERFORM_REDRAW, "PERFORM_REDRAW", "user/redraw"},
    {Operation::REDRAW_HISTORY, "REDRAW_HISTORY", "user/history"},
    {Operation::CHECKIN_HISTORY, "CHECKIN_HISTORY", "user/checkinhistory"},
    {Operation::CHECKIN, "CHECKIN", "credit/checkin"},
    {Operation::BATTLE_HEART, "BATTLE_HEART", "world/heart"},
    {Operation::BATTLE_INFOS, "BATTLE_INFOS", "world/user"},
    {Operation::REVENGE_INFOS, "REVENGE_INFOS", "world/history"},
    {Operation::BATTLE_HISTORY, "BATTLE_HISTORY", "world/history"},
    {Operation::BATTLE_START, "BATTLE_START", "world/add"},
}};

const OperationInfo& Info(Operation op) {
    return OPERATIONS[static_cast<std::size_t>(op)];
}

}  // namespace

const char* OperationName(Operation op) {
    return Info(op).name;
}

const char* OperationPath(Operation op) {
    return Info(op).path;
}

std::optional<Operation> OperationFromName(std::string_view name) {
    for (const auto& info : OPERATIONS)
        if (name == info.name) return info.op;
    return std::nullopt;
}

std::optional<Operation> OperationForPath(std::string_view path, int historyType) {
    // Decided before the scan because two rows carry this path; the scan would stop at
    // REVENGE_INFOS, the first of them, whatever the type.
    if (path == "world/history")
        return historyType == 1 ? Operation::REVENGE_INFOS : Operation::BATTLE_HISTORY;
    for (const auto& info : OPERATIONS)
        if (path == info.path) return info.op;
    return std::nullopt;
}

}  // namespace devserver
