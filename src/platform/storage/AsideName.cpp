/*
 * Forms a name from the local time, to the second, then probes the disk until a candidate is not
 * found. It creates and moves nothing, so the name is free only as of that check.
 */
#include "platform/storage/AsideName.h"

#include <ctime>
#include <string>

namespace platform {

std::filesystem::path UnreadableAsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += std::string(".unreadable-") + stamp;
    std::filesystem::path candidate = base;
    std::error_code ec;
    // An error from exists() also counts as "not taken" and ends the loop.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace platform
