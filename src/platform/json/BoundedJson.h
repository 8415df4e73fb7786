#pragma once
// One way to read a JSON document that comes from outside the process (a server answer, a file on
// disk): parse errors give a discarded value instead of an exception, and a document nested
// deeper than a limit is refused before it is parsed, because writing such a value back out (or
// freeing it) recurses once per level and a file of brackets would exhaust the stack.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// Far above any document the game writes or ships (layouts nest about 16 deep).
constexpr std::size_t MAX_JSON_DEPTH = 64;
// Layout templates nest one level per object of the tree and one per list of children.
constexpr std::size_t MAX_LAYOUT_JSON_DEPTH = 256;

// True when no array or object in `text` lies deeper than `maxDepth` (strings are skipped, so
// brackets inside them do not count). Says nothing about whether the text is valid JSON.
bool JsonDepthWithin(std::string_view text, std::size_t maxDepth);

// The parsed document, or a discarded value (`is_discarded()`) when the text is not JSON or is
// nested deeper than `maxDepth`.
nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH);

}  // namespace platform
