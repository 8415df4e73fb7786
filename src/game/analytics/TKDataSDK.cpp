/*
 * Passes events, session changes and exception reports to the event-analytics plug-in, which is
 * looked up on each call; when there is none, the call does nothing. Init opens a session, OnPause
 * ends it and OnResume runs Init again.
 */
#include "game/analytics/TKDataSDK.h"

#include <string>

#include "game/ads/ADDefine.h"
#include "platform/Services.h"
#include "platform/analytics/EventAnalyticsPlugin.h"

namespace {
platform::IEventAnalyticsPlugin* Plugin() {
    return platform::Services::Current().eventAnalytics;
}
}  // namespace

TKDataSDK& TKDataSDK::inst() {
    static auto* instance = new TKDataSDK();
    return *instance;
}

void TKDataSDK::Init() {
    platform::IEventAnalyticsPlugin* plugin = Plugin();
    if (!plugin) return;
    plugin->SetLogEnabled(true);
    plugin->SetExceptionReportEnabled(true);
    plugin->StartSession(ADDefine::Instance().TKDATA_APPID, CHANNEL);
}

void TKDataSDK::SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary* dicParam) {
    platform::IEventAnalyticsPlugin* plugin = Plugin();
    if (!plugin) return;
    // Static, so the reference below stays valid when there is no dictionary.
    static const platform::AnalyticsParams NONE;
    const platform::AnalyticsParams& params = dicParam ? dicParam->Entries() : NONE;
    std::string name(eventName);
    // Matches "AD_" anywhere in the name, not just at the start. Without an "adunit" parameter the
    // name goes out unchanged.
    if (name.find("AD_") != std::string::npos && dicParam) {
        if (const std::string* unit = dicParam->Find("adunit")) name += ADDefine::GetAdType(*unit);
    }
    plugin->Track(name, name, params);
}

void TKDataSDK::OnPause() {
    if (platform::IEventAnalyticsPlugin* plugin = Plugin()) plugin->EndSession();
}

void TKDataSDK::OnResume() {
    Init();
}

void TKDataSDK::RecordException(std::string_view message) {
    if (platform::IEventAnalyticsPlugin* plugin = Plugin()) plugin->ReportException(message);
}
