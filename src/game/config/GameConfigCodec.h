#pragma once
// Reads the packed configuration table: a zlib stream holding one GameConfigAll message in the
// Protocol Buffers wire format (schema: GameConfig.proto). Unknown tags are skipped, a missing
// required field or a malformed message fails the whole table.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/config/GameConfigAll.h"

class GameConfigCodec {
public:
    // Inflates and parses the file's bytes; nothing (and a logged reason) when either fails.
    static std::optional<GameConfigAll> Decode(std::span<const std::uint8_t> packed);
    // Parses an already inflated message.
    static std::optional<GameConfigAll> Parse(std::string_view message);
};
