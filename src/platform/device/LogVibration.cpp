/*
 * Counts each buzz and writes an info line for it.
 */
#include "platform/device/LogVibration.h"

#include <spdlog/spdlog.h>

namespace platform {

void LogVibration::Vibrate() {
    ++_count;
    spdlog::info("vibrate");
}

}  // namespace platform
