#pragma once
// Names of enumeration members for logs, analytics and texts that carry them. A value without a
// member writes as its number, as the game has always printed such values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace enum_text {

// `names[i]` names the value `first + i`; an empty entry is a value without a member.
template <std::size_t N>
constexpr std::string_view Lookup(const std::string_view (&names)[N], std::int64_t value,
                                  std::int64_t first = 0) {
    if (value < first || value - first >= static_cast<std::int64_t>(N)) return {};
    return names[value - first];
}

inline std::string NameOrNumber(std::string_view name, std::int64_t value) {
    return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace enum_text
