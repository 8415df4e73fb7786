#pragma once
// The answer of a red-packet query, pay-out or cash-out.
#include <cstdint>
#include <string>

struct BaseResponseInfo {
    std::int32_t type = 0;
    std::int32_t total = 0;   // balance after the operation, fen
    std::int32_t credit = 0;  // amount of this red packet, fen
    std::int32_t status = 0;  // BaseConfig::STATUS_RED_*
    std::string text;         // a message for the player; may be empty
};
