#pragma once
// The desktop has no vibration motor: a buzz is a log line.
#include "platform/device/Vibration.h"

namespace platform {

class LogVibration final : public IVibration {
public:
    void Vibrate() override;
    int Count() const { return _count; }  // buzzes so far

private:
    int _count = 0;
};

}  // namespace platform
