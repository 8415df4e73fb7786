#pragma once
// Hands each analytics event to the services' forwarders, and starts and pauses them.
#include <string_view>

#include "game/analytics/AnalyticsDictionary.h"

class ThirdSDK {
public:
    static ThirdSDK& inst();

    // Starts the attribution service, then the event-analytics service. Once, at launch.
    void Init();
    // To the attribution forwarder, then the event-analytics forwarder. Null: no parameters.
    void SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary* dicParam);
    // The app went to the background / came back: the analytics session ends / a new one starts.
    void OnPause();
    void OnResume();
    // A caught failure for the crash-reporting service (the event-analytics service's reports).
    void RecordException(std::string_view message);

private:
    ThirdSDK() = default;
};
