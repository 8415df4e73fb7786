#pragma once
// The account token sent in the "token" header of every request. Empty until the account start
// answer arrived or a saved account was loaded. A secret: never logged.
#include <string>
#include <string_view>

class UserSetting {
public:
    static const std::string& Token() { return token; }
    static void SetToken(std::string_view value) { token = std::string(value); }

    static inline std::string token;
};
