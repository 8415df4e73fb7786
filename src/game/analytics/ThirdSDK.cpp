/*
 * Fans analytics calls out to the two forwarders. Both get Init and every event, attribution
 * first, while pausing, resuming and exception reports concern only TKDataSDK, since ReYunSDK has
 * no session to end or restart.
 */
#include "game/analytics/ThirdSDK.h"

#include "game/analytics/ReYunSDK.h"
#include "game/analytics/TKDataSDK.h"

ThirdSDK& ThirdSDK::inst() {
    static auto* instance = new ThirdSDK();
    return *instance;
}

void ThirdSDK::Init() {
    ReYunSDK::inst().Init();
    TKDataSDK::inst().Init();
}

void ThirdSDK::SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary* dicParam) {
    ReYunSDK::inst().SendAnalyticsEvent(eventName, dicParam);
    TKDataSDK::inst().SendAnalyticsEvent(eventName, dicParam);
}

void ThirdSDK::OnPause() {
    TKDataSDK::inst().OnPause();
}

void ThirdSDK::OnResume() {
    TKDataSDK::inst().OnResume();
}

void ThirdSDK::RecordException(std::string_view message) {
    TKDataSDK::inst().RecordException(message);
}
