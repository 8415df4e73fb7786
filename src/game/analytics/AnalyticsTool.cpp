/*
 * Brings the forms in which a caller can give an event down to one call to ThirdSDK. A key and
 * value list is gathered in the shared dictionary and handed to the dictionary form, which sends a
 * masked copy. An event without parameters goes straight on with null.
 */
#include "game/analytics/AnalyticsTool.h"

#include "game/analytics/ThirdSDK.h"
#include "platform/analytics/PersonalData.h"

AnalyticsTool& AnalyticsTool::inst() {
    static auto* instance = new AnalyticsTool();
    return *instance;
}

void AnalyticsTool::EventBuild(std::string_view eventType) {
    ThirdSDK::inst().SendAnalyticsEvent(eventType, nullptr);
}

void AnalyticsTool::EventBuild(std::string_view eventType,
                               std::initializer_list<AnalyticsValue> eventParams) {
    EventBuild(eventType, std::span<const AnalyticsValue>(eventParams.begin(), eventParams.size()));
}

void AnalyticsTool::EventBuild(std::string_view eventType, std::span<const AnalyticsValue> eventParams) {
    if (eventParams.size() % 2 != 0) return;
    AnalyticsDictionary& dictionary = GetTempDic();
    // A key given twice keeps its first position and takes the later value.
    for (std::size_t i = 0; i < eventParams.size(); i += 2)
        dictionary.Set(eventParams[i].Text(), eventParams[i + 1]);
    EventBuild(eventType, &dictionary);
}

void AnalyticsTool::EventBuild(std::string_view eventType, const AnalyticsDictionary* eventParameter) {
    // Every event passes here: personal data and credentials leave masked, whoever sent them.
    AnalyticsDictionary copy;
    if (eventParameter) {
        for (const auto& [key, value] : eventParameter->Entries())
            copy.Set(key, platform::MaskedParam(key, value));
    }
    // For a null parameter the copy stays empty but its address is still passed, so the forwarders
    // get an empty map here, not null.
    ThirdSDK::inst().SendAnalyticsEvent(eventType, &copy);
}

AnalyticsDictionary& AnalyticsTool::GetTempDic() {
    tempDictionary.Clear();
    return tempDictionary;
}
