#pragma once
// Energy: every answer costs one point; a point refills every `恢复一点体力时间` minutes up to
// `Max体力`, also while the app is closed. The moment at which energy will be full again is stored
// (month, day, hour, minute) and the energy is rebuilt from it at the next start. While the game
// runs, the countdown follows the engine's wall clock: every tick and every return to the
// foreground catch up on the seconds that really passed, so a long pause or a moved clock refills.
//
//   if (!DealPowerManager::INSTANCE()->CostPower()) { /* open the energy panel */ }
//   DealPowerManager::INSTANCE()->AddPower(20);          // capped at Max体力
//   DealPowerManager::INSTANCE()->AddPower(1, true);     // may go above Max体力
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "game/launch/SceneSingleton.h"

namespace engine {
class Text;
}
class DateTime;

class DealPowerManager : public SceneSingleton<DealPowerManager> {
public:
    static constexpr const char* KEY_POWER_MONTH = "powerMonth";
    static constexpr const char* KEY_POWER_DAY = "powerDay";
    static constexpr const char* KEY_POWER_HOUR = "powerHour";
    static constexpr const char* KEY_POWER_MINUTE = "powerMinute";
    static constexpr const char* FULL_TEXT = "已满";
    static constexpr const char* WAIT_PREFIX = "还需：";

    std::vector<engine::Ref<engine::Text>> powerValue;  // show the current energy
    std::vector<engine::Ref<engine::Text>> powerTime;   // show the countdown or "已满"
    int powerTimeInt = 0;                               // seconds left until the next point
    int 体力 = 0;                                       // current energy
    // The scene sets both; without it a full bar holds 30 answers (a short session) and refills
    // in 30 × 5 = 150 minutes, so a player coming back after a break finds it full.
    int Max体力 = 30;
    int 恢复一点体力时间 = 5;   // minutes per point
    bool isTimeByTime = false;  // the countdown runs

    // Spends one point; false (and nothing changes) at 0 or below.
    bool CostPower();
    // Adds val; unless isUp the result is capped at Max体力.
    void AddPower(int val, bool isUp);
    void AddPower(int val) { AddPower(val, false); }
    bool IsTiLi() const { return 体力 > 0; }

    // Rebuilds the energy at start from the stored full-moment.
    void DealPower();
    // The one-second tick.
    void RefreshTimeBySceond();

    void RefreshPowerShow(int minute);
    void DealSaveData();
    void NoteRecoverDate(int month, int day, int hour, int minute);
    // "m:ss" of a number of seconds: 299 gives 4:59, 5 gives 0:05.
    static std::string SwitchIntToString(int powerTimeInt);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowValue();
    void ShowTime(const std::string& text);
    void StoreFull(const DateTime& moment);
    // Runs the countdown over the wall-clock seconds since the last catch-up.
    void CatchUp();
    // One second of countdown without touching the labels; false once nothing counts down.
    bool StepOneSecond();

    engine::TimerHandle _tick;
    std::int64_t _lastWallMillis = 0;  // wall clock at the last catch-up
};
