#pragma once
// The typed facade over the key-value preference store. The value's type picks the stored form:
//   string -> string; float -> float; int -> int; bool -> int 1/0;
//   64-bit int -> its decimal text (exact; a float cannot hold today's Unix times to the second);
//   any other type -> its JSON text (include game/config/PrefsRecordCodec.h for those).
// An empty value (std::nullopt) writes nothing and logs "key:<key> type:<type>".
//
// GetValue<T>(key) reads back by the requested type: a missing key or a key of another type gives
// the default ("" / 0 / false); records come back as std::optional<T>, empty when nothing (or no
// decodable JSON) is stored. GetValue<T>(key, defaultValue) gives defaultValue for a missing key.
//
// The store is the one in platform::Services; without one, a process-wide in-memory store is
// used (and a warning logged once), so a test that never installs one still runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/util/TypeName.h"

namespace platform {
class IPreferenceStore;
}

template <class T>
struct PrefsRecordCodec;  // game/config/PrefsRecordCodec.h

namespace prefs_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool IS_STRING =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;
template <class T>
constexpr bool IS_INT64 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 8;

}  // namespace prefs_detail

class HPrefs {
public:
    // Plain types come back as themselves, records as std::optional.
    template <class T>
    static constexpr bool IS_PLAIN =
        std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> ||
        std::is_same_v<T, bool> || prefs_detail::IS_INT64<T>;
    template <class T>
    using Value = std::conditional_t<IS_PLAIN<T>, T, std::optional<T>>;

    static bool HasKey(std::string_view key);

    template <class T>
    static void SetValue(std::string_view key, const T& value) {
        if constexpr (prefs_detail::IsOptional<T>::value) {
            if (!value) {
                using Inner = typename T::value_type;
                if constexpr (std::is_same_v<Inner, std::string>)
                    LogEmptyValue(key, "string");
                else
                    LogEmptyValue(key, SimpleTypeName<Inner>());
                return;
            }
            SetValue(key, *value);
        } else if constexpr (prefs_detail::IS_STRING<T>) {
            SetString(key, std::string_view(value));
        } else if constexpr (std::is_same_v<T, float>) {
            SetFloat(key, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            SetInt(key, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            SetInt(key, value);
        } else if constexpr (prefs_detail::IS_INT64<T>) {
            SetLong(key, static_cast<std::int64_t>(value));
        } else {
            SetString(key, PrefsRecordCodec<T>::ToText(value));
        }
    }
    static void SetValue(std::string_view key, std::nullptr_t) { LogEmptyValue(key, "null"); }

    template <class T>
    static Value<T> GetValue(std::string_view key) {
        if constexpr (std::is_same_v<T, std::string>) {
            return GetString(key);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key);
        } else if constexpr (std::is_same_v<T, bool>) {
            return GetInt(key) > 0;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return GetInt(key);
        } else if constexpr (prefs_detail::IS_INT64<T>) {
            return static_cast<T>(GetLong(key));
        } else {
            const std::string text = GetString(key);
            if (text.empty()) return std::nullopt;
            return PrefsRecordCodec<T>::FromText(key, text);
        }
    }

    template <class T>
    static Value<T> GetValue(std::string_view key, const T& defaultValue) {
        if (!HasKey(key)) return Value<T>(defaultValue);
        return GetValue<T>(key);
    }

    // The store's own calls, for the typed forms above.
    static void SetString(std::string_view key, std::string_view value);
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::string GetString(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::int32_t GetInt(std::string_view key);
    // A decimal text; a float stored under the key is accepted too.
    static std::int64_t GetLong(std::string_view key);

    static void LogEmptyValue(std::string_view key, std::string_view typeName);
    static platform::IPreferenceStore& Store();
};
