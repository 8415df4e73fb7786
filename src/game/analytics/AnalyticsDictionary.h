#pragma once
// The named parameters of an analytics event, in the order they were added; every value is
// already text (AnalyticsValue). Setting a key that is there replaces its value in place.
#include <string>
#include <string_view>
#include <utility>

#include "game/analytics/AnalyticsValue.h"
#include "platform/analytics/EventAnalyticsPlugin.h"

class AnalyticsDictionary {
public:
    void Set(std::string_view key, AnalyticsValue value) {
        for (auto& entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value).Text();
                return;
            }
        }
        _entries.emplace_back(std::string(key), std::move(value).Text());
    }

    // The value's text, or null when the key is absent.
    const std::string* Find(std::string_view key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    const platform::AnalyticsParams& Entries() const { return _entries; }

private:
    platform::AnalyticsParams _entries;
};
