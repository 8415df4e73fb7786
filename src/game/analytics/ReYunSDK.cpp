/*
 * Starts the platform's attribution plug-in and registers the player with it on a single event
 * name; without a plug-in both calls do nothing.
 */
#include "game/analytics/ReYunSDK.h"

#include "game/ads/ADDefine.h"
#include "game/util/GameUtil.h"
#include "platform/Services.h"
#include "platform/analytics/AttributionPlugin.h"
#include "platform/analytics/PersonalData.h"

namespace {
// Looked up at each call and not kept, so a change of the current services takes effect at the
// next call.
platform::IAttributionPlugin* Plugin() {
    return platform::Services::Current().attribution;
}
}  // namespace

ReYunSDK& ReYunSDK::inst() {
    static auto* instance = new ReYunSDK();
    return *instance;
}

void ReYunSDK::Init() {
    platform::IAttributionPlugin* plugin = Plugin();
    if (!plugin) return;
    plugin->SetPrintLog(true);
    plugin->Init(ADDefine::Instance().REYUN_APPKEY, CHANNEL);
}

void ReYunSDK::SendAnalyticsEvent(std::string_view eventName, const AnalyticsDictionary*) {
    if (eventName != REGISTER_EVENT) return;
    platform::IAttributionPlugin* plugin = Plugin();
    if (!plugin) return;
    // The device id logs the account in: the attribution service gets a stable stand-in.
    plugin->Register(platform::HashedForLog(GameUtil::GetDeviceIdfa()));
}
