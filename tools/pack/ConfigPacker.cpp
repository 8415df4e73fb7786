/*
 * Turns JSON text into compressed message bytes, or into a PackError that points at one fault.
 * PackConfig hands the text to SerializeConfig and compresses what comes back. SerializeConfig
 * parses, then looks for missing required fields, then for bad item types, and stops at the first
 * stage that fails. No state is kept between calls; the file name is passed along only to label
 * errors.
 */
#include "ConfigPacker.h"

#include <google/protobuf/util/json_util.h>

#include <array>
#include <string>
#include <vector>

#include "Deflate.h"
#include "game/config/GameConfig.pb.h"

namespace pack {
namespace {

// The item type numbers of the game (ItemType).
constexpr std::array<int, 7> ITEM_TYPES{-1, 0, 1, 2, 3, 9, 10};

bool IsItemType(int value) {
    for (int known : ITEM_TYPES) {
        if (known == value) return true;
    }
    return false;
}

// Builds one step of a field path: "inits" and 2 give "inits[2]", the notation protobuf uses in
// its own messages.
std::string Indexed(const char* list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// protobuf reports "INVALID_ARGUMENT:(inits[0].type): invalid value ..." : split off the field.
PackError FromParseStatus(const std::string& file, const std::string& status) {
    std::string text = status;
    // The code is cut only when the text before the first colon is exactly INVALID_ARGUMENT; any
    // other status keeps its code in the message.
    if (const std::size_t colon = text.find(':');
        colon != std::string::npos && text.compare(0, colon, "INVALID_ARGUMENT") == 0)
        text.erase(0, colon + 1);
    // "(inits[0].type): invalid value" gives the field "inits[0].type" and, once the leading colon
    // and space are stripped, the problem "invalid value".
    if (!text.empty() && text.front() == '(') {
        const std::size_t close = text.find(')');
        if (close != std::string::npos) {
            std::string field = text.substr(1, close - 1);
            std::string problem = text.substr(close + 1);
            while (!problem.empty() && (problem.front() == ':' || problem.front() == ' '))
                problem.erase(0, 1);
            return PackError{file, field, problem};
        }
    }
    // A syntax error comes as the problem, the text near it and a caret line: keep one line.
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos) return PackError{file, "", text};
    std::string problem = text.substr(0, newline);
    // With no second newline, the nearby text runs to the end. "Bad token\nabc\n  ^" becomes "Bad
    // token (near: abc)"; the caret line is dropped, since its position means nothing on a joined
    // line.
    const std::size_t nearEnd = text.find('\n', newline + 1);
    const std::string nearText =
        text.substr(newline + 1, nearEnd == std::string::npos ? std::string::npos : nearEnd - newline - 1);
    if (!nearText.empty()) problem += " (near: " + nearText + ")";
    return PackError{file, "", problem};
}

// Walks the three lists that carry item types and returns the first bad one, with a path such as
// "loginRewards[0].rewards[2].type". The schema lets other integers through, so this is where they
// are stopped. A new list with item types needs its own loop here.
std::optional<PackError> CheckItemTypes(const configpb::GameConfigAll& config, const std::string& file) {
    auto check = [&file](int value, const std::string& field) -> std::optional<PackError> {
        if (IsItemType(value)) return std::nullopt;
        // The numbers in this message are written out by hand and must follow ITEM_TYPES when that
        // changes.
        return PackError{file, field,
                         std::to_string(value) + " is not an item type (-1, 0, 1, 2, 3, 9 or 10)"};
    };
    for (int i = 0; i < config.inits_size(); ++i) {
        if (auto error = check(config.inits(i).type(), Indexed("inits", i) + ".type")) return error;
    }
    for (int i = 0; i < config.loginrewards_size(); ++i) {
        const auto& day = config.loginrewards(i);
        for (int j = 0; j < day.rewards_size(); ++j) {
            if (auto error = check(day.rewards(j).type(),
                                   Indexed("loginRewards", i) + "." + Indexed("rewards", j) + ".type"))
                return error;
        }
    }
    for (int i = 0; i < config.rewardboxs_size(); ++i) {
        const auto& box = config.rewardboxs(i);
        for (int j = 0; j < box.rewards_size(); ++j) {
            if (auto error = check(box.rewards(j).type(),
                                   Indexed("rewardBoxs", i) + "." + Indexed("rewards", j) + ".type"))
                return error;
        }
    }
    return std::nullopt;
}

}  // namespace

PackResult<std::string> SerializeConfig(std::string_view json, const std::string& file) {
    configpb::GameConfigAll config;
    google::protobuf::util::JsonParseOptions options;
    options.ignore_unknown_fields = false;  // a misspelt field is an error, not a silent default
    const auto status = google::protobuf::util::JsonStringToMessage(
        google::protobuf::StringPiece(json.data(), json.size()), &config, options);
    if (!status.ok()) return FromParseStatus(file, status.ToString());

    std::vector<std::string> missing;
    config.FindInitializationErrors(&missing);
    // FindInitializationErrors collects the path of every missing field, but one error holds one
    // field, so the first is reported.
    if (!missing.empty()) return PackError{file, missing.front(), "required field missing"};
    if (auto error = CheckItemTypes(config, file)) return *error;

    std::string bytes;
    if (!config.SerializeToString(&bytes)) return PackError{file, "", "the table could not be serialised"};
    return bytes;
}

PackResult<std::string> PackConfig(std::string_view json, const std::string& file) {
    PackResult<std::string> message = SerializeConfig(json, file);
    if (const auto* error = std::get_if<PackError>(&message)) return *error;
    // std::get would throw on a PackError, so the error has to be returned before this line.
    return Deflate::Compress(std::get<std::string>(message));
}

}  // namespace pack
