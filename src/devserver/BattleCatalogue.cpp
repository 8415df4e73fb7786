#include "devserver/BattleCatalogue.h"
#include "platform/json/BoundedJson.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace devserver {
namespace {

using nlohmann::json;

// Reads an optional integer member; a present member of another type is an error.
bool ReadInt(const json& object, const char* name, int32_t& value, std::string& problem) {
    // An absent member leaves value untouched, so the default from the struct stays in force:
    // without "dayCount" the catalogue keeps 5.
    if (!object.contains(name)) return true;
    const auto& member = object.at(name);
    if (!member.is_number_integer()) {
        problem = std::string("\"") + name + "\" is not an integer";
        return false;
    }
    value = member.get<int32_t>();
    return true;
}

// The type is tested before the text is fetched, because get would throw on a value that is not a
// string. An empty name is refused like a missing one, since robberies and fights back are matched
// by name.
bool ReadName(const json& object, std::string& name, std::string& problem) {
    if (!object.contains("name") || !object.at("name").is_string() ||
        object.at("name").get<std::string>().empty()) {
        problem = "an entry without a \"name\"";
        return false;
    }
    name = object.at("name").get<std::string>();
    return true;
}

}  // namespace

platform::Result<BattleCatalogue> BattleCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::Error{"cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    auto catalogue = FromJsonText(text.str());
    if (!catalogue) return platform::Error{file.string() + ": " + catalogue.ErrorMessage()};
    return catalogue;
}

platform::Result<BattleCatalogue> BattleCatalogue::FromJsonText(const std::string& text) {
    const json document = platform::ParseBoundedJson(text);
    if (!document.is_object()) return platform::Error{"not a JSON object"};
    BattleCatalogue catalogue;
    std::string problem;
    if (!ReadInt(document, "dayCount", catalogue.dayCount, problem) ||
        !ReadInt(document, "videoCount", catalogue.videoCount, problem) ||
        !ReadInt(document, "robberyChancePercent", catalogue.robberyChancePercent, problem) ||
        !ReadInt(document, "maxRobberiesPerDay", catalogue.maxRobberiesPerDay, problem))
        return platform::Error{problem};

    if (!document.contains("groups") || !document.at("groups").is_array() || document.at("groups").empty())
        return platform::Error{"\"groups\" must be a non-empty array"};
    for (const auto& group : document.at("groups")) {
        if (!group.is_array() || group.empty())
            return platform::Error{"every group must be a non-empty array"};
        std::vector<Opponent> opponents;
        for (const auto& entry : group) {
            Opponent opponent;
            if (!entry.is_object() || !ReadName(entry, opponent.name, problem) ||
                !ReadInt(entry, "total", opponent.total, problem) ||
                !ReadInt(entry, "credit", opponent.credit, problem) ||
                !ReadInt(entry, "result", opponent.result, problem))
                return platform::Error{problem.empty() ? "an opponent that is not an object" : problem};
            opponents.push_back(std::move(opponent));
        }
        catalogue.groups.push_back(std::move(opponents));
    }

    if (!document.contains("robbers") || !document.at("robbers").is_array() || document.at("robbers").empty())
        return platform::Error{"\"robbers\" must be a non-empty array"};
    for (const auto& entry : document.at("robbers")) {
        Robber robber;
        if (!entry.is_object() || !ReadName(entry, robber.name, problem) ||
            !ReadInt(entry, "credit", robber.credit, problem) ||
            !ReadInt(entry, "backResult", robber.backResult, problem) ||
            !ReadInt(entry, "backCredit", robber.backCredit, problem))
            return platform::Error{problem.empty() ? "a robber that is not an object" : problem};
        if (robber.credit <= 0) return platform::Error{"robber \"" + robber.name + "\" takes no money"};
        catalogue.robbers.push_back(std::move(robber));
    }
    return catalogue;
}

}  // namespace devserver
