#pragma once
// The account start answer. The game uses token, total, status, redraw and candy.
#include <cstdint>
#include <string>

struct UserAccountSettings {
    std::int32_t id = 0;
    std::string token;  // secret: the account token
    bool newUser = false;
    std::int32_t total = 0;  // balance, fen
    std::int32_t videoMax = 0;
    std::int32_t wheelMax = 0;
    std::int32_t videoCount = 0;
    std::int32_t wheelCount = 0;
    std::int32_t bonusCount = 0;
    std::int32_t bonusMax = 100;
    std::int32_t candy = 0;
    std::int32_t status = 0;  // BaseConfig::STATUS_RED_*
    std::string text;
    std::int32_t redraw = 0;  // cash-out amount and threshold, fen
};
