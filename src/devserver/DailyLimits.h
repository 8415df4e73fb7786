#pragma once
// How many red packets of each kind an account may bank in one server day; the login answer
// reports them and the reward operations refuse more.
#include <cstdint>

namespace devserver {

class Database;

inline constexpr int32_t VIDEO_MAX = 50;   // plain packets
inline constexpr int32_t BONUS_MAX = 100;  // boxes
inline constexpr int32_t WHEEL_MAX = 20;   // wheel slots

// The daily maximum of a red-packet kind (0 for an unknown kind).
int32_t DailyMaxOf(int64_t type);
// Packets of that kind the account banked on that server day.
int32_t BankedToday(Database& db, int64_t accountId, int64_t day, int64_t type);

}  // namespace devserver
