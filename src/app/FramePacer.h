#pragma once
// Keeps frames at their pace: a headless frame lasts its fixed step of real time unless running
// fast; a window frame lasts at least 1/target-frame-rate (the display's refresh paces it too).
#include <chrono>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the previous call (0 on the first), for clocks that follow real time.
    double TakeRealDelta();
    // Sleeps until `seconds` have passed since the previous wait (catching up, never drifting).
    void WaitFor(double seconds);

private:
    Clock::time_point _lastDelta{};
    Clock::time_point _nextFrame{};
    bool _haveDelta = false;
    bool _havePace = false;
};

}  // namespace app
