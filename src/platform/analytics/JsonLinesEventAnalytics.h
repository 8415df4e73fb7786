#pragma once
// The desktop stand-in for the event-analytics plug-in: every call becomes one line of the
// analytics log, e.g.
//   {"service":"events","call":"session-start","appId":"…","channel":"guoneibao"}
//   {"service":"events","call":"track","id":"AD_ShowREWARD","label":"AD_ShowREWARD",
//    "params":{"adunit":"…","source":"…"},"frame":123}
// Parameters keep the order they were added in; "frame" is the engine's frame count at the call.
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/EventAnalyticsPlugin.h"

namespace platform {

class JsonLinesEventAnalytics final : public IEventAnalyticsPlugin {
public:
    struct TrackedEvent {
        std::string id;
        std::string label;
        AnalyticsParams params;
        std::int64_t frame = 0;
        int session = 0;  // 1 for the first session started, 0 before any
    };

    // frameCount: the engine's frame count; empty gives 0.
    JsonLinesEventAnalytics(AnalyticsLog& log, std::function<std::int64_t()> frameCount);

    void SetLogEnabled(bool on) override;
    void SetExceptionReportEnabled(bool on) override;
    void StartSession(std::string_view appId, std::string_view channel) override;
    void EndSession() override;
    void Track(std::string_view eventId, std::string_view label, const AnalyticsParams& params) override;
    // {"service":"events","call":"exception","message":"…"}, while exception reports are on.
    void ReportException(std::string_view message) override;

    // The last tracked events (as many as the log keeps lines), oldest first.
    const std::deque<TrackedEvent>& RecentTracks() const { return _tracks; }
    bool SessionActive() const { return _sessionActive; }
    int SessionCount() const { return _sessions; }

private:
    AnalyticsLog& _log;
    std::function<std::int64_t()> _frameCount;
    std::deque<TrackedEvent> _tracks;
    int _sessions = 0;
    bool _sessionActive = false;
    bool _exceptionReports = false;
};

}  // namespace platform
