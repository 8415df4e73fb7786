#pragma once
// The game's side of the save-file store "prefsData.txt" (the file-based preference store): one
// JSON object, a member per key, rewritten whole on every write. Plain values go through the
// typed calls; records (types with nlohmann to_json / from_json) and strings through
// GetValue<T> / SetValue<T> (include game/config/PrefsRecordCodec.h for records).
// A getter of another type than the stored value gives its default.
//
// The store is the one in platform::Services; without one, a process-wide in-memory store is
// used (and a warning logged once).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
class SaveFileStore;
}

template <class T>
struct PrefsRecordCodec;  // game/config/PrefsRecordCodec.h

class FilePrefs {
public:
    static bool HasKey(std::string_view key);

    static bool GetBool(std::string_view key, bool defaultValue);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static std::uint32_t GetUint(std::string_view key, std::uint32_t defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetUint(std::string_view key, std::uint32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetString(std::string_view key, std::string_view value);

    template <class T>
    static T GetValue(std::string_view key, const T& defaultValue) {
        if constexpr (std::is_same_v<T, std::string>)
            return GetString(key, defaultValue);
        else if constexpr (std::is_same_v<T, bool>)
            return GetBool(key, defaultValue);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return GetUint(key, defaultValue);
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8)
            return static_cast<T>(GetLong(key, defaultValue));
        else
            return PrefsRecordCodec<T>::Read(Store(), key).value_or(defaultValue);
    }

    template <class T>
    static void SetValue(std::string_view key, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            SetString(key, value);
        else if constexpr (std::is_same_v<T, bool>)
            SetBool(key, value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            SetInt(key, value);
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            SetUint(key, value);
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8)
            SetLong(key, value);
        else
            PrefsRecordCodec<T>::Write(Store(), key, value);
    }

    // Rewrites the file now (after a failed write, or to be sure before the app goes away).
    static void ManualySave();

    static platform::SaveFileStore& Store();
};
