#pragma once
// The JSON half of HPrefs and FilePrefs: how a record (any type with nlohmann to_json and
// from_json) is stored. Include it only where records are stored, so nlohmann does not reach
// every includer of the facades. A stored value that does not decode as the record is logged and
// read as absent.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/util/TypeName.h"
#include "platform/json/BoundedJson.h"
#include "platform/storage/SaveFileStore.h"

template <class T>
struct PrefsRecordCodec {
    static std::string ToText(const T& value) {
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    static std::optional<T> FromText(std::string_view key, std::string_view text) {
        nlohmann::json parsed = platform::ParseBoundedJson(text);
        if (parsed.is_discarded()) {
            engine::LogError("key:{} holds no JSON (or JSON nested too deeply) for {}", key,
                             SimpleTypeName<T>());
            return std::nullopt;
        }
        return FromJson(key, parsed);
    }

    static std::optional<T> FromJson(std::string_view key, const nlohmann::json& value) {
        try {
            return value.get<T>();
        } catch (const std::exception& e) {  // nlohmann's, or whatever a record's from_json throws
            engine::LogError("key:{} does not decode as {}: {}", key, SimpleTypeName<T>(), e.what());
            return std::nullopt;
        }
    }

    static std::optional<T> Read(const platform::SaveFileStore& store, std::string_view key) {
        const nlohmann::json* value = store.FindJson(key);
        if (!value) return std::nullopt;
        return FromJson(key, *value);
    }

    static void Write(platform::SaveFileStore& store, std::string_view key, const T& value) {
        store.SetJson(key, nlohmann::json(value));
    }
};
