#pragma once
// Forwards every analytics event to the event-analytics service. Ad events name their ad format
// at the end: "AD_Show" with the rewarded-video unit is tracked as "AD_ShowREWARD".
#include <string_view>

#include "game/analytics/AnalyticsDictionary.h"

class TKDataSDK {
public:
    static constexpr std::string_view CHANNEL = "guoneibao";

    static TKDataSDK& inst();

    // Logging and exception reports on, and a session with the configured app id.
    void Init();
    void SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary* dicParam);
    // Ends the session; OnResume starts a new one (Init again).
    void OnPause();
    void OnResume();
    // A caught failure, to the service's exception reports.
    void RecordException(std::string_view message);

private:
    TKDataSDK() = default;
};
