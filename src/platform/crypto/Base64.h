#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Empty for text that is not padded standard base64 (wrong length, foreign characters,
    // line breaks, padding in the middle).
    static std::optional<std::string> Decode(std::string_view text);
    // The same after dropping blanks, tabs and line breaks anywhere: base64 that a peer wrapped in
    // lines or ended with a line break.
    static std::optional<std::string> DecodeSkippingWhiteSpace(std::string_view text);
};

}  // namespace platform
