#pragma once
// The event-analytics service as the game sees it. On Android this is the vendor's plug-in; on the
// desktop a stand-in that appends every call as one JSON line to the analytics log.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Parameters keep the order in which the game added them; values are already texts.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class IEventAnalyticsPlugin {
public:
    virtual ~IEventAnalyticsPlugin() = default;
    virtual void SetLogEnabled(bool on) = 0;
    virtual void SetExceptionReportEnabled(bool on) = 0;
    virtual void StartSession(std::string_view appId, std::string_view channel) = 0;
    virtual void EndSession() = 0;
    virtual void Track(std::string_view eventId, std::string_view label, const AnalyticsParams& params) = 0;
    // A failure the game caught and wants seen (only while exception reports are on).
    virtual void ReportException(std::string_view message) = 0;
};

}  // namespace platform
