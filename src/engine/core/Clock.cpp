/*
 * Supplies wall time and monotonic time from two kinds of clock. The system clock reads each from
 * its own std::chrono source, while the manual clock derives both from one counter, with wall time
 * being a start offset plus that counter. Frames and Advance move both together; setting the wall
 * time changes only the offset.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

int64_t Clock::UnixSeconds() const {
    const int64_t ms = UnixMillis();
    // Plain division rounds towards zero, which would turn -1500 ms into -1. Here it gives -(2499
    // / 1000) = -2, while -1000 gives exactly -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);  // floor, also before 1970
}

// ---- SystemClock -----------------------------------------------------------------------------

SystemClock::SystemClock() : _zone(TimeZone::System()) {}
SystemClock::SystemClock(TimeZone zone) : _zone(std::move(zone)) {}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // steady_clock never runs backwards, but its epoch is arbitrary, so only differences between
    // two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// ---- ManualClock -----------------------------------------------------------------------------

ManualClock::ManualClock(double stepSeconds, int64_t startUnixMillis, TimeZone zone)
    : _step(stepSeconds < 0.0 ? 0.0 : stepSeconds), _wallStartMillis(startUnixMillis), _zone(std::move(zone)) {}

void ManualClock::OnFrameStart() {
    if (_stepping) _monotonic += _step;
}

void ManualClock::Advance(double seconds) {
    // Zero and negative values are ignored, which keeps monotonic time from going back.
    if (seconds > 0.0) _monotonic += seconds;
}

int64_t ManualClock::UnixMillis() const {
    return _wallStartMillis + static_cast<int64_t>(std::llround(_monotonic * 1000.0));
}

void ManualClock::SetUnixMillis(int64_t unixMillis) {
    // Rounds just as UnixMillis does, so the value reads back exactly: at 2.5 s, setting 10000
    // stores 7500, and 7500 + 2500 is 10000.
    _wallStartMillis = unixMillis - static_cast<int64_t>(std::llround(_monotonic * 1000.0));
}

void ManualClock::SetLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    LocalDateTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    SetUnixMillis(_zone.ToUnixMillis(local));
}

bool ManualClock::SetTimeZone(std::string_view nameOrRule) {
    std::optional<TimeZone> zone = TimeZone::Load(nameOrRule);
    // An unknown zone leaves the current one in place.
    if (!zone) return false;
    _zone = std::move(*zone);
    return true;
}

}  // namespace engine
