#pragma once
// One past cash-out.
#include <cstdint>
#include <string>

struct RedrawHistoryData {
    std::string redrawM;      // order number
    std::int64_t bonusT = 0;  // ms since 1970-01-01 00:00 UTC
};
