#pragma once
// Time of the current frame, as game code reads it. The Engine fills it at the start of every
// frame from its Clock. Floats where game code shows or stores the numbers; doubles alongside
// for long runs.
#include <cstdint>

namespace engine {

enum class TimeKind {
    Scaled,  // game time: follows the time scale (0 pauses it)
    Real,    // unscaled real time
};

class Time {
public:
    float DeltaTime() const { return _deltaTime; }                  // scaled seconds of this frame
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }  // real seconds of this frame
    float TimeSeconds() const { return static_cast<float>(_time); }  // scaled seconds since start
    double TimeAsDouble() const { return _time; }
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    double UnscaledTimeAsDouble() const { return _unscaledTime; }
    // Real seconds since the engine started, read from the clock at the moment of the call (so it
    // moves within a frame on the system clock, like a stopwatch).
    float RealtimeSinceStartup() const;
    double RealtimeAsDouble() const;
    int FrameCount() const { return static_cast<int>(_frameCount); }  // 1 in the first frame
    int64_t FrameCount64() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Upper bound of the scaled delta (0 = none, the default) so that a stall does not jump
    // game time far ahead.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

    // Scaled or real seconds since start, by kind.
    double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? _time : _unscaledTime; }
    float Delta(TimeKind kind) const { return kind == TimeKind::Scaled ? _deltaTime : _unscaledDeltaTime; }

    // The Engine's: starts a frame with the clock's monotonic reading.
    void BeginFrame(double monotonicSeconds);
    void SetStartReading(double monotonicSeconds, const class Clock* clock);

private:
    const class Clock* _clock = nullptr;
    double _start = 0.0;
    double _lastReading = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = 0.0f;
    int64_t _frameCount = 0;
};

}  // namespace engine
