#pragma once
// The device's identity, sent with the account start. Made on the first login, stored under
// "KEY_POSTUSERINFO" and reused; product and version are set afresh for each login.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct PostUserInfo {
    static constexpr std::string_view KEY_POSTUSERINFO = "KEY_POSTUSERINFO";

    std::string location;
    std::string macAddress;
    std::string uuid;
    std::string advertisingId;
    std::int32_t product = 0;
    std::int32_t version = 0;

    // The stored identity; none when nothing (or nothing readable) is stored.
    static std::optional<PostUserInfo> Load();
    void Store() const;
};

std::string ToJsonText(const PostUserInfo& value);
std::optional<PostUserInfo> PostUserInfoFromJson(std::string_view text);
