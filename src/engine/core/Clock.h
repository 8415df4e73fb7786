#pragma once
// Every "now" of the game comes from the engine's Clock: frame deltas (monotonic reading) and the
// wall clock (UTC Unix milliseconds, local date and time in the clock's zone). SystemClock reads
// the machine; ManualClock is moved by tests and scripts and steps a fixed amount per frame.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/TimeZone.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds from an arbitrary start, never going back; frame deltas are differences of it.
    virtual double MonotonicSeconds() const = 0;
    // Called by the engine at the start of every frame, before it reads the clock.
    virtual void OnFrameStart() {}

    virtual int64_t UnixMillis() const = 0;
    int64_t UnixSeconds() const;
    virtual const TimeZone& Zone() const = 0;
    LocalDateTime LocalNow() const { return Zone().ToLocal(UnixMillis()); }
};

class SystemClock final : public Clock {
public:
    SystemClock();  // zone: TimeZone::System()
    explicit SystemClock(TimeZone zone);

    double MonotonicSeconds() const override;
    int64_t UnixMillis() const override;
    const TimeZone& Zone() const override { return _zone; }

private:
    TimeZone _zone;
};

class ManualClock final : public Clock {
public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;
    static constexpr int64_t DEFAULT_START_UNIX_MILLIS = 1597363200000;  // 2020-08-14 00:00:00 UTC

    explicit ManualClock(double stepSeconds = DEFAULT_STEP, int64_t startUnixMillis = DEFAULT_START_UNIX_MILLIS,
                         TimeZone zone = TimeZone::Utc());

    double MonotonicSeconds() const override { return _monotonic; }
    void OnFrameStart() override;  // advances by the step (when stepping is on)
    int64_t UnixMillis() const override;
    const TimeZone& Zone() const override { return _zone; }

    double Step() const { return _step; }
    void SetStep(double seconds) { _step = seconds < 0.0 ? 0.0 : seconds; }
    // Off: frames do not move time; only Advance does.
    void SetStepping(bool on) { _stepping = on; }

    // Moves monotonic and wall time together (time passing). Negative values are ignored.
    void Advance(double seconds);
    // Sets the wall clock only (the monotonic reading never goes back).
    void SetUnixMillis(int64_t unixMillis);
    // Sets the wall clock to a local reading in the clock's zone.
    void SetLocalDateTime(int year, int month, int day, int hour, int minute, int second);
    // False (zone unchanged) for an unknown zone.
    bool SetTimeZone(std::string_view nameOrRule);
    void SetTimeZone(TimeZone zone) { _zone = std::move(zone); }

private:
    double _step;
    bool _stepping = true;
    double _monotonic = 0.0;
    int64_t _wallStartMillis;  // wall reading at monotonic 0, moved by the setters
    TimeZone _zone;
};

}  // namespace engine
