#pragma once
// The check-in of one calendar day (no version is sent).
#include <cstdint>
#include <string>

struct PostCheckIn {
    std::int32_t day = 0;
};

std::string ToJsonText(const PostCheckIn& value);
