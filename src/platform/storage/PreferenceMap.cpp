/*
 * Keeps typed values by key for the preference stores. The getters go through Find and then ask
 * the variant for their own type, so an absent key and a value of another type both end in the
 * default.
 */
#include "platform/storage/PreferenceMap.h"

namespace platform {

// Returns a pointer into the map, not a copy; erasing the key makes it dangle.
const PreferenceValue* PreferenceMap::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

std::int32_t PreferenceMap::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find(key);
    const auto* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PreferenceMap::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    const auto* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PreferenceMap::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

// Replaces the type along with the value: after an int 5 is overwritten by the string "5", GetInt
// gives its default.
void PreferenceMap::Set(std::string_view key, PreferenceValue value) {
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// The result tells whether the key was there.
bool PreferenceMap::Erase(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    _values.erase(it);
    return true;
}

}  // namespace platform
