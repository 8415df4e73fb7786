#include "platform/analytics/AnalyticsLog.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file, std::size_t keepLast) : _keepLast(keepLast) {
    if (file.empty()) return;
    _fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (_fd < 0) {
        spdlog::error("cannot open the analytics log {}: {}", file.string(), std::strerror(errno));
        return;
    }
    // A log left more open by an older run (or made by someone else's umask) is closed down.
    ::fchmod(_fd, 0600);
}

AnalyticsLog::~AnalyticsLog() {
    if (_fd >= 0) ::close(_fd);
}

void AnalyticsLog::Append(std::string line) {
    if (_fd >= 0) {
        // One write per line: appends from one call never interleave with another's.
        std::string withBreak = line + "\n";
        const ssize_t written = ::write(_fd, withBreak.data(), withBreak.size());
        if (written != static_cast<ssize_t>(withBreak.size())) {
            // Only the first of a run of failed writes is logged; a complete write clears the
            // flag, so a later failure is reported again.
            if (!_failing) spdlog::error("cannot write the analytics log: {}", std::strerror(errno));
            _failing = true;
        } else {
            _failing = false;
        }
    }
    // The line is moved only now, after the file write has used it. The oldest lines go first, and
    // a limit of 0 keeps none.
    _recent.push_back(std::move(line));
    while (_recent.size() > _keepLast)
        _recent.pop_front();
}

}  // namespace platform
