#include "app/SavedDataReport.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace app {

std::string SavedDataReport(const platform::IPreferenceStore& preferences, const platform::SaveFileStore& saveFile) {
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
                } else {
                    entry["type"] = std::is_same_v<V, std::int32_t> ? "int" : "string";
                    entry["value"] = v;
                }
            },
            value);
        entries.push_back(std::move(entry));
    }
    const nlohmann::json document = {{"preferences", std::move(entries)}, {"saveFile", saveFile.Root()}};
    return document.dump(2);
}

}  // namespace app
