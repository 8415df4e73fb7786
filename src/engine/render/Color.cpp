/*
 * Parses colours from text and blends between two colours. FromName sends text starting with '#'
 * to FromHex and looks up the rest in a fixed table; both build the result through FromBytes and
 * return nothing for text they cannot read, so the caller chooses the fallback.
 */
#include "engine/render/Color.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII text.
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    }
    return true;
}

// The colour names rich-text markup accepts, with their usual values.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> NAMED_COLOURS{{
    {"aqua", 0x00FFFFFF},   {"black", 0x000000FF},     {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},   {"darkblue", 0x0000A0FF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},   {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF},
    {"maroon", 0x800000FF}, {"navy", 0x000080FF},      {"olive", 0x808000FF},   {"orange", 0xFFA500FF},
    {"purple", 0x800080FF}, {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},  {"teal", 0x008080FF},
    {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
}};

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // The length is 6 or 8 here, so text[i + 1] stays in range. "A5" gives 10 * 16 + 5 = 165.
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Hex digits need their '#' here: "FF0000" without it is looked up as a name and not found.
std::optional<Color> Color::FromName(std::string_view text) {
    if (!text.empty() && text.front() == '#') return FromHex(text);
    for (const auto& [name, packed] : NAMED_COLOURS) {
        if (EqualsIgnoreCase(name, text)) {
            // The table packs red in the top byte and alpha in the lowest, so orange, 0xFFA500FF,
            // unpacks to 255, 165, 0, 255.
            return FromBytes(uint8_t(packed >> 24), uint8_t(packed >> 16), uint8_t(packed >> 8),
                             uint8_t(packed));
        }
    }
    return std::nullopt;
}

// t is not clamped, so values outside 0…1 extrapolate. From 0.2 to 0.6 at t = 0.25 a channel
// becomes 0.3.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
