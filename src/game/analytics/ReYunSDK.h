#pragma once
// The install-attribution service: it only learns of the player once, when the fifth red packet
// is credited on the device ("RedRecieveFive"); every other event is ignored.
#include <string_view>

#include "game/analytics/AnalyticsDictionary.h"

class ReYunSDK {
public:
    static constexpr std::string_view CHANNEL = "Release";
    static constexpr std::string_view REGISTER_EVENT = "RedRecieveFive";

    static ReYunSDK& inst();

    // Log printing on, then start with the configured app key.
    void Init();
    // Registers the player, under the device id followed by the UTC time in ticks, for
    // "RedRecieveFive".
    void SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary* dicParam);

private:
    ReYunSDK() = default;
};
