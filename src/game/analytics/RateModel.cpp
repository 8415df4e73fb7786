/*
 * Decides when the player may be asked to rate the game and carries the request out. ShowRate
 * combines the remote switch, the two stored flags and the stored time, and a yes stamps the new
 * time; GotoRate opens the store page and reports it. The fields are read from the preferences
 * once, and the setters then keep memory and store in step.
 */
#include "game/analytics/RateModel.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/FilePrefs.h"
#include "game/config/remote/RateConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/util/DateTime.h"
#include "platform/Services.h"
#include "platform/device/StorePage.h"
#include "platform/settings/Settings.h"

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

std::int64_t UnixSecondsNow() {
    // Ticks are 100 nanoseconds long, so ten million of them make one second.
    return (DateTime::UtcNow().Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000'000;
}

}  // namespace

RateModel::RateModel()
    : _isUnlockRate(FilePrefs::GetBool(KEY_IS_UNLOCK_RATE, true)),
      _isRated(FilePrefs::GetBool(KEY_IS_RATED, false)),
      _lastRateTime(FilePrefs::GetUint(KEY_LAST_RATE_TIME, 0)),
      _curWeekCompleteLevels(FilePrefs::GetInt(KEY_COMPLETE_LEVELS, 0)) {
    Message::AddListener(MsgType::BACK_HOME, {this, &RateModel::OnBackHome});
}

RateModel::~RateModel() {
    Message::RemoveListener(MsgType::BACK_HOME, {this, &RateModel::OnBackHome});
}

void RateModel::SetIsUnlockRate(bool value) {
    if (value == _isUnlockRate) return;
    _isUnlockRate = value;
    FilePrefs::SetBool(KEY_IS_UNLOCK_RATE, value);
}

void RateModel::SetIsRated(bool value) {
    if (value == _isRated) return;
    _isRated = value;
    FilePrefs::SetBool(KEY_IS_RATED, value);
}

void RateModel::SetLastRateTime(std::uint32_t value) {
    if (value == _lastRateTime) return;
    _lastRateTime = value;
    FilePrefs::SetUint(KEY_LAST_RATE_TIME, value);
}

bool RateModel::ShowRate() {
    if (!RateConfig::inst().isEnable || !IsUnlockRate() || IsRated()) return false;
    // The first invitation of an install, and after that one a week: each yes moves the stored
    // time on, so the week rule counts from the latest invitation.
    if (LastRateTime() != 0 && !IsDifferentWeek()) return false;
    SetLastRateTime(static_cast<std::uint32_t>(UnixSecondsNow()));
    return true;
}

void RateModel::GotoRate(const std::string& source) {
    isRating = true;
    const platform::Services& services = platform::Services::Current();
    if (services.storePage) {
        services.storePage->Open(services.settings ? services.settings->packageId : std::string());
    } else {
        engine::LogWarning("RateModel: no store page to open");
    }
    // Sent even when there was no store page to open.
    AnalyticsTool::inst().EventBuild(EVENT_GOTO_RATE, {"source", source});
}

bool RateModel::IsDifferentWeek() const {
    if (LastRateTime() == 0) return false;
    const double days =
        static_cast<double>(UnixSecondsNow() - static_cast<std::int64_t>(LastRateTime())) / SECONDS_PER_DAY;
    const int weekday = DateTime::Now().DayOfWeek();  // 0 = Sunday
    if (days >= 7.0) return true;
    // Sunday is 0 here, and without the weekday check an invitation made minutes ago would pass on
    // that day; Sundays are left to the seven-day test above.
    return weekday >= 1 && days >= static_cast<double>(weekday);
}

void RateModel::OnBackHome(const std::any&) {
    if (IsDifferentWeek()) SetIsUnlockRate(true);
}
