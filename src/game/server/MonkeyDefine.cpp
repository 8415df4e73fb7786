/*
 * Supplies the reward server's addresses, cipher texts and version number from the platform
 * settings. The settings are looked up again on each call, so nothing read from them is cached
 * here. Where there are no settings, the functions return an empty text or 0 instead of failing.
 */
#include "game/server/MonkeyDefine.h"

#include <charconv>

#include "platform/Services.h"
#include "platform/settings/Settings.h"

namespace {
const platform::Settings* CurrentSettings() {
    return platform::Services::Current().settings;
}
}  // namespace

std::string MonkeyDefine::ipAddress() {
    const platform::Settings* settings = CurrentSettings();
    if (!settings || settings->rewardServerOrigin.empty()) return {};
    return settings->rewardServerOrigin + std::string(API_PATH);
}

std::string MonkeyDefine::KEY() {
    const platform::Settings* settings = CurrentSettings();
    return settings ? settings->cipherKey : std::string();
}

std::string MonkeyDefine::IV() {
    const platform::Settings* settings = CurrentSettings();
    return settings ? settings->cipherIv : std::string();
}

const std::map<OPERATION, std::string_view>& MonkeyDefine::mURLs() {
    // Built once, on first use. REVENGE_INFOS and BATTLE_HISTORY share world/history, so a path
    // alone does not identify its operation.
    static const std::map<OPERATION, std::string_view> urls = {
        {OPERATION::START_USER_ACCOUNT, "user/start"}, {OPERATION::QUERY_REWARD, "award/wheel"},
        {OPERATION::PERFORM_REWARD, "credit/wheel"},   {OPERATION::PERFORM_REDRAW, "user/redraw"},
        {OPERATION::REDRAW_HISTORY, "user/history"},   {OPERATION::CHECKIN_HISTORY, "user/checkinhistory"},
        {OPERATION::CHECKIN, "credit/checkin"},        {OPERATION::BATTLE_HEART, "world/heart"},
        {OPERATION::BATTLE_INFOS, "world/user"},       {OPERATION::REVENGE_INFOS, "world/history"},
        {OPERATION::BATTLE_HISTORY, "world/history"},  {OPERATION::BATTLE_START, "world/add"},
    };
    return urls;
}

std::string MonkeyDefine::UrlOf(OPERATION op) {
    const auto& urls = mURLs();
    const auto it = urls.find(op);
    std::string root = ipAddress();
    // An operation without a path and a missing server origin both give an empty text, so a caller
    // has one case to test.
    if (it == urls.end() || root.empty()) return {};
    // The parts are joined as they are; the table's paths have no leading slash, so the separator
    // must come from the root.
    return root + std::string(it->second);
}

std::int32_t MonkeyDefine::AppVersion() {
    const platform::Settings* settings = CurrentSettings();
    return settings ? VersionNumber(settings->appVersion) : 0;
}

// Drops the dots and reads the remaining digits as one number, so 1.10.0 gives 1100.
std::int32_t MonkeyDefine::VersionNumber(std::string_view versionText) {
    std::string digits;
    for (char c : versionText)
        if (c != '.') digits += c;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Returns 0 for text with no digits, for a number too large for 32 bits, and for trailing
    // characters: in 1.2b parsing stops at the b, before the end.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}
