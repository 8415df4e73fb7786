#include "game/quiz/DealPowerManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/config/HPrefs.h"
#include "game/ui/LangProxy.h"
#include "game/util/DateTime.h"

namespace {

// The stored full-moment in the current year, or nothing when the stored values make no date
// there (29 February in another year, or values no run could have written).
std::optional<DateTime> StoredFullMoment(const DateTime& now) {
    try {
        return DateTime(now.Year(), HPrefs::GetValue<std::int32_t>(DealPowerManager::KEY_POWER_MONTH),
                        HPrefs::GetValue<std::int32_t>(DealPowerManager::KEY_POWER_DAY),
                        HPrefs::GetValue<std::int32_t>(DealPowerManager::KEY_POWER_HOUR),
                        HPrefs::GetValue<std::int32_t>(DealPowerManager::KEY_POWER_MINUTE), 0, 0, now.Kind());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

namespace {

std::int64_t WallMillis() {
    return engine::Engine::Current().GetClock().UnixMillis();
}

}  // namespace

void DealPowerManager::Start() {
    DealPower();
    RefreshTimeBySceond();
    _lastWallMillis = WallMillis();
    _tick = GetEngine().GetScheduler().Every(
        1.0f, [this] { CatchUp(); }, this);
}

void DealPowerManager::OnApplicationPause(bool paused) {
    // Coming back: the time spent away counts at once, not from the next tick on. Going away
    // leaves nothing to do: the stored full-moment is absolute.
    if (!paused && _tick) CatchUp();
}

void DealPowerManager::OnDestroy() {
    _tick.Cancel();
}

// ---- start-up ----------------------------------------------------------------------------------

void DealPowerManager::DealPower() {
    const DateTime now = DateTime::Now();
    const int cap = Max体力 * 恢复一点体力时间;  // minutes from empty to full
    if (HPrefs::HasKey(KEY_POWER_MONTH)) {
        const std::optional<DateTime> full = StoredFullMoment(now);
        // The full-moment is never stored more than `cap` minutes ahead, so one further ahead in
        // this year was stored in an earlier year (December's moment read in January) and has
        // long been reached; without this check it would read as a year of refill to go.
        const bool plausible = full && *full <= now.AddMinutes(cap);
        if (plausible && now < *full && cap > 0) {
            const DateTime base = now.Date().AddHours(now.Hour()).AddMinutes(now.Minute());
            int i = 1;
            while (base.AddMinutes(i) < *full && i < cap)
                ++i;
            if (i == cap) {
                体力 = 0;
                RefreshPowerShow(恢复一点体力时间);
            } else {
                const int refilled = cap - i;
                体力 = refilled / 恢复一点体力时间;
                RefreshPowerShow(恢复一点体力时间 - refilled % 恢复一点体力时间);
            }
            return;
        }
    }
    StoreFull(now);
    体力 = Max体力;
    RefreshPowerShow(0);
}

// ---- display -----------------------------------------------------------------------------------

void DealPowerManager::RefreshPowerShow(int minute) {
    ShowValue();
    if (minute != 0) {
        powerTimeInt = minute * 60 - 1;
        isTimeByTime = true;
    } else if (体力 < Max体力) {
        // The running countdown goes on.
    } else {
        ShowTime(LangProxy::Instance()->getText(FULL_TEXT));
        powerTimeInt = 0;
        isTimeByTime = false;
    }
}

void DealPowerManager::ShowValue() {
    const std::string text = std::to_string(体力);
    for (const auto& label : powerValue) {
        if (engine::Text* shown = label.Get()) shown->SetText(text);
    }
}

void DealPowerManager::ShowTime(const std::string& text) {
    for (const auto& label : powerTime) {
        if (engine::Text* shown = label.Get()) shown->SetText(text);
    }
}

std::string DealPowerManager::SwitchIntToString(int seconds) {
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// ---- spending and topping up -------------------------------------------------------------------

bool DealPowerManager::CostPower() {
    if (体力 <= 0) return false;
    const bool wasFull = 体力 == Max体力;
    --体力;
    if (wasFull) {
        powerTimeInt = 恢复一点体力时间 * 60 - 1;
        isTimeByTime = true;
    }
    RefreshPowerShow(0);
    DealSaveData();
    return true;
}

void DealPowerManager::AddPower(int val, bool isUp) {
    体力 += val;
    if (体力 > Max体力 && !isUp) {
        体力 = Max体力;
        engine::LogDebug("充值");
    }
    DealSaveData();
    RefreshPowerShow(0);
}

// ---- the stored full-moment --------------------------------------------------------------------

void DealPowerManager::DealSaveData() {
    // The part of the current point already refilled is taken off.
    const double minutes = static_cast<double>(恢复一点体力时间) * (Max体力 - 体力) -
                           (static_cast<double>(恢复一点体力时间) * 60.0 - powerTimeInt) / 60.0;
    const DateTime now = DateTime::Now();
    StoreFull(minutes <= 0.0 ? now : now.AddMinutes(minutes));
}

void DealPowerManager::StoreFull(const DateTime& moment) {
    NoteRecoverDate(moment.Month(), moment.Day(), moment.Hour(), moment.Minute());
}

void DealPowerManager::NoteRecoverDate(int month, int day, int hour, int minute) {
    HPrefs::SetValue<std::int32_t>(KEY_POWER_MONTH, month);
    HPrefs::SetValue<std::int32_t>(KEY_POWER_DAY, day);
    HPrefs::SetValue<std::int32_t>(KEY_POWER_HOUR, hour);
    HPrefs::SetValue<std::int32_t>(KEY_POWER_MINUTE, minute);
}

// ---- the tick ----------------------------------------------------------------------------------

void DealPowerManager::CatchUp() {
    const std::int64_t now = WallMillis();
    if (now < _lastWallMillis) {
        // The wall clock went back: count from here, and give nothing for it.
        _lastWallMillis = now;
        RefreshTimeBySceond();
        return;
    }
    std::int64_t seconds = (now - _lastWallMillis) / 1000;
    _lastWallMillis += seconds * 1000;  // the fraction carries over to the next catch-up
    // Beyond a refill from empty to full, further seconds change nothing.
    const std::int64_t fromEmpty = static_cast<std::int64_t>(Max体力) * 恢复一点体力时间 * 60 + 1;
    seconds = std::min(seconds, fromEmpty);
    const int shownBefore = 体力;
    for (; seconds > 1 && isTimeByTime; --seconds)
        StepOneSecond();
    if (体力 != shownBefore) ShowValue();
    // The last second goes through the tick that writes the labels; with no whole second passed
    // they already show the last tick.
    if (seconds >= 1) RefreshTimeBySceond();
}

bool DealPowerManager::StepOneSecond() {
    if (powerTimeInt == 0) {
        ++体力;
        if (体力 >= Max体力) {
            isTimeByTime = false;
            return false;
        }
        powerTimeInt = 恢复一点体力时间 * 60;
    }
    --powerTimeInt;
    return true;
}

void DealPowerManager::RefreshTimeBySceond() {
    if (!isTimeByTime) {
        powerTimeInt = 0;
        ShowTime(LangProxy::Instance()->getText(FULL_TEXT));
        return;
    }
    ShowTime(LangProxy::Instance()->getText(WAIT_PREFIX) + SwitchIntToString(powerTimeInt));
    const int before = 体力;
    StepOneSecond();
    if (体力 != before) ShowValue();
}
