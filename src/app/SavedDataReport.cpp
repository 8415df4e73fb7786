#include "app/SavedDataReport.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/json/BoundedJson.h"
#include "platform/storage/ClipCache.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace app {
namespace {

constexpr const char* HIDDEN = "(hidden)";

// The account token is a credential: a report of the stored data shows that one is there, never
// its value. Records are stored as JSON (objects, or texts holding JSON), so look inside both.
void HideSecrets(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto& [member, inner] : value.items()) {
            if (member == "token" && inner.is_string() && !inner.get_ref<const std::string&>().empty()) {
                inner = HIDDEN;
            } else {
                HideSecrets(inner);
            }
        }
    } else if (value.is_array()) {
        for (auto& inner : value)
            HideSecrets(inner);
    }
}

std::string HideSecretsInText(const std::string& text) {
    if (text.find("\"token\"") == std::string::npos) return text;
    nlohmann::json parsed = platform::ParseBoundedJson(text);
    if (parsed.is_discarded()) return text;
    HideSecrets(parsed);
    return parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json ClipCacheReport(const platform::ClipCache& cache) {
    nlohmann::json entries = nlohmann::json::array();
    for (const platform::ClipCache::Entry& entry : cache.Entries()) {
        const std::time_t played = std::chrono::system_clock::to_time_t(entry.lastPlayed);
        std::tm utc{};
        gmtime_r(&played, &utc);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
        entries.push_back({{"title", entry.title}, {"bytes", entry.bytes}, {"lastPlayed", when}});
    }
    return {{"folder", cache.Folder().string()},
            {"boundBytes", cache.BoundBytes()},
            {"sizeBytes", cache.SizeBytes()},
            {"entries", std::move(entries)}};
}

}  // namespace

std::string SavedDataReport(const platform::IPreferenceStore& preferences,
                            const platform::SaveFileStore& saveFile, const platform::ClipCache* clipCache,
                            const std::vector<std::string>& problems) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [key, value] : preferences.Values().Entries()) {
        nlohmann::json entry = {{"key", key}};
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, float>) {
                    // The shortest text that reads back as this float, not the double it widens to.
                    char text[32];
                    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
                    entry["type"] = "float";
                    entry["value"] = std::stod(std::string(text, end));
                } else if constexpr (std::is_same_v<V, std::int32_t>) {
                    entry["type"] = "int";
                    entry["value"] = v;
                } else {
                    entry["type"] = "string";
                    entry["value"] = HideSecretsInText(v);
                }
            },
            value);
        entries.push_back(std::move(entry));
    }
    nlohmann::json saved = saveFile.Root();
    HideSecrets(saved);
    nlohmann::json document = {{"preferences", std::move(entries)}, {"saveFile", std::move(saved)}};
    if (clipCache) document["clipCache"] = ClipCacheReport(*clipCache);
    if (!problems.empty()) document["problems"] = problems;
    // Stored texts need not be UTF-8 (a store written by something else): show them with
    // replacement characters rather than fail.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
