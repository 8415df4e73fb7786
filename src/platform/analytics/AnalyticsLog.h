#pragma once
// The file the desktop analytics stand-ins write to (--analytics-log): one JSON object a line,
// appended and flushed as each call happens, so the file is complete even after a crash. The
// last lines are also kept in memory for tests.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace platform {

class AnalyticsLog {
public:
    static constexpr std::size_t DEFAULT_KEEP_LAST = 512;

    // An empty path keeps the lines in memory only.
    explicit AnalyticsLog(const std::filesystem::path& file, std::size_t keepLast = DEFAULT_KEEP_LAST);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void Append(std::string line);  // without the line break
    const std::deque<std::string>& RecentLines() const { return _recent; }
    void ClearRecent() { _recent.clear(); }

private:
    int _fd = -1;
    std::size_t _keepLast;
    std::deque<std::string> _recent;
    bool _failing = false;
};

}  // namespace platform
