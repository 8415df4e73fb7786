#pragma once
// The in-memory half of a preference store: one typed value per key.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferenceMap {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    const PreferenceValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void Set(std::string_view key, PreferenceValue value);
    bool Erase(std::string_view key);
    std::size_t Size() const { return _values.size(); }
    // Every key with its value, in key order (for reports of the stored data).
    const std::map<std::string, PreferenceValue, std::less<>>& Entries() const { return _values; }

private:
    std::map<std::string, PreferenceValue, std::less<>> _values;
};

}  // namespace platform
