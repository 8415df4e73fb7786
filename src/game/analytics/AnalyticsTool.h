#pragma once
// The one facade through which the game reports analytics events. An event is a name and named
// parameters; values are converted to text at once (AnalyticsValue).
//
//   AnalyticsTool::inst().EventBuild("GameStart", {"source", source});
//   AnalyticsTool::inst().EventBuild("猜歌总次数");
//
// Main thread only (the shared dictionary of GetTempDic is borrowed without a lock).
#include <initializer_list>
#include <span>
#include <string_view>

#include "game/analytics/AnalyticsDictionary.h"
#include "game/analytics/AnalyticsValue.h"

class AnalyticsTool {
public:
    static AnalyticsTool& inst();

    // An event without parameters.
    void EventBuild(std::string_view eventType);
    // Keys and values alternate (key, value, key, value, ...); an odd count sends nothing.
    void EventBuild(std::string_view eventType, std::initializer_list<AnalyticsValue> eventParams);
    void EventBuild(std::string_view eventType, std::span<const AnalyticsValue> eventParams);
    // The dictionary form: its entries are copied, so a borrowed GetTempDic() is free again when
    // this returns. Null gives an empty parameter map.
    void EventBuild(std::string_view eventType, const AnalyticsDictionary* eventParameter);
    void EventBuild(std::string_view eventType, const AnalyticsDictionary& eventParameter) {
        EventBuild(eventType, &eventParameter);
    }

    // Empties the shared dictionary and lends it out; fill it and pass it to EventBuild at once.
    AnalyticsDictionary& GetTempDic();

private:
    AnalyticsTool() = default;

    AnalyticsDictionary tempDictionary;
};
