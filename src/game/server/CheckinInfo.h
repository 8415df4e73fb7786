#pragma once
// One day of the seven-day check-in calendar.
#include <cstdint>

struct CheckinInfo {
    std::int32_t interval = 0;     // day index, 0 to 6
    std::int32_t checkStatus = 0;  // BaseConfig::CHECK_STATUS_*
    std::int32_t type = 0;         // BaseConfig::CHECKIN_TYPE_*
    std::int32_t credit = 0;       // amount shown for the day
};
