#pragma once
// Settings of the reward-server client and its operation table. The server's origin, the cipher
// key text and the IV text are deployment settings (platform::Settings), read when needed; KEY
// and IV are secrets and never go into a log line or an analytics event.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/server/OPERATION.h"

class MonkeyDefine {
public:
    // Below the origin; the doubled slash is what the server expects.
    static constexpr std::string_view API_PATH = "//api/app/fc/";

    // The API root: the origin followed by API_PATH; empty without settings.
    static std::string ipAddress();
    // The cipher's shared key text (14 bytes of UTF-8 on the shipped server) and IV text
    // (16 bytes); empty without settings.
    static std::string KEY();
    static std::string IV();

    // Each operation's path below the API root.
    static const std::map<OPERATION, std::string_view>& mURLs();
    // ipAddress() followed by the operation's path; empty when either is missing.
    static std::string UrlOf(OPERATION op);

    // The app version text with every "." removed, read as a decimal number (1.2.3 -> 123;
    // 2.0.10 -> 2010). 0 when it is not a number that fits.
    static std::int32_t AppVersion();
    static std::int32_t VersionNumber(std::string_view versionText);
};
