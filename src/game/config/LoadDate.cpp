/*
 * Turns a packaged CSV asset into lines, and a line into fields. Load reads the asset's bytes and
 * passes them to SplitLines, which strips carriage returns and cuts at line feeds; SplitFields
 * cuts one line at commas. Both cuts go through the same Split helper.
 */
#include "game/config/LoadDate.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// Keeps empty parts, so the result has one more element than the text has separators: "a,,b" at
// ',' gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> LoadDate::Load(std::string_view path) {
    const std::string file = std::string(path) + ".csv";
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) {
        engine::LogError("LoadDate: no resources to read {} from", file);
        return SplitLines({});
    }
    auto bytes = resources->ReadStreamingAsset(file);
    if (!bytes) {
        engine::LogWarning("LoadDate: {}", bytes.ErrorMessage());
        return SplitLines({});
    }
    const std::vector<uint8_t>& data = bytes.Value();
    return SplitLines(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::vector<std::string> LoadDate::SplitLines(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\r') clean += c;
    }
    // A text that ends in a line feed yields an empty last line.
    return Split(clean, '\n');
}

std::vector<std::string> LoadDate::SplitFields(std::string_view line) {
    return Split(line, ',');
}
