#include "app/FramePacer.h"

#include <thread>

namespace app {

double FramePacer::TakeRealDelta() {
    const auto now = Clock::now();
    const double delta = _haveDelta ? std::chrono::duration<double>(now - _lastDelta).count() : 0.0;
    _lastDelta = now;
    _haveDelta = true;
    return delta;
}

void FramePacer::WaitFor(double seconds) {
    if (seconds <= 0) return;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto now = Clock::now();
    if (!_havePace || now > _nextFrame + 4 * step) {
        // First frame, or far behind (a stall): start pacing afresh instead of racing to catch up.
        _nextFrame = now + step;
        _havePace = true;
    } else {
        _nextFrame += step;
    }
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace app
