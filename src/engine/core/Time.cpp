/*
 * Turns monotonic clock readings into each frame's scaled and real deltas and adds them to running
 * totals; SetStartReading sets the baseline that the first BeginFrame measures from.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace engine {

void Time::SetStartReading(double monotonicSeconds, const Clock* clock) {
    _clock = clock;
    _start = monotonicSeconds;
    _lastReading = monotonicSeconds;
}

void Time::BeginFrame(double monotonicSeconds) {
    ++_frameCount;
    double unscaled = monotonicSeconds - _lastReading;
    if (unscaled < 0.0) unscaled = 0.0;
    _lastReading = monotonicSeconds;
    double scaled = unscaled * _timeScale;
    // Caps scaled time alone: at scale 1 with a 0.1 cap, a 0.5 s stall adds 0.1 to _time but 0.5
    // to _unscaledTime.
    if (_maximumDeltaTime > 0.0f && scaled > _maximumDeltaTime) scaled = _maximumDeltaTime;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    _deltaTime = static_cast<float>(scaled);
    _unscaledTime += unscaled;
    _time += scaled;
}

double Time::RealtimeAsDouble() const {
    return _clock != nullptr ? _clock->MonotonicSeconds() - _start : _unscaledTime;
}

float Time::RealtimeSinceStartup() const { return static_cast<float>(RealtimeAsDouble()); }

}  // namespace engine
