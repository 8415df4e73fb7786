#pragma once
// An event-analytics plug-in that keeps every tracked event in memory, for tests that check what
// the game reported. The other calls (sessions, switches, exception reports) are accepted and
// dropped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/EventAnalyticsPlugin.h"

namespace test {

struct TrackedEvent {
    std::string id;
    platform::AnalyticsParams params;

    // The value of a parameter, or "<absent>".
    std::string Param(const std::string& key) const {
        for (const auto& [k, v] : params)
            if (k == key) return v;
        return "<absent>";
    }
};

class RecordingAnalytics final : public platform::IEventAnalyticsPlugin {
public:
    void SetLogEnabled(bool) override {}
    void SetExceptionReportEnabled(bool) override {}
    void StartSession(std::string_view, std::string_view) override {}
    void EndSession() override {}
    void ReportException(std::string_view) override {}
    void Track(std::string_view eventId, std::string_view, const platform::AnalyticsParams& params) override {
        events.push_back({std::string(eventId), params});
    }

    // The events with this id, in the order sent.
    std::vector<TrackedEvent> Named(const std::string& id) const {
        std::vector<TrackedEvent> found;
        for (const TrackedEvent& e : events)
            if (e.id == id) found.push_back(e);
        return found;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const TrackedEvent& e : events)
            ids.push_back(e.id);
        return ids;
    }

    std::vector<TrackedEvent> events;
};

}  // namespace test
