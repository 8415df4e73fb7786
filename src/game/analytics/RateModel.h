#pragma once
// Whether the player may be invited to rate the game, and the invitation itself: the app's page
// in the platform's store (the deployment's storePageUrl with the package id) and the analytics
// event "GotoRate". The switches live in the file-based preference store, each written only when
// it changes; the remote section "rateConfig" can switch the invitation off.
//
// The rhythm is weekly: the home screen locks the invitation after each one, and a BACK_HOME
// message unlocks it again once the last invitation lies in an earlier week (IsDifferentWeek).
//
//   if (RateModel::inst().ShowRate()) { RateModel::inst().GotoRate("LaunchHome"); ... }
#include <any>
#include <cstdint>
#include <string>

#include "game/launch/Singleton.h"

class RateModel : public Singleton<RateModel> {
public:
    static constexpr const char* KEY_IS_UNLOCK_RATE = "app_is_rate_unlock";
    static constexpr const char* KEY_IS_RATED = "app_is_rated";
    static constexpr const char* KEY_LAST_RATE_TIME = "app_last_rate_time";
    static constexpr const char* KEY_COMPLETE_LEVELS = "app_complete_levels";
    static constexpr const char* EVENT_GOTO_RATE = "GotoRate";

    // Made on first use: loads the stored fields and listens to BACK_HOME.
    static RateModel& inst() { return Instance(); }

    bool IsUnlockRate() const { return _isUnlockRate; }
    void SetIsUnlockRate(bool value);
    bool IsRated() const { return _isRated; }
    void SetIsRated(bool value);
    // Seconds since 1970-01-01 UTC of the latest invitation; 0 = never.
    std::uint32_t LastRateTime() const { return _lastRateTime; }
    void SetLastRateTime(std::uint32_t value);

    // May an invitation be made now? A yes records now as the invitation time.
    bool ShowRate();
    // Opens the store page and reports the event with "source".
    void GotoRate(const std::string& source);
    // Does the stored invitation time lie in an earlier week than today (days back at least the
    // weekday number, Sunday counting as 7)? False when none is stored.
    bool IsDifferentWeek() const;
    void OnBackHome(const std::any& payload);

    bool isRating = false;  // an invitation was opened in this run

    ~RateModel();

private:
    friend class Singleton<RateModel>;
    RateModel();

    bool _isUnlockRate = true;
    bool _isRated = false;
    std::uint32_t _lastRateTime = 0;
    std::int32_t _curWeekCompleteLevels = 0;  // loaded with the others; nothing reads it yet
};
