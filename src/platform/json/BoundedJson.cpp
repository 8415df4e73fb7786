/*
 * Guards the JSON parser with a cheap scan of bracket depth, so deeply nested text is refused
 * before any tree is built.
 */
#include "platform/json/BoundedJson.h"

namespace platform {

bool JsonDepthWithin(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With a limit of 1, "[]" and "[][]" pass while "[[" fails at its second bracket.
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth; the parser rejects
                // such text later.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxDepth) {
    if (!JsonDepthWithin(text, maxDepth)) return nlohmann::json(nlohmann::json::value_t::discarded);
    // The final false turns parse exceptions off.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace platform
