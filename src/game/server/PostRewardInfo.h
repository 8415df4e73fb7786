#pragma once
// A red-packet query or pay-out, and the history requests (type 0).
#include <cstdint>
#include <string>

struct PostRewardInfo {
    std::int32_t type = 0;  // BaseConfig::RED_TYPE_*
    std::int32_t version = 0;
    std::string lang;
};

std::string ToJsonText(const PostRewardInfo& value);
