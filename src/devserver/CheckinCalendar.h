#pragma once
// The seven-day check-in calendar. A cycle runs over consecutive calendar days: day i of the
// cycle can be claimed on the day after day i-1 was claimed. Missing a day, or finishing all
// seven, starts a new cycle at day 0 on the next day. Days 2, 4 and 6 pay a red packet of a
// fixed amount into the balance; the others are gold days, which the game pays itself.
#include <array>
#include <cstdint>
#include <optional>

namespace devserver {

inline constexpr int32_t CHECK_STATUS_CHECKED = 1;
inline constexpr int32_t CHECK_STATUS_TODO = 2;
inline constexpr int32_t CHECK_STATUS_LATER = 3;
inline constexpr int32_t CHECKIN_TYPE_RED = 0;
inline constexpr int32_t CHECKIN_TYPE_IRON = 1;
inline constexpr int32_t CHECKIN_TYPE_BOMB = 2;
inline constexpr int32_t CHECKIN_TYPE_FLOW = 3;

struct CheckinDay {
    int32_t interval = 0;  // 0 to 6
    int32_t checkStatus = CHECK_STATUS_LATER;
    int32_t type = CHECKIN_TYPE_RED;
    int32_t credit = 0;  // fen on red-packet days, gold on the others
};

class CheckinCalendar {
public:
    static constexpr int DAYS = 7;

    // streak: days claimed in the current cycle; lastDay: the calendar day of the last claim.
    static std::array<CheckinDay, DAYS> Days(int32_t streak, std::optional<int64_t> lastDay, int64_t today);
    // The day that can be claimed today, or none when today's is done.
    static std::optional<int32_t> Claimable(int32_t streak, std::optional<int64_t> lastDay, int64_t today);
    // Days already claimed in the cycle as seen today (0 when the cycle has to start anew).
    static int32_t Checked(int32_t streak, std::optional<int64_t> lastDay, int64_t today);

    static CheckinDay Day(int32_t interval);  // type and credit of a day (status left "later")
};

}  // namespace devserver
