#pragma once
// A cash-out to an Alipay account.
#include <cstdint>
#include <string>

struct PostRedrawInfo {
    std::int32_t version = 0;
    std::string payNumber;  // the Alipay account
    std::string phoneNumber;
    std::string name;  // the account holder's name
};

std::string ToJsonText(const PostRedrawInfo& value);
