#pragma once
// Money texts of the reward server's amounts (whole fen) and of item gains.
#include <cstdint>
#include <string>

class MonkeyTools {
public:
    // yuan = fen / 100 as a 32-bit float. hasFloat: "0.05元", "123.45元" (two decimals);
    // otherwise the nearest whole yuan, halves away from zero ("2元" for 150).
    static std::string GetMoneyString(std::int32_t totalCash, bool hasFloat);
    // "+{0}元" for red packets (item type 9, value in yuan), "+{0}" for any other item type.
    static std::string GetItemFormatString(std::int32_t itemType, float value);
};
