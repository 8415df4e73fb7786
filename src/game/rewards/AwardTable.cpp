/*
 * Turns the lines of the award file into three dictionaries, one per kind. Load fetches the lines
 * and Parse does the rest, so the parsing can be used without a file. Each row is checked in full
 * before a Role is filled from it.
 */
#include "game/rewards/AwardTable.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "game/config/LoadDate.h"

namespace {

constexpr std::size_t FIELD_COUNT = 5;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    text = Trimmed(text);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the parse to stop at the very end rejects text such as "12x", and a number too
    // large for 32 bits comes back as an error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

AwardTable AwardTable::Load(std::string_view fileName) {
    return Parse(LoadDate::Load(fileName));
}

AwardTable AwardTable::Parse(const std::vector<std::string>& lines) {
    AwardTable table;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) continue;
        const std::vector<std::string> fields = LoadDate::SplitFields(lines[i]);
        // The size check comes first in both expressions, so a row with four fields gives two
        // empty results instead of an access past the end.
        const std::optional<std::int32_t> id =
            fields.size() >= FIELD_COUNT ? WholeNumber(fields[0]) : std::nullopt;
        const std::optional<std::int32_t> level =
            fields.size() >= FIELD_COUNT ? WholeNumber(fields[3]) : std::nullopt;
        if (!id || !level) {
            engine::LogWarning("AwardTable: line {} skipped, not id,name,kind,unlock_level,path: '{}'", i + 1,
                               lines[i]);
            continue;
        }
        Role role;
        role.id = *id;
        role.name = fields[1];
        role.unlock_level = *level;
        role.home_sprite_path = std::string(Trimmed(fields[4]));
        const std::string_view kind = Trimmed(fields[2]);
        if (kind == KIND_BACKGROUND) {
            table.bgdic.Set(std::move(role));
        } else if (kind == KIND_PLAYER) {
            table.bfqdic.Set(std::move(role));
        } else if (kind == KIND_RED_PACKET) {
            table.hbdic.Set(std::move(role));
        }
    }
    return table;
}
