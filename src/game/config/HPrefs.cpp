/*
 * Forwards typed preference calls to whichever store Store() picks. The choice is made anew on
 * each call, so a store installed later takes over from then on, without the values already
 * written to the in-memory fallback. 64-bit integers travel as decimal text, which GetLong parses
 * back.
 */
#include "game/config/HPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

platform::IPreferenceStore& HPrefs::Store() {
    if (auto* store = platform::Services::Current().preferences) return *store;
    static platform::MemoryPreferenceStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::LogWarning("no preference store installed; preferences are kept in memory only");
    }
    return fallback;
}

bool HPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void HPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void HPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void HPrefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
void HPrefs::SetLong(std::string_view key, std::int64_t value) {
    Store().SetString(key, std::to_string(value));
}

std::string HPrefs::GetString(std::string_view key) {
    return Store().GetString(key);
}
float HPrefs::GetFloat(std::string_view key) {
    return Store().GetFloat(key);
}
std::int32_t HPrefs::GetInt(std::string_view key) {
    return Store().GetInt(key);
}

std::int64_t HPrefs::GetLong(std::string_view key) {
    auto& store = Store();
    const std::string text = store.GetString(key);
    // Both a missing key and a float under the key read as empty text and go on to the float
    // branch, where a missing key ends as 0.
    if (!text.empty()) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number in range: "12a" stops early and "99999999999999999999"
        // overflows, and both give 0.
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    // A float under the key (the older way of keeping 64-bit values).
    const float stored = store.GetFloat(key);
    // Converting NaN, infinity or a float beyond the int64 range is undefined behaviour; the bound
    // lies just under 2^63, about 9.223e18. Fractions are cut, so 12.9 gives 12.
    if (!std::isfinite(stored) || std::fabs(stored) >= 9.2e18f) return 0;
    return static_cast<std::int64_t>(stored);
}

void HPrefs::LogEmptyValue(std::string_view key, std::string_view typeName) {
    engine::LogError("key:{} type:{}", key, typeName);
}
