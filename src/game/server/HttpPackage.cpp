#include "game/server/HttpPackage.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/server/JsonFields.h"
#include "platform/json/BoundedJson.h"

namespace {

using RawMembers = std::vector<std::pair<std::string, std::string_view>>;

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// The index just past the string that opens at `at` (a '"'), or npos when it never closes.
std::size_t PastString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return std::string_view::npos;
}

// The members of a top-level object as raw texts, for an envelope whose data is not valid JSON
// (a server writes `"list":}` for an empty list): keys are read as JSON strings, and a value runs
// to the next ',' or '}' outside strings and brackets. Nothing for text of another shape.
std::optional<RawMembers> SplitMembers(std::string_view text) {
    RawMembers members;
    std::size_t at = SkipBlanks(text, 0);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    at = SkipBlanks(text, at + 1);
    if (at < text.size() && text[at] == '}')
        return SkipBlanks(text, at + 1) == text.size() ? std::optional(members) : std::nullopt;
    while (true) {
        if (at >= text.size() || text[at] != '"') return std::nullopt;
        const std::size_t keyEnd = PastString(text, at);
        if (keyEnd == std::string_view::npos) return std::nullopt;
        const nlohmann::json key = nlohmann::json::parse(text.substr(at, keyEnd - at), nullptr, false);
        if (!key.is_string()) return std::nullopt;
        at = SkipBlanks(text, keyEnd);
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        const std::size_t valueStart = ++at;
        int depth = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"') {
                at = PastString(text, at);
                if (at == std::string_view::npos) return std::nullopt;
                --at;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (at >= text.size()) return std::nullopt;
        std::string_view value = text.substr(valueStart, at - valueStart);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
            value.remove_prefix(1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.remove_suffix(1);
        members.emplace_back(key.get<std::string>(), value);
        if (text[at] == '}')
            return SkipBlanks(text, at + 1) == text.size() ? std::optional(members) : std::nullopt;
        if (text[at] != ',') return std::nullopt;
        at = SkipBlanks(text, at + 1);
    }
}

platform::Result<HttpPackage> ReadEnvelope(const nlohmann::json& j) {
    HttpPackage package;
    try {
        json_fields::Read(j, "msg", package.msg);
        json_fields::Read(j, "code", package.code);
    } catch (const std::invalid_argument& e) {
        return platform::Error{std::string("envelope ") + e.what()};
    }
    return package;
}

// An envelope whose msg and code are JSON while its data is not: the data goes on as its raw
// text, and its handler decides (the battle histories mend it first).
platform::Result<HttpPackage> ParseAroundRawData(std::string_view json) {
    const std::optional<RawMembers> members = SplitMembers(json);
    if (!members) return platform::Error{"not JSON"};
    nlohmann::json envelope = nlohmann::json::object();
    std::optional<std::string> data;
    for (const auto& [name, raw] : *members) {
        if (name == "data") {
            if (raw != "null") data = std::string(raw);
            continue;
        }
        if (name != "msg" && name != "code") continue;
        nlohmann::json value = nlohmann::json::parse(raw, nullptr, false);
        if (value.is_discarded()) return platform::Error{"not JSON"};
        envelope[name] = std::move(value);
    }
    auto package = ReadEnvelope(envelope);
    if (package) package->data = std::move(data);
    return package;
}

}  // namespace

platform::Result<HttpPackage> HttpPackage::Parse(std::string_view json) {
    if (!platform::JsonDepthWithin(json, platform::MAX_JSON_DEPTH))
        return platform::Error{"nested too deeply"};
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) return ParseAroundRawData(json);
    if (!j.is_object()) return platform::Error{"envelope is not a JSON object"};
    auto package = ReadEnvelope(j);
    if (!package) return package;
    if (const nlohmann::json* data = json_fields::Find(j, "data"))
        package->data = data->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return package;
}
