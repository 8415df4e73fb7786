#pragma once
// The lottery screen's cool-down: after each spin the next paid spin waits MaxSpinTimeDt seconds
// (remote gameConfig). The moment it is allowed is kept in the file-based preference store as
// whole seconds of local wall-clock time since 1970-01-01 00:00, so it survives a restart.
//
//   LuckySpinManager::GetSingleton().SaveNextTime();          // a spin has been paid out
//   label = LuckySpinManager::GetSingleton().getLeftTimeStr(); // "剩余37秒", or empty when over
#include <cstdint>
#include <string>

#include "game/launch/SimpleSingleton.h"

class LuckySpinManager : public SimpleSingleton<LuckySpinManager> {
public:
    static constexpr const char* KEY_NEXT_SPIN_TIME = "KEY_NextSpinTime";
    static constexpr const char* TEXT_LEFT = "剩余{0}秒";

    // The stored moment of the next allowed spin.
    std::int64_t NextTime() const;
    // Whole seconds until the next spin is allowed (zero or less once it is).
    std::int64_t LeftSeconds() const { return NextTime() - NowSeconds(); }
    // The text for a number of seconds left: empty below one.
    static std::string LeftTimeStr(std::int64_t left);
    // Empty once the cool-down is over, else "剩余{0}秒" with the seconds left.
    std::string getLeftTimeStr() const;
    bool IsCoolingDown() const { return LeftSeconds() >= 1; }
    // The next spin is allowed MaxSpinTimeDt seconds from now.
    void SaveNextTime();

    // Local wall-clock time in whole seconds since 1970-01-01 00:00, from the engine clock.
    static std::int64_t NowSeconds();
};
